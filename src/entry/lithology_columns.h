#pragma once
// The columns of the lithology table after the record number, left to right: where the design
// places their cells, and which field of a record each shows. The window design builds the
// cells from this table, StoreRow and ShowPage copy a row to and from its record by it, and
// every emptying of a row goes through it.
#include <string>

#include "entry/form1.h"
#include "entry/lithology_record.h"

namespace entry {

struct LithologyColumn {
  Kind kind;  // the combos one line tall, the text boxes two lines
  const char* name;
  int left;
  int width;
  ControlArray Form1::*cells;
  // The record's text that the column shows; null for the two depth columns, whose numbers
  // StoreRow and ShowPage convert.
  std::string LithologyRecord::*text;
};

inline constexpr LithologyColumn kLithologyColumns[] = {
    {Kind::ComboBox, "FromDepth", 360, 615, &Form1::FromDepth, nullptr},
    {Kind::ComboBox, "ToDepth", 960, 615, &Form1::ToDepth, nullptr},
    {Kind::ComboBox, "StrataPattern", 1560, 615, &Form1::StrataPattern,
     &LithologyRecord::StrataPattern},
    {Kind::ComboBox, "StrataCode", 2160, 615, &Form1::StrataCode, &LithologyRecord::StrataCode},
    {Kind::TextBox, "Description", 2760, 1755, &Form1::Description, &LithologyRecord::Description},
    {Kind::ComboBox, "SampleNo", 4500, 615, &Form1::SampleNo, &LithologyRecord::SampleNo},
    {Kind::ComboBox, "SamplingMethod", 5100, 735, &Form1::SamplingMethod,
     &LithologyRecord::SamplingMethod},
    {Kind::ComboBox, "Penetration", 5820, 855, &Form1::Penetration, &LithologyRecord::Penetration},
    {Kind::ComboBox, "Rate", 6660, 855, &Form1::Rate, &LithologyRecord::Rate},
    {Kind::TextBox, "Remarks", 7500, 1755, &Form1::Remarks, &LithologyRecord::Remarks},
};

}  // namespace entry
