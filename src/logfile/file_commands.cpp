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
  form.desktop().MsgBox(text, "Warning", platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                        platform::MsgDefault::First);
}

// A path as a message shows it (paths are UTF-8, messages Windows-1252).
std::string Shown(const std::string& path) { return forms::Utf8ToWindows1252(path); }

std::optional<std::string> ShowDialog(entry::Form1& form, platform::FileDialogRequest request) {
  FileCommandState& state = CommandState();
  request.filter = kFilter;
  request.defaultExt = kExtension;
  request.initialName = state.lastChosenName;
  std::optional<std::string> path = form.desktop().FileDialog(request);
  if (!path || path->empty()) return std::nullopt;
  state.lastChosenName = *path;
  return path;
}

bool NameAllowed(const std::string& path) {
  if (path.size() < 3) return false;
  for (size_t k = 0; k < 3; ++k) {
    char c = path[path.size() - 3 + k];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kExtension[k]) return false;
  }
  return CountChar(path, '.') <= 2;
}

// Writes the log in the window to path; LogFilePath and LogSaved change only when it worked.
void WriteLogFile(entry::Form1& form, const std::string& path) {
  const std::string bytes = FormatLogFile(LogFromWindow(form));
  std::string reason;
  // Open refuses a file beyond kMaxLogFileBytes, so a larger one would be saved for good and
  // never read again: the old file and the log in the window are kept instead.
  if (bytes.size() > kMaxLogFileBytes) {
    Warn(form, "The log could not be saved as\r\n" + Shown(path) + "\r\nThe log would take " +
                   std::to_string((bytes.size() + (size_t{1} << 20) - 1) >> 20) +
                   " MB, more than the " + std::to_string(kMaxLogFileBytes >> 20) +
                   " MB a log file may hold; shorten its longest texts.\r\n\r\nThe log was NOT"
                   " saved; a file of that name keeps what it held.");
    return;
  }
  if (!ReplaceFile(*CommandState().fileSystem, path, bytes, &reason)) {
    Warn(form, "The log could not be saved as\r\n" + Shown(path) + "\r\n" + reason +
                   "\r\n\r\nThe log was NOT saved; a file of that name keeps what it held.");
    return;
  }
  form.LogFilePath = path;
  form.LogSaved = true;
}

}  // namespace

FileCommandState& CommandState() {
  static FileCommandState state;
  return state;
}

int16_t CountChar(std::string_view text, char c) {
  int count = 0;
  for (char t : text)
    if (t == c && count < std::numeric_limits<int16_t>::max()) ++count;
  return static_cast<int16_t>(count);
}

std::optional<std::string> AskOpenFileName(entry::Form1& form) {
  platform::FileDialogRequest request;
  request.save = false;
  request.title = "Open Corvane File";
  request.mustExist = true;
  return ShowDialog(form, std::move(request));
}

std::optional<std::string> AskSaveFileName(entry::Form1& form) {
  platform::FileDialogRequest request;
  request.save = true;
  request.title = "SaveAs Corvane File";
  request.confirmOverwrite = true;
  std::optional<std::string> path = ShowDialog(form, std::move(request));
  if (!path) return std::nullopt;
  if (!NameAllowed(*path)) {
    Warn(form, "A user specified file extension is not allowed!\r\n\r\nThe file was NOT saved.");
    return std::nullopt;
  }
  return path;
}

void OpenLogFile(entry::Form1& form) {
  if (!form.LogSaved) {
    platform::MsgResult answer = form.desktop().MsgBox(
        "Opening a new log will overwrite all entered data!\r\n\r\nAre you sure you wish continue?",
        "Warning", platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation,
        platform::MsgDefault::Second);
    if (answer != platform::MsgResult::Yes) return;
  }
  std::optional<std::string> path = AskOpenFileName(form);
  if (!path) return;

  // The whole file is read and checked before anything in the window changes.
  std::string bytes, reason;
  if (!ReadWholeFile(*CommandState().fileSystem, *path, &bytes, &reason)) {
    Warn(form, "The log file could not be opened:\r\n" + Shown(*path) + "\r\n" + reason +
                   "\r\n\r\nThe log in the window was not changed.");
    return;
  }
  ReadError error;
  if (!CheckLogFile(bytes, &error)) {
    Warn(form, "This file is not a log file that can be opened:\r\n" + Shown(*path) +
                   "\r\nLine " + std::to_string(error.line) + ": " + error.what +
                   "\r\n\r\nThe log in the window was not changed.");
    return;
  }
  // The file is a log: from here on nothing fails. The records of the log shown are refilled
  // in place, which spares allocating and freeing their texts one by one.
  LogFileContents log;
  form.LithologyRecords.Swap(log.Records);
  ParseLogFileInto(bytes, log);
  bytes = std::string();
  form.LogFilePath = *path;
  PutLogIntoWindow(form, std::move(log));
}

void SaveLogFile(entry::Form1& form) {
  std::string path = form.LogFilePath;
  if (path.empty()) {
    std::optional<std::string> chosen = AskSaveFileName(form);
    if (!chosen) return;
    path = *chosen;
  }
  WriteLogFile(form, path);
}

void SaveLogFileAs(entry::Form1& form) {
  std::optional<std::string> chosen = AskSaveFileName(form);
  if (!chosen) return;
  WriteLogFile(form, *chosen);
}

void Open_Click(entry::Form1& form) {
  OpenLogFile(form);
  form.Methods_Change();
}

void Save_Click(entry::Form1& form) { SaveLogFile(form); }

void SaveAs_Click(entry::Form1& form) { SaveLogFileAs(form); }

}  // namespace logfile
