#pragma once
// A file system held in memory, for the tests of opening and saving: folders, files, hard and
// symbolic links, owners and permission bits as a POSIX system checks them for a user who is
// not root, a read-only disk, a disk that holds only so many bytes, and any step made to fail.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logfile/file_system.h"

namespace testing_support {

class MemoryFileSystem : public logfile::FileSystem {
 public:
  // One kind of call each; an Open with O_CREAT counts as Create.
  enum class Step {
    Open,
    Create,
    Status,
    LinkStatus,
    RealPath,
    MayWrite,
    FileStatus,
    Read,
    Write,
    Truncate,
    Reserve,
    ChangeMode,
    ChangeOwner,
    Sync,
    Close,
    Rename,
    Remove,
    SyncFolder
  };

  // Holds the folder "/" (0755, root's) and nothing else; the user is root.
  MemoryFileSystem();

  // The user the calls are made for (root bypasses permissions, as on the real system).
  uid_t uid = 0;
  gid_t gid = 0;
  bool readOnly = false;       // every change fails with EROFS
  size_t capacity = SIZE_MAX;  // bytes that all files together may hold (ENOSPC beyond)

  // Calls number `from` to `from + count - 1` (counted from 1) of step fail with error. A
  // failing Write first writes half of its bytes, as a failing disk may.
  void Fail(Step step, int error, int from = 1, int count = 1);
  // How often each step was called.
  int Calls(Step step) const;

  // Setting up, as root would: every folder on the way must exist.
  void AddFolder(const std::string& path, mode_t mode = 0755, uid_t owner = 0, gid_t group = 0);
  void AddFile(const std::string& path, const std::string& bytes, mode_t mode = 0644,
               uid_t owner = 0, gid_t group = 0);
  void AddHardLink(const std::string& existing, const std::string& path);
  void AddSymbolicLink(const std::string& target, const std::string& path);

  // Looking at what is there, without following a symbolic link at the end.
  struct Entry {
    enum class Kind { File, Folder, SymbolicLink } kind;
    std::string bytes;  // a file's bytes, a link's target
    mode_t mode;        // permission bits only
    uid_t owner;
    gid_t group;
    nlink_t links;
    ino_t inode;
    bool operator==(const Entry&) const = default;
  };
  std::optional<Entry> At(const std::string& path) const;
  // The names in a folder, sorted.
  std::vector<std::string> Names(const std::string& folder) const;
  // Descriptors still open.
  size_t OpenCount() const { return open_.size(); }

  int Open(const std::string& path, int flags, mode_t mode) override;
  int Status(const std::string& path, struct stat* status) override;
  int LinkStatus(const std::string& path, struct stat* status) override;
  int RealPath(const std::string& path, std::string* resolved) override;
  int MayWrite(const std::string& path) override;
  int FileStatus(int fd, struct stat* status) override;
  long Read(int fd, char* buffer, size_t size) override;
  long Write(int fd, const char* data, size_t size, off_t offset) override;
  int Truncate(int fd, off_t size) override;
  int Reserve(int fd, off_t size) override;
  int ChangeMode(int fd, mode_t mode) override;
  int ChangeOwner(int fd, uid_t owner, gid_t group) override;
  int Sync(int fd) override;
  int Close(int fd) override;
  int Rename(const std::string& from, const std::string& to) override;
  int Remove(const std::string& path) override;
  int SyncFolder(const std::string& path) override;

 private:
  struct Node {
    Entry::Kind kind;
    std::string bytes;
    mode_t mode;
    uid_t owner;
    gid_t group;
    ino_t inode;
    size_t reserved = 0;
  };
  struct OpenFile {
    std::shared_ptr<Node> node;
    int flags;
    size_t offset = 0;
  };
  struct Fault {
    Step step;
    int error, from, count;
  };

  int Injected(Step step);
  // The canonical path that path names (symbolic links resolved on the way, and at its end
  // when follow), or -errno. A missing last name is no error: *exists tells.
  int Resolve(const std::string& path, bool follow, std::string* canonical) const;
  std::shared_ptr<Node> Find(const std::string& canonical) const;
  // The node that path names, which must exist, and its canonical path: 0, or -errno.
  int Existing(const std::string& path, bool follow, std::shared_ptr<Node>* node,
               std::string* canonical = nullptr) const;
  bool Allowed(const Node& node, int want) const;  // want: 4 read, 2 write, 1 search
  // Whether the user may add or remove the name in folder (write and search, sticky bit).
  int MayChange(const std::string& folder, const Node* entry) const;
  size_t Used() const;
  void Fill(const Node& node, struct stat* status) const;
  nlink_t Links(const Node& node) const;
  OpenFile* Descriptor(int fd);
  // The checks that making a file size bytes long, or setting room aside for them, share: the
  // injected fault, a descriptor open for writing, room on the disk. 0 with *node, or -errno.
  int Grow(Step step, int fd, off_t size, Node** node);

  std::map<std::string, std::shared_ptr<Node>> nodes_;
  std::map<int, OpenFile> open_;
  std::vector<Fault> faults_;
  std::map<Step, int> calls_;
  int nextFd_ = 3;
  ino_t nextInode_ = 1;
};

}  // namespace testing_support
