#include "logfile/file_system.h"

#include <fcntl.h>
#include <linux/falloc.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "forms/windows1252.h"

namespace logfile {

namespace {

int Result(long r) { return r < 0 ? -errno : static_cast<int>(r); }

// Why a call failed, as a sentence for the user.
std::string Reason(int error, bool writing) {
  switch (error) {
    case ENOENT:
      return writing ? "The folder does not exist." : "The file does not exist.";
    case ENOTDIR:
      return "A part of the path is not a folder.";
    case EACCES:
    case EPERM:
      return writing ? "There is no right to write in that folder."
                     : "There is no right to read the file.";
    case EROFS:
      return "The disk is read-only.";
    case ENOSPC:
      return "The disk is full.";
    case EDQUOT:
      return "The disk quota is used up.";
    case EFBIG:
      return "The file would be larger than the disk allows.";
    case EIO:
      return writing ? "The disk could not be written." : "The disk could not be read.";
    case EISDIR:
      return "That is a folder, not a file.";
    case ENAMETOOLONG:
      return "The name is too long.";
    case EMFILE:
    case ENFILE:
      return "Too many files are open.";
    default:
      return "System error " + std::to_string(error) + ": " +
             forms::Utf8ToWindows1252(std::strerror(error)) + ".";
  }
}

// The file a path names, following symbolic links; the path itself when there is none yet.
std::string FileNamedBy(FileSystem& fs, const std::string& path) {
  struct stat link {};
  if (fs.LinkStatus(path, &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  std::string resolved;
  if (fs.RealPath(path, &resolved) != 0) return path;
  return resolved;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Reads fd from where it stands to its end into *data, which first gets room for expected
// bytes and one more (that one tells a file that grew). Fails with the reason in *reason.
bool ReadToEnd(FileSystem& fs, int fd, size_t expected, std::string* data, std::string* reason) {
  data->resize(expected + 1);
  size_t used = 0;
  for (;;) {
    if (used == data->size()) {
      if (data->size() > kMaxLogFileBytes) {
        *reason = "The file is far too large to be a log file.";
        return false;
      }
      data->resize(data->size() * 2);
    }
    long n = fs.Read(fd, data->data() + used, data->size() - used);
    if (n == -EINTR) continue;
    if (n < 0) {
      *reason = Reason(static_cast<int>(-n), false);
      return false;
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  data->resize(used);
  return true;
}

// Reads the whole of the open file fd into *data: a folder, anything else that is not a
// regular file, or one too large to be a log file is refused with the reason in *reason.
bool ReadOpenFile(FileSystem& fs, int fd, std::string* data, std::string* reason) {
  struct stat status {};
  if (int r = fs.FileStatus(fd, &status); r < 0) {
    *reason = Reason(-r, false);
    return false;
  }
  if (S_ISDIR(status.st_mode)) {
    *reason = Reason(EISDIR, false);
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    *reason = "That is not a file.";
    return false;
  }
  if (static_cast<unsigned long long>(status.st_size) > kMaxLogFileBytes) {
    *reason = "The file is far too large to be a log file.";
    return false;
  }
  return ReadToEnd(fs, fd, static_cast<size_t>(status.st_size), data, reason);
}

// Opens the file at path with flags, non-blocking so that a named pipe cannot hang the window,
// and reads the whole of it into *data (as ReadOpenFile does); its descriptor is then left open
// in *fd. Fails with the reason in *reason, the file closed.
bool OpenAndRead(FileSystem& fs, const std::string& path, int flags, bool writing, int* fd,
                 std::string* data, std::string* reason) {
  *fd = fs.Open(path, flags | O_CLOEXEC | O_NONBLOCK, 0);
  if (*fd < 0) {
    *reason = Reason(-*fd, writing);
    return false;
  }
  if (ReadOpenFile(fs, *fd, data, reason)) return true;
  fs.Close(*fd);
  return false;
}

// Writes all of bytes at the start of fd: 0, or -errno.
int WriteAll(FileSystem& fs, int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    long n = fs.Write(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n == -EINTR) continue;
    if (n < 0) return static_cast<int>(n);
    if (n == 0) return -ENOSPC;
    done += static_cast<size_t>(n);
  }
  return 0;
}

// Writes bytes to a new file beside target, flushes it and renames it over target; old is the
// status of the file there, if any, whose owner, group and permissions the new file takes.
// Returns 0 or -errno; *folderRefused tells that the folder refused the new file or the rename.
// Nothing but target is left behind.
int WriteNewFile(FileSystem& fs, const std::string& target, std::string_view bytes,
                 const struct stat* old, bool* folderRefused) {
  const std::string folder = FolderOf(target);
  std::string temp;
  int fd = -EEXIST;
  for (int attempt = 0; attempt < 100 && fd == -EEXIST; ++attempt) {
    temp =
        folder + "/.corvane-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
    fd = fs.Open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  }
  auto refused = [](int r) { return r == -EACCES || r == -EPERM; };
  if (fd < 0) {
    *folderRefused = refused(fd);
    return fd;
  }
  auto fail = [&](int r, bool open) {
    if (open) fs.Close(fd);
    fs.Remove(temp);
    return r;
  };
  if (old) {
    // Best effort, as a copy would be: only root may give a file away, and a user only to
    // a group of theirs. The owner goes first, since a change of owner clears set-id bits.
    if (fs.ChangeOwner(fd, old->st_uid, old->st_gid) != 0)
      (void)fs.ChangeOwner(fd, static_cast<uid_t>(-1), old->st_gid);
    (void)fs.ChangeMode(fd, old->st_mode & 07777);
  }
  if (int r = WriteAll(fs, fd, bytes); r < 0) return fail(r, true);
  if (int r = fs.Sync(fd); r < 0) return fail(r, true);
  if (int r = fs.Close(fd); r < 0) return fail(r, false);
  if (int r = fs.Rename(temp, target); r < 0) {
    *folderRefused = refused(r);
    return fail(r, false);
  }
  // Make the rename itself last; a failure here no longer puts the file at risk.
  (void)fs.SyncFolder(folder);
  return 0;
}

// Writes bytes over the regular file at target itself, which keeps its links, owner, group
// and permissions. Its old bytes are read first; a write that fails part way writes them
// back. *left tells what the file holds after a failure.
bool WriteInPlace(FileSystem& fs, const std::string& target, std::string_view bytes,
                  std::string* reason, OldFile* left) {
  *left = OldFile::Kept;
  int fd;
  std::string oldBytes;
  if (!OpenAndRead(fs, target, O_RDWR, true, &fd, &oldBytes, reason)) return false;
  auto fail = [&](std::string why) {
    fs.Close(fd);
    *reason = std::move(why);
    return false;
  };
  // With the room set aside first, a full disk refuses the save before a byte is changed.
  if (int r = fs.Reserve(fd, static_cast<off_t>(bytes.size())); r < 0)
    return fail(Reason(-r, true));

  int r = WriteAll(fs, fd, bytes);
  if (r == 0) r = fs.Truncate(fd, static_cast<off_t>(bytes.size()));
  if (r == 0) r = fs.Sync(fd);
  if (r < 0) {
    const bool back = WriteAll(fs, fd, oldBytes) == 0 &&
                      fs.Truncate(fd, static_cast<off_t>(oldBytes.size())) == 0 && fs.Sync(fd) == 0;
    *left = back ? OldFile::WrittenBack : OldFile::Damaged;
    return fail(Reason(-r, true));
  }
  // Flushed to the disk already: a failing close cannot undo the write.
  (void)fs.Close(fd);
  return true;
}

}  // namespace

int SystemFileSystem::Open(const std::string& path, int flags, mode_t mode) {
  return Result(::open(path.c_str(), flags, mode));
}
int SystemFileSystem::Status(const std::string& path, struct stat* status) {
  return Result(::stat(path.c_str(), status));
}
int SystemFileSystem::LinkStatus(const std::string& path, struct stat* status) {
  return Result(::lstat(path.c_str(), status));
}
int SystemFileSystem::RealPath(const std::string& path, std::string* resolved) {
  char buffer[PATH_MAX];
  if (::realpath(path.c_str(), buffer) == nullptr) return -errno;
  *resolved = buffer;
  return 0;
}
int SystemFileSystem::MayWrite(const std::string& path) {
  return Result(::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS));
}
int SystemFileSystem::FileStatus(int fd, struct stat* status) {
  return Result(::fstat(fd, status));
}
long SystemFileSystem::Read(int fd, char* buffer, size_t size) {
  long r = ::read(fd, buffer, size);
  return r < 0 ? -errno : r;
}
long SystemFileSystem::Write(int fd, const char* data, size_t size, off_t offset) {
  long r = ::pwrite(fd, data, size, offset);
  return r < 0 ? -errno : r;
}
int SystemFileSystem::Truncate(int fd, off_t size) { return Result(::ftruncate(fd, size)); }
int SystemFileSystem::Reserve(int fd, off_t size) {
  if (size <= 0) return 0;
  if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0) return 0;
  const int error = errno;
  return error == EOPNOTSUPP || error == ENOSYS ? 0 : -error;
}
int SystemFileSystem::ChangeMode(int fd, mode_t mode) { return Result(::fchmod(fd, mode)); }
int SystemFileSystem::ChangeOwner(int fd, uid_t owner, gid_t group) {
  return Result(::fchown(fd, owner, group));
}
int SystemFileSystem::Sync(int fd) { return Result(::fsync(fd)); }
int SystemFileSystem::Close(int fd) { return Result(::close(fd)); }
int SystemFileSystem::Rename(const std::string& from, const std::string& to) {
  return Result(::rename(from.c_str(), to.c_str()));
}
int SystemFileSystem::Remove(const std::string& path) { return Result(::unlink(path.c_str())); }
int SystemFileSystem::SyncFolder(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -errno;
  const int r = Result(::fsync(fd));
  ::close(fd);
  return r;
}

bool ReadWholeFile(FileSystem& fs, const std::string& path, std::string* contents,
                   std::string* reason) {
  int fd;
  std::string data;
  if (!OpenAndRead(fs, path, O_RDONLY, false, &fd, &data, reason)) return false;
  fs.Close(fd);
  *contents = std::move(data);
  return true;
}

bool ReplaceFile(FileSystem& fs, const std::string& path, std::string_view bytes,
                 std::string* reason, OldFile* oldFile) {
  OldFile ignored;
  OldFile& left = oldFile ? *oldFile : ignored;
  left = OldFile::None;
  auto fail = [&](std::string why) {
    *reason = std::move(why);
    return false;
  };

  const std::string target = FileNamedBy(fs, path);
  struct stat old {};
  const bool existed = fs.Status(target, &old) == 0;
  if (existed) left = OldFile::Kept;
  if (existed && S_ISDIR(old.st_mode)) return fail(Reason(EISDIR, true));
  // The rename needs only the folder's permission; the file's own is what the user set.
  if (existed) {
    if (int r = fs.MayWrite(target); r < 0)
      return fail(r == -EACCES || r == -EPERM ? "The file is write-protected." : Reason(-r, true));
  }
  const bool regular = existed && S_ISREG(old.st_mode);

  // A new file in place of one with other links would split it off from them.
  if (!(regular && old.st_nlink > 1)) {
    bool folderRefused = false;
    const int r = WriteNewFile(fs, target, bytes, existed ? &old : nullptr, &folderRefused);
    if (r == 0) return true;
    // A folder that refuses the new file can still hold a file the user may write.
    if (!(regular && folderRefused)) return fail(Reason(-r, true));
  }
  return WriteInPlace(fs, target, bytes, reason, &left);
}

}  // namespace logfile
