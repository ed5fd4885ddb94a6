/*
 * Builds depth intervals in memory, singly or as a run, and hands a finished list to a form
 * together with its count.
 */
#include "support/records.h"

#include <utility>

namespace testing_support {

entry::LithologyRecord Record(double from, double to, std::string description,
                              std::string pattern) {
  entry::LithologyRecord r;
  r.FromDepth = from;
  r.ToDepth = to;
  r.StrataPattern = std::move(pattern);
  r.Description = std::move(description);
  return r;
}

std::vector<entry::LithologyRecord> RecordsTo(const std::vector<double>& toDepths) {
  std::vector<entry::LithologyRecord> records;
  double from = 0;
  for (double to : toDepths) {
    entry::LithologyRecord& r = records.emplace_back();
    r.FromDepth = from;
    r.ToDepth = to;
    from = to;
  }
  return records;
}

std::vector<entry::LithologyRecord> RecordsOfStep(
    int n, double step, const std::function<void(entry::LithologyRecord&, int k)>& texts) {
  std::vector<entry::LithologyRecord> records;
  for (int k = 1; k <= n; ++k) {
    entry::LithologyRecord& r = records.emplace_back();
    // Both depths are multiplied out from k, not summed, so rounding does not build up: step 2.5
    // and k = 3 give 5 to 7.5.
    r.FromDepth = step * (k - 1);
    r.ToDepth = step * k;
    // Called once the depths are set, so the callback can read or replace them.
    texts(r, k);
  }
  return records;
}

void PutRecords(entry::Form1& form, std::vector<entry::LithologyRecord> records) {
  // Counted before the move below empties the vector; the count must not exceed 32767.
  form.RecordCount = static_cast<int16_t>(records.size());
  form.LithologyRecords.Assign(std::move(records));
}

}  // namespace testing_support
