#pragma once
// Reading a whole log file and replacing one safely, over the few file system calls they need.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace logfile {

// The file system calls that opening and saving a log make, one virtual function each, so
// that tests can put an in-memory file system in its place and fail any step as a read-only
// folder, a write-protected file or a full disk would (the tests run as root, where
// permissions do not bite). Each returns what the system call does on success (a descriptor,
// a count, 0) and -errno on failure.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual int Open(const std::string& path, int flags, mode_t mode) = 0;     // open
  virtual int Status(const std::string& path, struct stat* status) = 0;      // stat
  virtual int LinkStatus(const std::string& path, struct stat* status) = 0;  // lstat
  virtual int ReadLink(const std::string& path, std::string* target) = 0;    // readlink
  // 0 when the user may write the file itself (access W_OK with the effective ids).
  virtual int MayWrite(const std::string& path) = 0;
  virtual int FileStatus(int fd, struct stat* status) = 0;   // fstat
  virtual long Read(int fd, char* buffer, size_t size) = 0;  // read, from where the last ended
  virtual long Write(int fd, const char* data, size_t size, off_t offset) = 0;  // pwrite
  virtual int Truncate(int fd, off_t size) = 0;                                 // ftruncate
  // Sets aside room on the disk for size bytes without changing the file's size, so that
  // writing them cannot find the disk full; 0 also where the file system cannot set it aside.
  virtual int Reserve(int fd, off_t size) = 0;
  virtual int ChangeMode(int fd, mode_t mode) = 0;                // fchmod
  virtual int ChangeOwner(int fd, uid_t owner, gid_t group) = 0;  // fchown; -1 keeps one
  // The extended attributes of an open file (on Linux its access ACL is one of them). A file
  // system without them lists none.
  virtual int ListAttributes(int fd, std::string* names) = 0;  // flistxattr: each name ends in NUL
  virtual int GetAttribute(int fd, const std::string& name, std::string* value) = 0;  // fgetxattr
  virtual int SetAttribute(int fd, const std::string& name, const std::string& value) = 0;
  virtual int RemoveAttribute(int fd, const std::string& name) = 0;  // fremovexattr
  virtual int Sync(int fd) = 0;                                      // fsync
  virtual int Close(int fd) = 0;
  // A folder opened for the calls below, which name a file in it by its name alone, so that
  // a path as long as the system allows can still get a new file beside it.
  virtual int OpenFolder(const std::string& path) = 0;  // open O_RDONLY | O_DIRECTORY
  virtual int OpenIn(int folder, const std::string& name, int flags, mode_t mode) = 0;   // openat
  virtual int RenameIn(int folder, const std::string& from, const std::string& to) = 0;  // renameat
  virtual int RemoveIn(int folder, const std::string& name) = 0;                         // unlinkat
  // Makes the last changes to the folder's names last (fsync of the folder).
  virtual int SyncFolder(int folder) = 0;
};

// The one that makes the real calls.
class SystemFileSystem final : public FileSystem {
 public:
  int Open(const std::string& path, int flags, mode_t mode) override;
  int Status(const std::string& path, struct stat* status) override;
  int LinkStatus(const std::string& path, struct stat* status) override;
  int ReadLink(const std::string& path, std::string* target) override;
  int MayWrite(const std::string& path) override;
  int FileStatus(int fd, struct stat* status) override;
  long Read(int fd, char* buffer, size_t size) override;
  long Write(int fd, const char* data, size_t size, off_t offset) override;
  int Truncate(int fd, off_t size) override;
  int Reserve(int fd, off_t size) override;
  int ChangeMode(int fd, mode_t mode) override;
  int ChangeOwner(int fd, uid_t owner, gid_t group) override;
  int ListAttributes(int fd, std::string* names) override;
  int GetAttribute(int fd, const std::string& name, std::string* value) override;
  int SetAttribute(int fd, const std::string& name, const std::string& value) override;
  int RemoveAttribute(int fd, const std::string& name) override;
  int Sync(int fd) override;
  int Close(int fd) override;
  int OpenFolder(const std::string& path) override;
  int OpenIn(int folder, const std::string& name, int flags, mode_t mode) override;
  int RenameIn(int folder, const std::string& from, const std::string& to) override;
  int RemoveIn(int folder, const std::string& name) override;
  int SyncFolder(int folder) override;
};

// A log file larger than this is not read: it cannot be a log (32767 records of long texts
// take some tens of megabytes) and would only fill the memory.
inline constexpr size_t kMaxLogFileBytes = size_t{512} << 20;

// Reads the whole regular file at path (UTF-8) into *contents. On failure returns false and
// puts the reason, a sentence in Windows-1252, into *reason.
bool ReadWholeFile(FileSystem& fs, const std::string& path, std::string* contents,
                   std::string* reason);

// What a failed ReplaceFile left of what stood at the path.
enum class OldFile {
  None,         // no file: nothing stood there, or something that is not a file, which was left
  Kept,         // the file is as it was
  WrittenBack,  // it was written in place, and its old bytes were written back
  Damaged,      // it was written in place and could not be written back: it may hold anything
};

// Replaces the file at path (or creates it) with bytes so that a failure never costs the old
// file: the bytes go to a new file in the same folder, made with no rights for group and
// others, are flushed to the disk, and only then is the new file renamed over the old one. The
// new file gets the old one's extended attributes (its ACL among them), then its permissions,
// and its owner and group where the system lets them be set.
// A symbolic link is followed and is never replaced itself: the file it names is replaced, or
// created where the link names a file that is not there yet; a link that leads nowhere else
// (in a circle, or through a folder that may not be searched) is refused. A folder, a named
// pipe, a device or a socket is refused too, and so is a file the user may not write, even
// where the folder would allow the rename.
// The file itself is written in place, so that it stays the same file, where a new file could
// not take its place as it is: a file with more than one hard link, one whose folder refuses
// the new file or the rename (a file the system mounted there, as containers do), one whose
// attributes a new file cannot be given, and one on a disk with room for the new bytes but not
// for a second copy. Its old bytes are read first and written back when the write fails.
// On failure returns false with the reason in *reason and, when oldFile is given, what became
// of the old file; a new file made on the way is removed.
bool ReplaceFile(FileSystem& fs, const std::string& path, std::string_view bytes,
                 std::string* reason, OldFile* oldFile = nullptr);

}  // namespace logfile
