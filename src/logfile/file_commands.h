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

// The File menu's commands on one main window, with what they keep for the run of the
// program: the name chosen last in either dialog.
class FileCommands {
 public:
  // The window and the file system must outlive the commands; prompts go to the window's
  // desktop, and files are read and written through fs.
  FileCommands(entry::Form1& form, FileSystem& fs) : form_(form), fs_(fs) {}

  // Menu handlers. Open_Click rebuilds the sampling-method list whatever the open did.
  void Open_Click();
  void Save_Click();
  void SaveAs_Click();

  // Asks before unsaved edits are replaced, asks for a file and reads it into the window. A
  // file that cannot be read or is not a log gets a Warning naming the line; the window, its
  // records, its flags and LogFilePath then stay as they were.
  void OpenLogFile();
  // Writes the log to LogFilePath, asking for a name first when there is none. A failed write
  // gets a Warning saying why and what became of the old file; LogFilePath and LogSaved then
  // stay as they were.
  void SaveLogFile();
  // Asks for a name, then writes the log there.
  void SaveLogFileAs();

  // The Open dialog: a full path, or nullopt for a cancel or a failed dialog.
  std::optional<std::string> AskOpenFileName();
  // The Save dialog and the name rule: nullopt also for a refused name (after its Warning).
  std::optional<std::string> AskSaveFileName();

 private:
  std::optional<std::string> ShowDialog(platform::FileDialogRequest request);
  void WriteLogFile(const std::string& path);

  entry::Form1& form_;
  FileSystem& fs_;
  // The path chosen last in either dialog (also one the name rule then refused), offered as
  // the initial name by both.
  std::string lastChosenName_;
};

// The number of characters of text equal to c (case counts).
int16_t CountChar(std::string_view text, char c);

}  // namespace logfile
