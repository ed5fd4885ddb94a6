#pragma once
// How many rows each table of the main window has: a page of the lithology table shows ten
// records, and each well table (as its section of the log file) holds ten rows.

namespace entry {

inline constexpr int kTableRows = 10;

}  // namespace entry
