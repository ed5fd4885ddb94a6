#pragma once
// A file system held in memory, for the tests of opening and saving: folders, files, hard and
// symbolic links, named pipes, devices and sockets, extended attributes, owners and permission
// bits as a POSIX system checks them for a user who is not root, the system's limits on the
// length of a path and of a name, a read-only disk, a disk that holds only so many bytes, and
// any step made to fail.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logfile/file_system.h"

namespace testing_support {

class MemoryFileSystem : public logfile::FileSystem {
 public:
  // One kind of call each; an Open or OpenIn with O_CREAT counts as Create, any other OpenIn
  // as Open, RenameIn as Rename and RemoveIn as Remove.
  enum class Step {
    Open,
    Create,
    Status,
    LinkStatus,
    ReadLink,
    MayWrite,
    FileStatus,
    Read,
    Write,
    Truncate,
    Reserve,
    ChangeMode,
    ChangeOwner,
    ListAttributes,
    GetAttribute,
    SetAttribute,
    RemoveAttribute,
    Sync,
    Close,
    OpenFolder,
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
  // Called at the start of each call, before it does anything, to look at what is there then.
  std::function<void(Step)> onStep;

  // What is at a path, as At shows it.
  struct Entry {
    enum class Kind { File, Folder, SymbolicLink, Pipe, Device, Socket } kind;
    std::string bytes;  // a file's bytes, a link's target
    mode_t mode;        // permission bits only
    uid_t owner;
    gid_t group;
    nlink_t links;
    ino_t inode;
    std::map<std::string, std::string> attributes;  // extended attributes
    bool operator==(const Entry&) const = default;
  };

  // Setting up, as root would: every folder on the way must exist.
  void AddFolder(const std::string& path, mode_t mode = 0755, uid_t owner = 0, gid_t group = 0);
  void AddFile(const std::string& path, const std::string& bytes, mode_t mode = 0644,
               uid_t owner = 0, gid_t group = 0);
  void AddHardLink(const std::string& existing, const std::string& path);
  void AddSymbolicLink(const std::string& target, const std::string& path);
  // An extended attribute of what is at path.
  void AddAttribute(const std::string& path, const std::string& name, const std::string& value);
  // A named pipe, a device or a socket: kind is Pipe, Device or Socket.
  void AddSpecial(const std::string& path, Entry::Kind kind, mode_t mode = 0644);

  // Looking at what is there, without following a symbolic link at the end.
  std::optional<Entry> At(const std::string& path) const;
  // The names in a folder, sorted.
  std::vector<std::string> Names(const std::string& folder) const;
  // Descriptors still open.
  size_t OpenCount() const { return open_.size(); }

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

 private:
  struct Node {
    Entry::Kind kind;
    std::string bytes;
    mode_t mode;
    uid_t owner;
    gid_t group;
    ino_t inode;
    size_t reserved = 0;
    std::map<std::string, std::string> attributes = {};
  };
  struct OpenFile {
    std::shared_ptr<Node> node;
    int flags;
    size_t offset = 0;
    std::string folder = {};  // a folder's canonical path, for the calls that name a file in it
  };
  struct Fault {
    Step step;
    int error, from, count;
  };

  int Injected(Step step);
  // The canonical path that path names, from the folder base where it is relative (symbolic
  // links resolved on the way, and at its end when follow): 0, or -errno. A missing last name
  // is no error.
  int Resolve(const std::string& path, bool follow, std::string* canonical,
              const std::string& base = "/") const;
  // The canonical path of the folder open as fd: 0, or -errno.
  int FolderOf(int fd, std::string* folder);
  int OpenFrom(const std::string& base, const std::string& path, int flags, mode_t mode);
  int RenameFrom(const std::string& base, const std::string& from, const std::string& to);
  int RemoveFrom(const std::string& base, const std::string& path);
  // Whether the user may read (4) or set (2) the attribute name of node: 0, or -errno.
  int MayUseAttribute(const Node& node, const std::string& name, int want) const;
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
