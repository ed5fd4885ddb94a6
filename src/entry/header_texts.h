#pragma once
// The texts of a log's header fields; kHeaderFields (header_fields.h) says what each one is.
#include <string>

namespace entry {

struct HeaderTexts {
  std::string ID, Units, Elevation, Datum, StartDate, StartTime, FinishDate, FinishTime, CompName,
      SiteName, Location, Inspector, Contractor, Conditions, EquipType, TorqDimLevel, Methods,
      Comments;
  bool operator==(const HeaderTexts&) const = default;
};

}  // namespace entry
