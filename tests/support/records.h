#pragma once
// Lithology records as the tests set up a log: one interval, or intervals that follow one
// another down from 0.
#include <string>
#include <vector>

#include "entry/lithology_record.h"

namespace testing_support {

// The interval from-to with its description and strata pattern; every other field empty.
entry::LithologyRecord Record(double from, double to, std::string description = "",
                              std::string pattern = "");

// One record for each To depth, each from the To depth of the one before (0 for the first),
// with its thickness as a stored row has it.
std::vector<entry::LithologyRecord> RecordsTo(const std::vector<double>& toDepths);

}  // namespace testing_support
