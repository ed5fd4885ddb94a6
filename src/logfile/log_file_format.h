#pragma once
// The log file's text format, both ways, with no window and no file involved: bytes to a plain
// struct of the log (or the line and what was wrong) and the struct back to bytes.
//
// A log file is Windows-1252 text: one item a line or several separated by commas, each line
// ended by CR LF. Texts stand between double quotes exactly as held (commas, CR LF and blanks
// included, nothing escaped); Booleans are "#TRUE#" / "#FALSE#"; integers and depths are written
// with "." whatever the locale.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entry/header_texts.h"
#include "entry/lithology_record.h"
#include "entry/log_types.h"
#include "entry/table_rows.h"

namespace logfile {

// RecordCount is a 16-bit signed count.
inline constexpr int kMaxRecords = 32767;

// One row of a well table: the To depth as typed, the position of the item chosen in the row's
// list (-1 when none is chosen) and the description.
struct WellRow {
  std::string ToDepth;
  int ListPosition = -1;
  std::string Description;
  bool operator==(const WellRow&) const = default;
};

// The rows of one well table, row 1 first.
using WellRows = std::array<WellRow, entry::kTableRows>;

// What a log file holds: the log type, the header texts (in the file in the order of
// entry::kHeaderFields), the logo choice and the section of the type.
struct LogFileContents : entry::HeaderTexts {
  entry::LogKind LogType = entry::LogKind::BoringLog;
  bool PrintLogo = true;

  // A type with a lithology table: the records the file holds, at most kMaxRecords. Read back, each
  // FromDepth is chained from the record before (0 for the first), and Penetration and Rate are
  // empty for a type without them.
  std::vector<entry::LithologyRecord> Records;

  // A type without one (Monitoring Well): the two well tables.
  std::string StringStandUp;
  WellRows StringRows;  // ListPosition in the string-type list, -1 to 7
  std::string TotalDepth;
  WellRows SealRows;  // ListPosition in the seal-or-filter list, -1 to 3

  bool operator==(const LogFileContents&) const = default;
};

struct ReadError {
  int line = 0;      // the line of the file (as a text editor counts them) where it went wrong
  std::string what;  // what was wrong there, a sentence
};

// Reads a whole log file. Lines may also end with a lone LF (or CR) outside double quotes, the
// last line may lack its line end, and blank lines may follow it. A line break inside a text,
// lone LF and lone CR too, is read as CR LF. Anything else that is not the format gives nullopt
// and, when error is given, the line and what was wrong.
std::optional<LogFileContents> ParseLogFile(std::string_view bytes, ReadError* error = nullptr);

// The same reading without keeping anything: true exactly when ParseLogFile takes the bytes.
bool CheckLogFile(std::string_view bytes, ReadError* error = nullptr);

// The same reading into log, every field of which it sets, reusing the room that log's records
// and texts already have: refilling the records of the log shown saves allocating and freeing
// tens of thousands of texts. On failure log holds part of the file.
bool ParseLogFileInto(std::string_view bytes, LogFileContents& log, ReadError* error = nullptr);

// The bytes of the log file. Only the section of log.LogType is written; for a type without
// penetration columns (Test Pit) the records' Penetration and Rate are not. A depth is written
// in decimal notation, as the shortest text without an exponent that reads back as the same
// number. A double quote inside a text is left out: the format cannot hold one, and the file
// must stay readable.
std::string FormatLogFile(const LogFileContents& log);

}  // namespace logfile
