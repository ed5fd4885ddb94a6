#pragma once
// The log types and what each one has. A type's number is what the log file stores (the
// type's line among its first lines) and the index of its LogType option button; a new type is
// a new row of kLogTypes.
#include <array>
#include <cstddef>
#include <cstdint>

namespace entry {

enum class LogKind : int16_t { BoringLog = 1, MonitoringWell = 2, TestPit = 3 };

struct LogTypeInfo {
  LogKind kind;
  const char* name;             // the option button's caption
  int optionLeft, optionWidth;  // the option button's place in the Header frame
  bool lithologyTable;          // the Data tab's intervals; without it the two well tables
  bool penetration;             // the Penetration and Rate columns of the lithology table
  const char* reportTitle;      // centred at the top of the report
  // The header fields that change with the type.
  const char* idCaption;
  const char* torqDimLevelCaption;
  int torqDimLevelLeft, torqDimLevelWidth;  // the field always ends at 9195
  int torqDimLevelLabelWidth;  // the right-aligned label ends 45 twips left of the field
  const char* methodCaption;
};

// In the order of their numbers.
inline constexpr std::array<LogTypeInfo, 3> kLogTypes = {{
    {LogKind::BoringLog, "Boring Log", 1140, 1155, true, true, "B O R I N G   L O G",
     "Boring No.:", "Sample Hammer Torque:", 7740, 1455, 2235, "Sampling Methods:"},
    {LogKind::MonitoringWell, "Monitoring Well", 2400, 1455, false, false,
     "M O N I T O R I N G   W E L L   L O G", "Well No.:", "Water Level Below Land Surface:", 8520,
     675, 3015, "Method of Development:"},
    {LogKind::TestPit, "Test Pit", 3960, 915, true, false, "T E S T   P I T   L O G",
     "Pit No.:", "Pit Dimensions:", 6960, 2235, 1455, "Sampling Methods:"},
}};

inline constexpr int kLogTypeCount = static_cast<int>(kLogTypes.size());

static_assert(
    [] {
      for (int i = 0; i < kLogTypeCount; ++i)
        if (static_cast<int>(kLogTypes[static_cast<size_t>(i)].kind) != i + 1) return false;
      return true;
    }(),
    "kLogTypes holds the types in the order of their numbers");

constexpr int NumberOf(LogKind kind) { return static_cast<int>(kind); }

// number is 1 to kLogTypeCount.
constexpr LogKind KindOf(int number) { return static_cast<LogKind>(number); }

constexpr const LogTypeInfo& InfoOf(LogKind kind) {
  return kLogTypes[static_cast<size_t>(NumberOf(kind) - 1)];
}

}  // namespace entry
