#pragma once
// One lithology interval of a boring log or test pit, and the log's records numbered from 1.
#include <string>
#include <vector>

namespace entry {

struct LithologyRecord {
  double FromDepth = 0;
  double ToDepth = 0;
  std::string StrataPattern;
  std::string StrataCode;
  std::string Description;
  std::string SampleNo;
  std::string SamplingMethod;
  std::string Penetration;
  std::string Rate;
  std::string Remarks;
  bool operator==(const LithologyRecord&) const = default;
};

// The records numbered from 1, never empty: a new log holds one blank record.
class RecordArray {
 public:
  RecordArray() : records_(1) {}
  int Count() const { return static_cast<int>(records_.size()); }
  LithologyRecord& operator()(int k) { return records_.at(static_cast<size_t>(k) - 1); }
  const LithologyRecord& operator()(int k) const { return records_.at(static_cast<size_t>(k) - 1); }
  // Grows or shrinks to n records (at least one); records gained are blank.
  void Resize(int n) { records_.resize(static_cast<size_t>(n < 1 ? 1 : n)); }
  // One blank record.
  void Reset() { records_.assign(1, LithologyRecord{}); }
  // Takes the given records (one blank record when there are none).
  void Assign(std::vector<LithologyRecord> records) {
    records_ = std::move(records);
    if (records_.empty()) records_.resize(1);
  }
  const std::vector<LithologyRecord>& All() const { return records_; }
  // Exchanges the records with the given ones (one blank record when those are empty), so that
  // the log file reader can refill the room the old records had.
  void Swap(std::vector<LithologyRecord>& records) {
    records_.swap(records);
    if (records_.empty()) records_.resize(1);
  }

 private:
  std::vector<LithologyRecord> records_;
};

}  // namespace entry
