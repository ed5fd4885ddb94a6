#pragma once
// Lithology records as the tests set up a log: one interval, or intervals that follow one
// another down from 0.
#include <functional>
#include <string>
#include <vector>

#include "entry/form1.h"
#include "entry/lithology_record.h"

namespace testing_support {

// The interval from-to with its description and strata pattern; every other field empty.
entry::LithologyRecord Record(double from, double to, std::string description = "",
                              std::string pattern = "");

// One record for each To depth, each from the To depth of the one before (0 for the first),
// with its thickness as a stored row has it.
std::vector<entry::LithologyRecord> RecordsTo(const std::vector<double>& toDepths);

// n records of step units each, record k from step (k - 1) to step k; texts gives record k
// (numbered from 1) its texts.
std::vector<entry::LithologyRecord> RecordsOfStep(
    int n, double step, const std::function<void(entry::LithologyRecord&, int k)>& texts);

// The records in the window's lithology table, with RecordCount as a loaded log has it.
void PutRecords(entry::Form1& form, std::vector<entry::LithologyRecord> records);

}  // namespace testing_support
