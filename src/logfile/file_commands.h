#pragma once
// The File menu's Open, Save and Save As commands, their file dialogs and the rule on the
// names of saved files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "entry/form1.h"
#include "logfile/file_system.h"

namespace logfile {

// Menu handlers. Open_Click rebuilds the sampling-method list whatever the open did.
void Open_Click(entry::Form1& form);
void Save_Click(entry::Form1& form);
void SaveAs_Click(entry::Form1& form);

// Asks before unsaved edits are replaced, asks for a file and reads it into the window. A file
// that cannot be read or is not a log gets a Warning naming the line; the window, its records,
// its flags and LogFilePath then stay as they were.
void OpenLogFile(entry::Form1& form);
// Writes the log to LogFilePath, asking for a name first when there is none. A failed write
// gets a Warning saying why; the old file, LogFilePath and LogSaved then stay as they were.
void SaveLogFile(entry::Form1& form);
// Asks for a name, then writes the log there.
void SaveLogFileAs(entry::Form1& form);

// The Open dialog: a full path, or nullopt for a cancel or a failed dialog.
std::optional<std::string> AskOpenFileName(entry::Form1& form);
// The Save dialog and the name rule: nullopt also for a refused name (after its Warning).
std::optional<std::string> AskSaveFileName(entry::Form1& form);

// The number of characters of text equal to c (case counts).
int16_t CountChar(std::string_view text, char c);

// What the file commands keep for the run of the program. The program has one main window, so
// one state serves it; tests reset it between cases.
struct FileCommandState {
  // The path chosen last in either dialog (also one the name rule then refused), offered as
  // the initial name by both.
  std::string lastChosenName;
  // What files are read and written through; the real one unless a test puts in another.
  FileSystem* fileSystem = &RealFileSystem();
};
FileCommandState& CommandState();

}  // namespace logfile
