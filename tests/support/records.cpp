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
    r.Thickness = to - from;
    from = to;
  }
  return records;
}

}  // namespace testing_support
