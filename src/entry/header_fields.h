#pragma once
// The header fields of a log: their texts, and for each field its control on the General
// Information tab, its label, how the log file reader names it and its cell in the report's
// header block. kHeaderFields is in the order of the log file; the reader, the writer, the
// window's transfer and the report's header block all walk it.
#include <cstddef>
#include <iterator>

#include "entry/form1.h"
#include "entry/header_texts.h"

namespace entry {

// What the report prints in a field's cell after its label.
enum class HeaderCell {
  None,               // no cell of its own
  Text,               // the text, cut to the cell
  WithUnitsAndDatum,  // the text, the units and the datum; nothing when the text is empty
  WithTime,           // the date and the time of the field that follows it
  WithUnitsInAWell,   // the text, with the units in a monitoring well; nothing when empty
  Wrapped,            // the text wrapped over as many lines as it needs, under the label
};

struct HeaderField {
  std::string HeaderTexts::*text;
  forms::Control& (*control)(const Form1&);
  forms::Control& (*label)(const Form1&);  // nullptr when the field has no cell of its own
  const char* what;  // how the log file reader names the field in its messages
  HeaderCell cell;
  int cellRow;       // the row of the header block, from 0
  bool cellOnRight;  // in the right-hand column
};

inline constexpr HeaderField kHeaderFields[] = {
    {&HeaderTexts::ID, [](const Form1& f) -> forms::Control& { return f.ID; },
     [](const Form1& f) -> forms::Control& { return f.IDLabel; }, "identification number",
     HeaderCell::Text, 0, true},
    {&HeaderTexts::Units, [](const Form1& f) -> forms::Control& { return f.Units; }, nullptr,
     "units of measure", HeaderCell::None, 0, false},
    {&HeaderTexts::Elevation, [](const Form1& f) -> forms::Control& { return f.Elevation; },
     [](const Form1& f) -> forms::Control& { return f.ElevationLabel; }, "surface elevation",
     HeaderCell::WithUnitsAndDatum, 1, true},
    {&HeaderTexts::Datum, [](const Form1& f) -> forms::Control& { return f.Datum; }, nullptr,
     "datum", HeaderCell::None, 0, false},
    {&HeaderTexts::StartDate, [](const Form1& f) -> forms::Control& { return f.StartDate; },
     [](const Form1& f) -> forms::Control& { return f.StartLabel; }, "start date",
     HeaderCell::WithTime, 3, true},
    {&HeaderTexts::StartTime, [](const Form1& f) -> forms::Control& { return f.StartTime; },
     nullptr, "start time", HeaderCell::None, 0, false},
    {&HeaderTexts::FinishDate, [](const Form1& f) -> forms::Control& { return f.FinishDate; },
     [](const Form1& f) -> forms::Control& { return f.FinishLabel; }, "finish date",
     HeaderCell::WithTime, 4, true},
    {&HeaderTexts::FinishTime, [](const Form1& f) -> forms::Control& { return f.FinishTime; },
     nullptr, "finish time", HeaderCell::None, 0, false},
    {&HeaderTexts::CompName, [](const Form1& f) -> forms::Control& { return f.CompName; },
     [](const Form1& f) -> forms::Control& { return f.CompNameLabel; }, "company name",
     HeaderCell::Text, 1, false},
    {&HeaderTexts::SiteName, [](const Form1& f) -> forms::Control& { return f.SiteName; },
     [](const Form1& f) -> forms::Control& { return f.SiteNameLabel; }, "site name",
     HeaderCell::Text, 2, false},
    {&HeaderTexts::Location, [](const Form1& f) -> forms::Control& { return f.Location; },
     [](const Form1& f) -> forms::Control& { return f.LocationLabel; }, "location",
     HeaderCell::Text, 3, false},
    {&HeaderTexts::Inspector, [](const Form1& f) -> forms::Control& { return f.Inspector; },
     [](const Form1& f) -> forms::Control& { return f.InspectorLabel; }, "logged-by name",
     HeaderCell::Text, 4, false},
    {&HeaderTexts::Contractor, [](const Form1& f) -> forms::Control& { return f.Contractor; },
     [](const Form1& f) -> forms::Control& { return f.ContractorLabel; }, "contractor",
     HeaderCell::Text, 5, false},
    {&HeaderTexts::Conditions, [](const Form1& f) -> forms::Control& { return f.Conditions; },
     [](const Form1& f) -> forms::Control& { return f.ConditionsLabel; }, "conditions",
     HeaderCell::Text, 6, false},
    {&HeaderTexts::EquipType, [](const Form1& f) -> forms::Control& { return f.EquipType; },
     [](const Form1& f) -> forms::Control& { return f.EquipTypeLabel; }, "equipment type",
     HeaderCell::Text, 5, true},
    {&HeaderTexts::TorqDimLevel, [](const Form1& f) -> forms::Control& { return f.TorqDimLevel; },
     [](const Form1& f) -> forms::Control& { return f.TorqDimLevelLabel; },
     "hammer torque, water level or pit dimensions", HeaderCell::WithUnitsInAWell, 6, true},
    {&HeaderTexts::Methods, [](const Form1& f) -> forms::Control& { return f.Methods; },
     [](const Form1& f) -> forms::Control& { return f.MethodLabel; }, "sampling methods",
     HeaderCell::Wrapped, 7, true},
    {&HeaderTexts::Comments, [](const Form1& f) -> forms::Control& { return f.Comments; },
     [](const Form1& f) -> forms::Control& { return f.CommentsLabel; }, "comments",
     HeaderCell::Wrapped, 7, false},
};

static_assert(
    [] {
      const size_t n = std::size(kHeaderFields);
      for (size_t i = 0; i < n; ++i) {
        const HeaderField& f = kHeaderFields[i];
        if (f.cell == HeaderCell::WithTime &&
            (i + 1 == n || kHeaderFields[i + 1].cell != HeaderCell::None))
          return false;
      }
      return true;
    }(),
    "a date's time follows it, without a cell of its own");

}  // namespace entry
