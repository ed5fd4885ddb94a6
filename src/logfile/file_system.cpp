#include "logfile/file_system.h"

#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "forms/windows1252.h"

namespace logfile {

namespace {

// Takes errno at once, before another call can change it. ENOENT, for example, comes back as
// -ENOENT, which callers negate again for Reason.
int Result(long r) { return r < 0 ? -errno : static_cast<int>(r); }

constexpr const char* kNotAFile = "That is not a file.";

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
    case ENXIO:  // a socket, or a device with nothing behind it
      return kNotAFile;
    case ENAMETOOLONG:
      return "The name is too long.";
    case ELOOP:
      return "The symbolic links on the way lead round in a circle.";
    case EMFILE:
    case ENFILE:
      return "Too many files are open.";
    default:
      return "System error " + std::to_string(error) + ": " +
             forms::Utf8ToWindows1252(std::strerror(error)) + ".";
  }
}

// "a.cvn" gives ".", "/a.cvn" gives "/" and "/logs/a.cvn" gives "/logs".
std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Refused(int r) { return r == -EACCES || r == -EPERM; }
bool Full(int r) { return r == -ENOSPC || r == -EDQUOT; }

// The write in place reads the old bytes first, to put them back should the write fail.
constexpr const char* kMayNotReadBack =
    "There is no right to read the file, which must be read first so that a failed write can"
    " put its old bytes back.";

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
    // A file opened for writing is one the user may write: a refusal is of the reading.
    *reason = writing && Refused(*fd) ? kMayNotReadBack : Reason(-*fd, writing);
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

// What a save writes: the name that a path ends at once symbolic links are followed, and what
// stands there now.
struct Target {
  std::string path;
  bool exists = false;
  bool throughLink = false;
  struct stat status {};
};

// Follows the symbolic links from path to a name that is no link (where no file may be yet).
// Fails with the reason in *reason where the links lead nowhere that can be written.
bool FindTarget(FileSystem& fs, const std::string& path, Target* target, std::string* reason) {
  constexpr int kMaxLinks = 40;  // as the system follows them
  std::string current = path;
  for (int links = 0;; ++links) {
    struct stat status {};
    const int r = fs.LinkStatus(current, &status);
    if (r == -ENOENT) break;  // the save creates it, where its folder exists
    if (r < 0) {
      *reason = Refused(r) ? (links ? "A folder on the way to the file that the symbolic link names"
                                      " may not be searched."
                                    : "A folder on the way to the file may not be searched.")
                           : Reason(-r, true);
      return false;
    }
    if (!S_ISLNK(status.st_mode)) {
      target->exists = true;
      target->status = status;
      break;
    }
    if (links == kMaxLinks) {
      *reason = Reason(ELOOP, true);
      return false;
    }
    std::string next;
    if (int e = fs.ReadLink(current, &next); e < 0) {
      *reason = Reason(-e, true);
      return false;
    }
    current = next.starts_with('/') ? next : FolderOf(current) + "/" + next;
    target->throughLink = true;
  }
  target->path = current;
  return true;
}

// Gives the new file fd the extended attributes of the file `name` in the folder, and only
// those: false where one of them cannot be read or set.
bool CopyAttributes(FileSystem& fs, int folder, const std::string& name, int fd) {
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int old = fs.OpenIn(folder, name, O_RDONLY | flags, 0);
  // A file the user may write but not read still shows its attributes.
  if (Refused(old)) old = fs.OpenIn(folder, name, O_WRONLY | flags, 0);
  if (old < 0) return false;
  std::string names, given;
  bool copied = fs.ListAttributes(old, &names) == 0 && fs.ListAttributes(fd, &given) == 0;
  auto each = [](const std::string& list, auto&& action) {
    bool ok = true;
    for (size_t at = 0; ok && at < list.size();) {
      const size_t end = std::min(list.find('\0', at), list.size());
      if (end > at) ok = action(list.substr(at, end - at));
      at = end + 1;
    }
    return ok;
  };
  copied = copied && each(names, [&](const std::string& attribute) {
             std::string value, now;
             if (fs.GetAttribute(old, attribute, &value) != 0) return false;
             if (fs.SetAttribute(fd, attribute, value) == 0) return true;
             // One the system set itself (a security label) may not be set again, but be the same.
             return fs.GetAttribute(fd, attribute, &now) == 0 && now == value;
           });
  // The new file may have got some of its own, as an ACL from the folder's default one.
  copied = copied && each(given, [&](const std::string& attribute) {
             const bool theOldHasIt = names.starts_with(attribute + '\0') ||
                                      names.find('\0' + attribute + '\0') != std::string::npos;
             return theOldHasIt || fs.RemoveAttribute(fd, attribute) == 0;
           });
  fs.Close(old);
  return copied;
}

// Writes bytes to a new file beside the target's name, flushes it and renames it over the
// name; old is the status of the regular file there, if any, whose attributes, owner, group
// and permissions the new file takes. Returns 0 or -errno; *inPlace tells that the failure
// was one of the new file only, after which the old file may still be written in place.
// Nothing but the target is left behind.
int WriteNewFile(FileSystem& fs, const std::string& target, std::string_view bytes,
                 const struct stat* old, bool* inPlace) {
  *inPlace = false;
  const int folder = fs.OpenFolder(FolderOf(target));
  if (folder < 0) return folder;
  const std::string name = NameOf(target);
  // Until it holds the log and the old file's rights, only the user may open the new file. A
  // file that is new altogether is made as any new file is (the umask, a default ACL).
  const mode_t createMode = old ? 0600 : 0666;
  std::string temp;
  int fd = -EEXIST;
  for (int attempt = 0; attempt < 100 && fd == -EEXIST; ++attempt) {
    temp = ".corvane-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
    fd = fs.OpenIn(folder, temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
  }
  auto fail = [&](int r, bool open, bool newFileOnly) {
    if (open) fs.Close(fd);
    if (fd >= 0) fs.RemoveIn(folder, temp);
    fs.Close(folder);
    *inPlace = newFileOnly;
    return r;
  };
  // A folder that refuses the new file can still hold a file the user may write, and on a
  // full disk the old file's room may still hold the new bytes.
  if (fd < 0) return fail(fd, false, Refused(fd) || Full(fd));
  if (int r = WriteAll(fs, fd, bytes); r < 0) return fail(r, true, Full(r));
  if (old) {
    // Best effort, as a copy would be: only root may give a file away, and a user only to
    // a group of theirs. The owner goes first, since a change of owner clears set-id bits,
    // and the mode last, since it sets an ACL's mask.
    if (fs.ChangeOwner(fd, old->st_uid, old->st_gid) != 0)
      (void)fs.ChangeOwner(fd, static_cast<uid_t>(-1), old->st_gid);
    if (!CopyAttributes(fs, folder, name, fd)) return fail(-ENOTSUP, true, true);
    if (int r = fs.ChangeMode(fd, old->st_mode & 07777); r < 0) return fail(r, true, true);
  }
  if (int r = fs.Sync(fd); r < 0) return fail(r, true, Full(r));
  if (int r = fs.Close(fd); r < 0) return fail(r, false, Full(r));
  // A file mounted over the name (EBUSY) or from another disk (EXDEV) cannot be renamed over.
  if (int r = fs.RenameIn(folder, temp, name); r < 0)
    return fail(r, false, Refused(r) || r == -EBUSY || r == -EXDEV);
  // Make the rename itself last; a failure here no longer puts the file at risk.
  (void)fs.SyncFolder(folder);
  fs.Close(folder);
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
int SystemFileSystem::ReadLink(const std::string& path, std::string* target) {
  std::string buffer(256, '\0');
  for (;;) {
    const long n = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0) return -errno;
    if (static_cast<size_t>(n) < buffer.size()) {
      buffer.resize(static_cast<size_t>(n));
      *target = std::move(buffer);
      return 0;
    }
    buffer.resize(buffer.size() * 2);
  }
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
namespace {
// Reads a list or a value of unknown size with call(buffer, size), as the attribute calls take
// them: 0, or -errno.
template <typename Call>
int ReadSized(std::string* out, Call call) {
  for (;;) {
    const long size = call(nullptr, 0);
    if (size < 0) return -errno;
    out->resize(static_cast<size_t>(size));
    if (size == 0) return 0;
    const long n = call(out->data(), out->size());
    if (n >= 0) {
      out->resize(static_cast<size_t>(n));
      return 0;
    }
    if (errno != ERANGE) return -errno;  // it grew in between: ask again
  }
}
}  // namespace

int SystemFileSystem::ListAttributes(int fd, std::string* names) {
  const int r = ReadSized(names, [fd](char* buffer, size_t size) {
    return static_cast<long>(::flistxattr(fd, buffer, size));
  });
  if (r == -ENOTSUP) names->clear();
  return r == -ENOTSUP ? 0 : r;
}
int SystemFileSystem::GetAttribute(int fd, const std::string& name, std::string* value) {
  return ReadSized(value, [fd, &name](char* buffer, size_t size) {
    return static_cast<long>(::fgetxattr(fd, name.c_str(), buffer, size));
  });
}
int SystemFileSystem::SetAttribute(int fd, const std::string& name, const std::string& value) {
  return Result(::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0));
}
int SystemFileSystem::RemoveAttribute(int fd, const std::string& name) {
  return Result(::fremovexattr(fd, name.c_str()));
}
int SystemFileSystem::Sync(int fd) { return Result(::fsync(fd)); }
int SystemFileSystem::Close(int fd) { return Result(::close(fd)); }
int SystemFileSystem::OpenFolder(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0 || errno != EACCES) return Result(fd);
  // A folder that may be written and searched but not read still lets its names change.
  return Result(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}
int SystemFileSystem::OpenIn(int folder, const std::string& name, int flags, mode_t mode) {
  return Result(::openat(folder, name.c_str(), flags, mode));
}
int SystemFileSystem::RenameIn(int folder, const std::string& from, const std::string& to) {
  return Result(::renameat(folder, from.c_str(), folder, to.c_str()));
}
int SystemFileSystem::RemoveIn(int folder, const std::string& name) {
  return Result(::unlinkat(folder, name.c_str(), 0));
}
int SystemFileSystem::SyncFolder(int folder) { return Result(::fsync(folder)); }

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

  Target target;
  if (!FindTarget(fs, path, &target, reason)) return false;
  const struct stat& old = target.status;
  if (target.exists) {
    if (S_ISDIR(old.st_mode)) return fail(Reason(EISDIR, true));
    // A named pipe, a device or a socket is left as it is, as Open leaves it.
    if (!S_ISREG(old.st_mode)) return fail(kNotAFile);
    left = OldFile::Kept;
    // The rename needs only the folder's permission; the file's own is what the user set.
    if (int r = fs.MayWrite(target.path); r < 0)
      return fail(Refused(r) ? "The file is write-protected." : Reason(-r, true));
  }

  // A new file in place of one with other links would split it off from them.
  if (!(target.exists && old.st_nlink > 1)) {
    bool inPlace = false;
    const int r = WriteNewFile(fs, target.path, bytes, target.exists ? &old : nullptr, &inPlace);
    if (r == 0) return true;
    if (!(target.exists && inPlace)) {
      if (r == -ENOENT && target.throughLink)
        return fail("The symbolic link names a file in a folder that does not exist.");
      return fail(Reason(-r, true));
    }
  }
  return WriteInPlace(fs, target.path, bytes, reason, &left);
}

}  // namespace logfile
