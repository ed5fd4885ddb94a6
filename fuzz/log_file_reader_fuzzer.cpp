// Feeds arbitrary bytes to the log file reader. Besides crashes, hangs and leaks it checks that
// the check alone agrees with the reader, that reading into the room of another log gives the
// same log, and that whatever the reader takes is written back so that it reads the same again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "logfile/log_file_format.h"

namespace {

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  __builtin_trap();
}

// The room of a log read earlier, reused by each reading into it.
logfile::LogFileContents& Earlier() {
  static logfile::LogFileContents earlier;
  return earlier;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  logfile::ReadError error, checkError;
  std::optional<logfile::LogFileContents> log = logfile::ParseLogFile(bytes, &error);
  const bool checked = logfile::CheckLogFile(bytes, &checkError);
  if (checked != log.has_value()) Fault("the check and the reader disagree");
  if (!log) {
    if (error.line < 1 || error.what.empty()) Fault("a refused file without its line or reason");
    if (checkError.line != error.line || checkError.what != error.what)
      Fault("the check names another line than the reader");
    return 0;
  }
  logfile::LogFileContents& earlier = Earlier();
  if (!logfile::ParseLogFileInto(bytes, earlier) || !(earlier == *log))
    Fault("reading into the room of another log gives another log");

  const std::string written = logfile::FormatLogFile(*log);
  std::optional<logfile::LogFileContents> again = logfile::ParseLogFile(written, &error);
  if (!again || !(*again == *log))
    Fault("a log read from a file does not read back the same once written");
  return 0;
}
