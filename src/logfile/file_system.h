#pragma once
// Reading a whole log file and replacing one safely, over the few system calls they need.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace logfile {

// The system calls that opening and saving a log make, one virtual function each, so that
// tests can make one of them fail as a read-only folder or a full disk would (the tests run as
// root, where permissions do not bite). This class itself makes the real calls.
// Each returns what the system call does on success (a descriptor, a count, 0) and -errno on
// failure.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual int Open(const std::string& path, int flags, mode_t mode);
  virtual int FileStatus(int fd, struct stat* status);
  virtual long Read(int fd, char* buffer, size_t size);
  virtual long Write(int fd, const char* data, size_t size);
  virtual int Sync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const std::string& from, const std::string& to);
  virtual int Remove(const std::string& path);
};

// The one that makes the real calls.
FileSystem& RealFileSystem();

// A log file larger than this is not read: it cannot be a log (32767 records of long texts
// take some tens of megabytes) and would only fill the memory.
inline constexpr size_t kMaxLogFileBytes = size_t{512} << 20;

// Reads the whole regular file at path (UTF-8) into *contents. On failure returns false and
// puts the reason, a sentence in Windows-1252, into *reason.
bool ReadWholeFile(FileSystem& fs, const std::string& path, std::string* contents,
                   std::string* reason);

// Replaces the file at path (or creates it) with bytes so that a failure never costs the old
// file: the bytes go to a new file in the same folder, are flushed to the disk, and only then is
// the new file renamed over the old one (a symbolic link is followed, so the file it names is
// replaced). An existing file's permissions are kept. On failure returns false with the reason
// in *reason; the old file is as it was and the new one is removed.
bool ReplaceFile(FileSystem& fs, const std::string& path, std::string_view bytes,
                 std::string* reason);

}  // namespace logfile
