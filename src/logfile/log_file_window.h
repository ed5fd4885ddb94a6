#pragma once
// The steps between the main window and a log file's contents: what a save takes from the
// window, and how an opened log is put into it.
#include "entry/form1.h"
#include "logfile/log_file_format.h"

namespace logfile {

// The log in the window as its file holds it: the log type in force (LogTypeNo), the header
// fields, and records 1 to RecordCount (boring log, test pit) or the two well tables
// (monitoring well).
LogFileContents LogFromWindow(const entry::Form1& form);

// Puts a log that was read whole into the window, as a click on its log type and typing its
// fields would: LoadingLog is True meanwhile, so the log type changes without a question; the
// Methods text rebuilds the sampling-method list; the lithology records or the well tables are
// replaced, and ShowPage shows the page that was shown. Afterwards the log counts as saved and
// no longer untouched. LogFilePath is the caller's.
void PutLogIntoWindow(entry::Form1& form, LogFileContents log);

}  // namespace logfile
