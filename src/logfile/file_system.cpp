/*
 * Reads a whole log file into memory and replaces one on disk so that a failed save leaves the old
 * contents in place. The FileSystem methods wrap the system calls and return a negative error
 * number on failure, which Reason turns into a sentence for the user. Saving writes a temporary
 * file beside the target, syncs and closes it, and only then renames it over the target. Some
 * steps, such as looking up the old file and syncing the folder, call the system directly and do
 * not pass through the FileSystem given.
 */
#include "logfile/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "forms/windows1252.h"

namespace logfile {

namespace {

// Takes errno at once, before another call can change it. ENOENT, for example, comes back as
// -ENOENT, which callers negate again for Reason.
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
std::string FileNamedBy(const std::string& path) {
  // A rename replaces a link itself, not the file it leads to, so saving through a link needs the
  // real path. lstat is used because stat would follow the link and never report one.
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

// "a.cvn" gives ".", "/a.cvn" gives "/" and "/logs/a.cvn" gives "/logs".
std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

int FileSystem::Open(const std::string& path, int flags, mode_t mode) {
  return Result(::open(path.c_str(), flags, mode));
}
int FileSystem::FileStatus(int fd, struct stat* status) { return Result(::fstat(fd, status)); }
// Read and Write keep the long result instead of going through Result, which would narrow a byte
// count to int.
long FileSystem::Read(int fd, char* buffer, size_t size) {
  long r = ::read(fd, buffer, size);
  return r < 0 ? -errno : r;
}
long FileSystem::Write(int fd, const char* data, size_t size) {
  long r = ::write(fd, data, size);
  return r < 0 ? -errno : r;
}
int FileSystem::Sync(int fd) { return Result(::fsync(fd)); }
int FileSystem::Close(int fd) { return Result(::close(fd)); }
int FileSystem::Rename(const std::string& from, const std::string& to) {
  return Result(::rename(from.c_str(), to.c_str()));
}
int FileSystem::Remove(const std::string& path) { return Result(::unlink(path.c_str())); }

FileSystem& RealFileSystem() {
  static FileSystem real;
  return real;
}

bool ReadWholeFile(FileSystem& fs, const std::string& path, std::string* contents,
                   std::string* reason) {
  // Non-blocking, so that choosing a named pipe cannot hang the window.
  const int fd = fs.Open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
  if (fd < 0) {
    *reason = Reason(-fd, false);
    return false;
  }
  // Every failure after the open goes through here, so the descriptor is closed once and *contents
  // stays untouched.
  auto fail = [&](std::string why) {
    fs.Close(fd);
    *reason = std::move(why);
    return false;
  };
  struct stat status {};
  // The checks ask the open descriptor, not the path, so they concern the very file that is read
  // even if the name changes hands meanwhile.
  if (int r = fs.FileStatus(fd, &status); r < 0) return fail(Reason(-r, false));
  if (S_ISDIR(status.st_mode)) return fail(Reason(EISDIR, false));
  if (!S_ISREG(status.st_mode)) return fail("That is not a file.");
  if (static_cast<unsigned long long>(status.st_size) > kMaxLogFileBytes)
    return fail("The file is far too large to be a log file.");

  std::string data;
  // A file of 100 bytes gets a buffer of 101: the first read leaves one byte free, the next
  // returns 0 and the loop ends without growing. If the file grew meanwhile, the buffer fills and
  // is doubled to 202.
  data.resize(static_cast<size_t>(status.st_size) + 1);  // one more tells a file that grew
  size_t used = 0;
  for (;;) {
    if (used == data.size()) {
      if (data.size() > kMaxLogFileBytes)
        return fail("The file is far too large to be a log file.");
      data.resize(data.size() * 2);
    }
    long n = fs.Read(fd, data.data() + used, data.size() - used);
    // A signal interrupted the call before it read anything, so it is simply repeated.
    if (n == -EINTR) continue;
    if (n < 0) return fail(Reason(static_cast<int>(-n), false));
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  fs.Close(fd);
  // Cuts off the spare room, so the length is what was really read.
  data.resize(used);
  *contents = std::move(data);
  return true;
}

bool ReplaceFile(FileSystem& fs, const std::string& path, std::string_view bytes,
                 std::string* reason) {
  const std::string target = FileNamedBy(path);
  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;
  if (existed && S_ISDIR(old.st_mode)) {
    *reason = Reason(EISDIR, true);
    return false;
  }

  // The temporary file must share the target's folder, because a rename cannot cross from one file
  // system to another.
  const std::string folder = FolderOf(target);
  std::string temp;
  // Starts as "name taken" so that the loop runs. O_EXCL refuses an existing name with EEXIST,
  // which moves on to the next number; any other error ends the search and is reported.
  int fd = -EEXIST;
  for (int attempt = 0; attempt < 100 && fd == -EEXIST; ++attempt) {
    temp = folder + "/.corvane-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) +
           ".tmp";
    fd = fs.Open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  }
  if (fd < 0) {
    *reason = Reason(-fd, true);
    return false;
  }
  // open is false once Close has been tried, even if it failed: the descriptor may already be
  // released and must not be closed again. The temporary file is removed in either case.
  auto fail = [&](int error, bool open) {
    if (open) fs.Close(fd);
    fs.Remove(temp);
    *reason = Reason(error, true);
    return false;
  };
  // The mask drops the file type bits and keeps the permissions, which the new file would
  // otherwise take from 0666 and the umask.
  if (existed) (void)::fchmod(fd, old.st_mode & 07777);  // best effort, like a copy would

  size_t done = 0;
  while (done < bytes.size()) {
    // A write may take only part of the data, so done moves on by what was accepted and the loop
    // sends the rest.
    long n = fs.Write(fd, bytes.data() + done, bytes.size() - done);
    if (n == -EINTR) continue;
    if (n < 0) return fail(static_cast<int>(-n), true);
    // No progress without an error would repeat forever, so it counts as a full disk.
    if (n == 0) return fail(ENOSPC, true);
    done += static_cast<size_t>(n);
  }
  // The order matters: if the rename came before the sync, a crash could leave the target's name
  // on incomplete data. Close is checked as well, since some file systems report a write error
  // only there.
  if (int r = fs.Sync(fd); r < 0) return fail(-r, true);
  if (int r = fs.Close(fd); r < 0) return fail(-r, false);
  // Up to this call the old file is untouched; the rename switches the name to the new contents in
  // one step.
  if (int r = fs.Rename(temp, target); r < 0) return fail(-r, false);

  // Make the rename itself last; a failure here no longer puts the file at risk.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace logfile
