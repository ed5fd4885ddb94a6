#include "logfile/file_commands.h"

#include <cstddef>
#include <limits>
#include <string>
#include <utility>

#include "forms/windows1252.h"
#include "logfile/log_file_format.h"
#include "logfile/log_file_window.h"

namespace logfile {

namespace {

constexpr const char* kFilter = "Corvane File (*.cvn)|*.cvn";
constexpr const char* kExtension = "cvn";

void Warn(entry::Form1& form, const std::string& text) {
  platform::ShowWarning(form.desktop(), text);
}

// A path as a message shows it (paths are UTF-8, messages Windows-1252).
std::string Shown(const std::string& path) { return forms::Utf8ToWindows1252(path); }

bool NameAllowed(const std::string& path) {
  if (path.size() < 3) return false;
  for (size_t k = 0; k < 3; ++k) {
    char c = path[path.size() - 3 + k];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kExtension[k]) return false;
  }
  return CountChar(path, '.') <= 2;
}

// The last sentence of a failed save's message: what the file of that name holds now.
std::string NotSaved(OldFile left) {
  switch (left) {
    case OldFile::None:
      break;
    case OldFile::Kept:
      return "The log was NOT saved; a file of that name keeps what it held.";
    case OldFile::WrittenBack:
      return "The log was NOT saved; the file was written back to what it held.";
    case OldFile::Damaged:
      return "The log was NOT saved, and the file could not be written back to what it held: it"
             " may now hold part of the log. Save the log again, or under another name.";
  }
  return "The log was NOT saved.";
}

bool FileAt(FileSystem& fs, const std::string& path) {
  struct stat status {};
  return fs.Status(path, &status) == 0;
}

}  // namespace

std::optional<std::string> FileCommands::ShowDialog(platform::FileDialogRequest request) {
  request.filter = kFilter;
  request.defaultExt = kExtension;
  request.initialName = lastChosenName_;
  std::optional<std::string> path = form_.desktop().FileDialog(request);
  if (!path || path->empty()) return std::nullopt;
  lastChosenName_ = *path;
  return path;
}

// Writes the log in the window to path; LogFilePath and LogSaved change only when it worked.
void FileCommands::WriteLogFile(const std::string& path) {
  const std::string bytes = FormatLogFile(LogFromWindow(form_));
  std::string reason;
  // Open refuses a file beyond kMaxLogFileBytes, so a larger one would be saved for good and
  // never read again: the old file and the log in the window are kept instead.
  if (bytes.size() > kMaxLogFileBytes) {
    Warn(form_, "The log could not be saved as\r\n" + Shown(path) + "\r\nThe log would take " +
                    std::to_string((bytes.size() + (size_t{1} << 20) - 1) >> 20) +
                    " MB, more than the " + std::to_string(kMaxLogFileBytes >> 20) +
                    " MB a log file may hold; shorten its longest texts.\r\n\r\n" +
                    NotSaved(FileAt(fs_, path) ? OldFile::Kept : OldFile::None));
    return;
  }
  OldFile left = OldFile::None;
  if (!ReplaceFile(fs_, path, bytes, &reason, &left)) {
    Warn(form_, "The log could not be saved as\r\n" + Shown(path) + "\r\n" + reason + "\r\n\r\n" +
                    NotSaved(left));
    return;
  }
  form_.LogFilePath = path;
  form_.LogSaved = true;
}

int16_t CountChar(std::string_view text, char c) {
  int count = 0;
  for (char t : text)
    if (t == c && count < std::numeric_limits<int16_t>::max()) ++count;
  return static_cast<int16_t>(count);
}

std::optional<std::string> FileCommands::AskOpenFileName() {
  platform::FileDialogRequest request;
  request.save = false;
  request.title = "Open Corvane File";
  request.mustExist = true;
  return ShowDialog(std::move(request));
}

std::optional<std::string> FileCommands::AskSaveFileName() {
  platform::FileDialogRequest request;
  request.save = true;
  request.title = "SaveAs Corvane File";
  request.confirmOverwrite = true;
  std::optional<std::string> path = ShowDialog(std::move(request));
  if (!path) return std::nullopt;
  if (!NameAllowed(*path)) {
    Warn(form_, "A user specified file extension is not allowed!\r\n\r\nThe file was NOT saved.");
    return std::nullopt;
  }
  return path;
}

void FileCommands::OpenLogFile() {
  if (!form_.LogSaved &&
      !platform::AskWarning(form_.desktop(),
                            "Opening a new log will overwrite all entered data!\r\n\r\n"
                            "Are you sure you wish continue?"))
    return;
  std::optional<std::string> path = AskOpenFileName();
  if (!path) return;

  // The whole file is read and checked before anything in the window changes.
  std::string bytes, reason;
  if (!ReadWholeFile(fs_, *path, &bytes, &reason)) {
    Warn(form_, "The log file could not be opened:\r\n" + Shown(*path) + "\r\n" + reason +
                    "\r\n\r\nThe log in the window was not changed.");
    return;
  }
  ReadError error;
  if (!CheckLogFile(bytes, &error)) {
    Warn(form_, "This file is not a log file that can be opened:\r\n" + Shown(*path) + "\r\nLine " +
                    std::to_string(error.line) + ": " + error.what +
                    "\r\n\r\nThe log in the window was not changed.");
    return;
  }
  // The file is a log: from here on nothing fails. The records of the log shown are refilled
  // in place, which spares allocating and freeing their texts one by one.
  LogFileContents log;
  form_.LithologyRecords.Swap(log.Records);
  ParseLogFileInto(bytes, log);
  bytes = std::string();
  form_.LogFilePath = *path;
  PutLogIntoWindow(form_, std::move(log));
}

void FileCommands::SaveLogFile() {
  std::string path = form_.LogFilePath;
  if (path.empty()) {
    std::optional<std::string> chosen = AskSaveFileName();
    if (!chosen) return;
    path = *chosen;
  }
  WriteLogFile(path);
}

void FileCommands::SaveLogFileAs() {
  std::optional<std::string> chosen = AskSaveFileName();
  if (!chosen) return;
  WriteLogFile(*chosen);
}

void FileCommands::Open_Click() {
  OpenLogFile();
  form_.Methods_Change();
}

void FileCommands::Save_Click() { SaveLogFile(); }

void FileCommands::SaveAs_Click() { SaveLogFileAs(); }

}  // namespace logfile
