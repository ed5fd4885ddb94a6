/*
 * Answers POSIX-style file calls from a map of canonical paths to shared nodes, returning 0 or a
 * count on success and a negative errno on failure. A call first passes through the fault
 * injection, then turns its path or descriptor into a node, then checks permissions and the
 * read-only flag, and changes the node last, so a refused call leaves the tree as it was, apart
 * from an injected write failure. Hard links are several map keys holding one node. An open
 * descriptor holds its node as well, so it keeps working after the name is renamed or removed.
 */
#include "support/memory_file_system.h"

#include <fcntl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <set>
#include <utility>

namespace testing_support {

namespace {

// Works on the text alone: "/a/b" gives "/a", and "/a" gives "/". The root is its own parent,
// which keeps ".." at the root from climbing further.
std::string Parent(const std::string& canonical) {
  const size_t slash = canonical.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : canonical.substr(0, slash);
}

// The root needs its own case, because "//name" would match no key in the map.
std::string Join(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

// Empty pieces are dropped, so "/a//b/" gives a and b, and both "/" and "" give nothing. Whether
// the path was absolute is lost here, so the caller has to look at its first character.
std::deque<std::string> Split(const std::string& path) {
  std::deque<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

}  // namespace

// Resolve looks up each folder it walks through, starting at the root, so no path could be
// resolved without this node.
MemoryFileSystem::MemoryFileSystem() {
  nodes_["/"] = std::make_shared<Node>(Node{Entry::Kind::Folder, "", 0755, 0, 0, nextInode_++});
}

// Faults add up, and where two cover the same call the one added first decides the error. Calls
// are numbered from the construction of the object, not from here: after two reads, a fault on
// read number 1 can no longer fire.
void MemoryFileSystem::Fail(Step step, int error, int from, int count) {
  faults_.push_back({step, error, from, count});
}

int MemoryFileSystem::Calls(Step step) const {
  auto it = calls_.find(step);
  return it == calls_.end() ? 0 : it->second;
}

// Runs ahead of the work in each counted call. The result is a positive errno, or 0 to go on, so
// callers negate it.
int MemoryFileSystem::Injected(Step step) {
  // The hook runs before the count goes up, so Calls does not yet include the current call. Paths
  // and descriptors are looked up later, so a change the hook makes to the tree is seen by the
  // call.
  if (onStep) onStep(step);
  // Failed calls count too. With from 2 and count 3, calls 2, 3 and 4 fail and call 5 goes
  // through.
  const int call = ++calls_[step];
  for (const Fault& f : faults_)
    if (f.step == step && call >= f.from && call < f.from + f.count) return f.error;
  return 0;
}

// The path is used as the key just as given, so it must already be canonical, with no trailing
// slash, dots or links. A failed assertion leaves this helper only, and the test goes on. An
// existing entry is replaced by a new node with a new inode.
void MemoryFileSystem::AddFolder(const std::string& path, mode_t mode, uid_t owner, gid_t group) {
  ASSERT_TRUE(Find(Parent(path))) << path;
  nodes_[path] =
      std::make_shared<Node>(Node{Entry::Kind::Folder, "", mode, owner, group, nextInode_++});
}

void MemoryFileSystem::AddFile(const std::string& path, const std::string& bytes, mode_t mode,
                               uid_t owner, gid_t group) {
  ASSERT_TRUE(Find(Parent(path))) << path;
  nodes_[path] =
      std::make_shared<Node>(Node{Entry::Kind::File, bytes, mode, owner, group, nextInode_++});
}

void MemoryFileSystem::AddHardLink(const std::string& existing, const std::string& path) {
  ASSERT_TRUE(Find(existing)) << existing;
  // Both names now hold the same node, so bytes, mode, owner and attributes are shared, and the
  // link count rises by itself.
  nodes_[path] = Find(existing);
}

void MemoryFileSystem::AddSymbolicLink(const std::string& target, const std::string& path) {
  ASSERT_TRUE(Find(Parent(path))) << path;
  // The target is stored as the node's bytes and is not looked up, so a dangling link can be set
  // up. The link belongs to the current uid and gid, so set those first if the owner matters.
  nodes_[path] =
      std::make_shared<Node>(Node{Entry::Kind::SymbolicLink, target, 0777, uid, gid, nextInode_++});
}

void MemoryFileSystem::AddSpecial(const std::string& path, Entry::Kind kind, mode_t mode) {
  ASSERT_TRUE(Find(Parent(path))) << path;
  nodes_[path] = std::make_shared<Node>(Node{kind, "", mode, uid, gid, nextInode_++});
}

void MemoryFileSystem::AddAttribute(const std::string& path, const std::string& name,
                                    const std::string& value) {
  ASSERT_TRUE(Find(path)) << path;
  // The attribute belongs to the node, so it shows under every hard link. For a symbolic link it
  // lands on the link, not its target.
  Find(path)->attributes[name] = value;
}

// The entry is a copy, so a test can take one before an operation and compare it with another
// taken afterwards.
std::optional<MemoryFileSystem::Entry> MemoryFileSystem::At(const std::string& path) const {
  std::shared_ptr<Node> node = Find(path);
  if (!node) return std::nullopt;
  return Entry{node->kind,  node->bytes,  node->mode,  node->owner,
               node->group, Links(*node), node->inode, node->attributes};
}

std::vector<std::string> MemoryFileSystem::Names(const std::string& folder) const {
  std::vector<std::string> names;
  for (const auto& [path, node] : nodes_)
    if (path != "/" && Parent(path) == folder) names.push_back(path.substr(path.rfind('/') + 1));
  return names;  // a map keeps them sorted
}

std::shared_ptr<MemoryFileSystem::Node> MemoryFileSystem::Find(const std::string& path) const {
  auto it = nodes_.find(path);
  return it == nodes_.end() ? nullptr : it->second;
}

// Resolve accepts a missing last name, and this turns that into ENOENT for calls that need
// something there. A followed link whose target is missing ends the same way.
int MemoryFileSystem::Existing(const std::string& path, bool follow, std::shared_ptr<Node>* node,
                               std::string* canonical) const {
  std::string resolved;
  if (int r = Resolve(path, follow, &resolved); r < 0) return r;
  *node = Find(resolved);
  if (!*node) return -ENOENT;
  if (canonical) *canonical = std::move(resolved);
  return 0;
}

// Counted by identity on each call instead of being stored, so it cannot drift from the map. A
// removed file that is still open has 0 links.
nlink_t MemoryFileSystem::Links(const Node& node) const {
  nlink_t links = 0;
  for (const auto& [path, other] : nodes_)
    if (other.get() == &node) ++links;
  return links;
}

// Just one class of bits applies, the first that fits, as POSIX has it: the owner of a file with
// mode 0077 is refused although everyone else is allowed. All wanted bits must be present, so bits
// 4 do not satisfy a want of 6.
bool MemoryFileSystem::Allowed(const Node& node, int want) const {
  if (uid == 0) return true;
  const mode_t bits = uid == node.owner   ? (node.mode >> 6) & 7
                      : gid == node.group ? (node.mode >> 3) & 7
                                          : node.mode & 7;
  return (static_cast<int>(bits) & want) == want;
}

// Walks the path name by name, with the names still to come in pending and the part already
// resolved in current. Links are replaced by their targets on the way, so current names no link
// while names remain.
int MemoryFileSystem::Resolve(const std::string& path, bool follow, std::string* canonical,
                              const std::string& base) const {
  if (path.empty()) return -ENOENT;
  // PATH_MAX includes the terminating null, which size() does not count, hence >= here and a plain
  // > for NAME_MAX.
  if (path.size() >= PATH_MAX) return -ENAMETOOLONG;
  std::deque<std::string> pending = Split(path);
  for (const std::string& name : pending)
    if (name.size() > NAME_MAX) return -ENAMETOOLONG;
  std::string current = path[0] == '/' ? "/" : base;
  int hops = 0;
  while (!pending.empty()) {
    const std::string name = pending.front();
    pending.pop_front();
    const bool last = pending.empty();
    if (name == ".") continue;
    if (name == "..") {
      // Cutting the text is enough because links in current are already resolved: after a link to
      // "/x/y", ".." leads to "/x" and not to the folder holding the link.
      current = Parent(current);
      continue;
    }
    std::shared_ptr<Node> folder = Find(current);
    if (!folder) return -ENOENT;
    if (folder->kind != Entry::Kind::Folder) return -ENOTDIR;
    // Search permission is needed on each folder a name is looked up in. The final node's own bits
    // are left to the caller.
    if (!Allowed(*folder, 1)) return -EACCES;
    const std::string next = Join(current, name);
    std::shared_ptr<Node> node = Find(next);
    // A link in the middle of a path is followed whatever follow says; the flag decides only about
    // the last name.
    if (node && node->kind == Entry::Kind::SymbolicLink && (!last || follow)) {
      // This ends a link that leads back to itself. The count covers the whole path, so 40 links
      // pass and the 41st fails.
      if (++hops > 40) return -ELOOP;
      std::deque<std::string> target = Split(node->bytes);
      // The target goes in front of the names still waiting: for "/l/x" with l pointing to "d/e",
      // pending becomes d, e, x. Current still names the folder holding the link, which is where a
      // relative target starts.
      pending.insert(pending.begin(), target.begin(), target.end());
      // Not = "/": GCC 12 at -O3 warns falsely (-Wrestrict) on assigning a literal here.
      if (!node->bytes.empty() && node->bytes[0] == '/') current = std::string("/");
      continue;
    }
    // Only the last name may be missing, so that a file can be created or a rename can pick a new
    // name. If b is missing, "/a/b/c" fails; if only c is missing, it resolves.
    if (!node && !last) return -ENOENT;
    current = next;
  }
  *canonical = current;
  return 0;
}

// Pass the node when a name is removed or replaced, and null when a new name is added, since the
// sticky bit protects existing entries only.
int MemoryFileSystem::MayChange(const std::string& folder, const Node* entry) const {
  std::shared_ptr<Node> dir = Find(folder);
  if (!dir) return -ENOENT;
  if (dir->kind != Entry::Kind::Folder) return -ENOTDIR;
  // 3 is write plus search: the right to write a folder is no use without the right to reach its
  // names.
  if (!Allowed(*dir, 3)) return -EACCES;
  // In a sticky folder an entry may be removed by its owner, the folder's owner or root, even if
  // the folder is writable for all.
  if (entry && (dir->mode & S_ISVTX) && uid != 0 && uid != entry->owner && uid != dir->owner)
    return -EPERM;
  return 0;
}

size_t MemoryFileSystem::Used() const {
  std::set<const Node*> seen;
  size_t used = 0;
  for (const auto& [path, node] : nodes_)
    if (node->kind == Entry::Kind::File && seen.insert(node.get()).second)
      used += std::max(node->bytes.size(), node->reserved);
  return used;
}

// Fields not set below, such as the times, stay zero.
void MemoryFileSystem::Fill(const Node& node, struct stat* status) const {
  *status = {};
  mode_t type = S_IFREG;
  switch (node.kind) {
    case Entry::Kind::File:
      break;
    case Entry::Kind::Folder:
      type = S_IFDIR;
      break;
    case Entry::Kind::SymbolicLink:
      type = S_IFLNK;
      break;
    case Entry::Kind::Pipe:
      type = S_IFIFO;
      break;
    case Entry::Kind::Device:
      type = S_IFCHR;
      break;
    case Entry::Kind::Socket:
      type = S_IFSOCK;
      break;
  }
  status->st_mode = type | node.mode;
  // The size is that of the bytes, so reserved room does not show, and a symbolic link reports the
  // length of its target.
  status->st_size = static_cast<off_t>(node.bytes.size());
  status->st_uid = node.owner;
  status->st_gid = node.group;
  status->st_nlink = Links(node);
  status->st_ino = node.inode;
}

// The pointer stays good while other descriptors are opened or closed, as a map does not move its
// elements, but not after this one is closed.
MemoryFileSystem::OpenFile* MemoryFileSystem::Descriptor(int fd) {
  auto it = open_.find(fd);
  return it == open_.end() ? nullptr : &it->second;
}

int MemoryFileSystem::Open(const std::string& path, int flags, mode_t mode) {
  return OpenFrom("/", path, flags, mode);
}

// Shared by Open, which passes "/" as the base, and OpenIn, which passes its folder. An absolute
// path ignores the base.
int MemoryFileSystem::OpenFrom(const std::string& base, const std::string& path, int flags,
                               mode_t mode) {
  const bool create = (flags & O_CREAT) != 0, exclusive = create && (flags & O_EXCL);
  if (int e = Injected(create ? Step::Create : Step::Open)) return -e;
  std::string canonical;
  // With O_EXCL a link at the end is not followed, so even a dangling one is found and gives
  // EEXIST. Without it, O_CREAT through a dangling link creates the target.
  if (int r = Resolve(path, !(flags & O_NOFOLLOW) && !exclusive, &canonical, base); r < 0) return r;
  std::shared_ptr<Node> node = Find(canonical);
  const int access = flags & O_ACCMODE;
  const bool writing = access != O_RDONLY;
  if (!node) {
    if (!create) return -ENOENT;
    if (int r = MayChange(Parent(canonical), nullptr); r < 0) return r;
    if (readOnly) return -EROFS;
    node =
        std::make_shared<Node>(Node{Entry::Kind::File, "", static_cast<mode_t>(mode & ~022 & 07777),
                                    uid, gid, nextInode_++});
    nodes_[canonical] = node;
  } else {
    if (exclusive) return -EEXIST;
    // A link can still be here only if O_NOFOLLOW kept Resolve from following it.
    if (node->kind == Entry::Kind::SymbolicLink) return -ELOOP;
    if (node->kind == Entry::Kind::Folder && writing) return -EISDIR;
    if (node->kind == Entry::Kind::Socket) return -ENXIO;
    // O_RDWR has to pass both this check and the next one.
    if (access != O_WRONLY && !Allowed(*node, 4)) return -EACCES;
    if (writing && !Allowed(*node, 2)) return -EACCES;
    if (writing && readOnly) return -EROFS;
    // Truncation waits for all the checks, so a refused open loses no data. Room reserved earlier
    // stays reserved.
    if (writing && (flags & O_TRUNC)) node->bytes.clear();
  }
  // Numbers are not reused, so a descriptor kept after its close gives EBADF instead of reaching
  // another file.
  const int fd = nextFd_++;
  open_[fd] = OpenFile{node, flags};
  return fd;
}

int MemoryFileSystem::Status(const std::string& path, struct stat* status) {
  if (int e = Injected(Step::Status)) return -e;
  std::shared_ptr<Node> node;
  if (int r = Existing(path, true, &node); r < 0) return r;
  Fill(*node, status);
  return 0;
}

int MemoryFileSystem::LinkStatus(const std::string& path, struct stat* status) {
  if (int e = Injected(Step::LinkStatus)) return -e;
  std::shared_ptr<Node> node;
  // A link at the end is not followed, so the status is that of the link.
  if (int r = Existing(path, false, &node); r < 0) return r;
  Fill(*node, status);
  return 0;
}

int MemoryFileSystem::ReadLink(const std::string& path, std::string* target) {
  if (int e = Injected(Step::ReadLink)) return -e;
  std::shared_ptr<Node> node;
  if (int r = Existing(path, false, &node); r < 0) return r;
  if (node->kind != Entry::Kind::SymbolicLink) return -EINVAL;
  *target = node->bytes;
  return 0;
}

int MemoryFileSystem::MayWrite(const std::string& path) {
  if (int e = Injected(Step::MayWrite)) return -e;
  std::shared_ptr<Node> node;
  if (int r = Existing(path, true, &node); r < 0) return r;
  // A read-only disk is reported ahead of missing permission, and to root as well.
  if (readOnly) return -EROFS;
  return Allowed(*node, 2) ? 0 : -EACCES;
}

int MemoryFileSystem::FileStatus(int fd, struct stat* status) {
  if (int e = Injected(Step::FileStatus)) return -e;
  OpenFile* file = Descriptor(fd);
  if (!file) return -EBADF;
  // Asks the node and not the path, so the answer still describes the opened file after another
  // has been renamed over its name.
  Fill(*file->node, status);
  return 0;
}

long MemoryFileSystem::Read(int fd, char* buffer, size_t size) {
  if (int e = Injected(Step::Read)) return -e;
  OpenFile* file = Descriptor(fd);
  // Permission was settled at open, so a later change of mode or uid does not stop a reader; only
  // the access mode counts here.
  if (!file || (file->flags & O_ACCMODE) == O_WRONLY) return -EBADF;
  if (file->node->kind == Entry::Kind::Folder) return -EISDIR;
  // Pipes and devices have no data and read as being at their end.
  if (file->node->kind != Entry::Kind::File) return 0;
  const std::string& bytes = file->node->bytes;
  // The offset can lie past the end if the file was shortened meanwhile, and the subtraction would
  // then wrap around. With 10 bytes and offset 8, a read of 4 returns 2, and the next returns 0.
  const size_t n = file->offset >= bytes.size() ? 0 : std::min(size, bytes.size() - file->offset);
  std::memcpy(buffer, bytes.data() + file->offset, n);
  file->offset += n;
  return static_cast<long>(n);
}

// Writes at the given offset, as pwrite does, and leaves the position used by Read alone.
long MemoryFileSystem::Write(int fd, const char* data, size_t size, off_t offset) {
  const int injected = Injected(Step::Write);
  OpenFile* file = Descriptor(fd);
  if (!file || (file->flags & O_ACCMODE) == O_RDONLY) return -EBADF;
  Node& node = *file->node;
  const size_t at = static_cast<size_t>(offset);
  // An injected failure still stores the first half, 5 of 10 bytes, and then returns the error, so
  // callers can be tested against a partly written file.
  if (injected) size /= 2;
  const size_t held = std::max(node.bytes.size(), node.reserved);
  // Only growth beyond the bytes or the reservation needs new room. Overwriting, or filling
  // reserved space, succeeds even on a full disk.
  const size_t need = at + size > held ? at + size - held : 0;
  // The min keeps this from wrapping if a test lowers capacity below what is already used.
  const size_t room = capacity - std::min(capacity, Used());
  // A write that fits in part is cut short: appending 20 bytes with room for 5 gives a need of 20,
  // and the size becomes 20 - 15 = 5. The caller must then write the rest, and that call gets
  // ENOSPC.
  if (!injected && need > room) {
    if (size - (need - room) == 0) return -ENOSPC;
    size -= need - room;
  }
  if (node.bytes.size() < at + size) node.bytes.resize(at + size, '\0');
  std::memcpy(node.bytes.data() + at, data, size);
  return injected ? -injected : static_cast<long>(size);
}

int MemoryFileSystem::Grow(Step step, int fd, off_t size, Node** grown) {
  if (int e = Injected(step)) return -e;
  OpenFile* file = Descriptor(fd);
  if (!file || (file->flags & O_ACCMODE) == O_RDONLY) return -EBADF;
  Node& node = *file->node;
  const size_t want = static_cast<size_t>(size);
  const size_t held = std::max(node.bytes.size(), node.reserved);
  // Shrinking, or staying within what is held, needs no room. From 10 bytes to 30, the other files
  // must leave 20 free.
  if (want > held && want - held > capacity - std::min(capacity, Used())) return -ENOSPC;
  *grown = &node;
  return 0;
}

int MemoryFileSystem::Truncate(int fd, off_t size) {
  Node* node = nullptr;
  if (int r = Grow(Step::Truncate, fd, size, &node)) return r;
  // Growing fills with zero bytes. Shrinking does not give back a reservation.
  node->bytes.resize(static_cast<size_t>(size), '\0');
  return 0;
}

int MemoryFileSystem::Reserve(int fd, off_t size) {
  Node* node = nullptr;
  if (int r = Grow(Step::Reserve, fd, size, &node)) return r;
  // The bytes and the reported size stay as they are; the gain is that later writes up to this
  // size cannot run out of room. A smaller request does not reduce an earlier one.
  node->reserved = std::max(node->reserved, static_cast<size_t>(size));
  return 0;
}

int MemoryFileSystem::ChangeMode(int fd, mode_t mode) {
  if (int e = Injected(Step::ChangeMode)) return -e;
  OpenFile* file = Descriptor(fd);
  if (!file) return -EBADF;
  // Ownership is judged by the uid at the time of the call, not the one that opened the file. The
  // descriptor may be read-only.
  if (uid != 0 && uid != file->node->owner) return -EPERM;
  if (readOnly) return -EROFS;
  file->node->mode = mode & 07777;
  return 0;
}

int MemoryFileSystem::ChangeOwner(int fd, uid_t owner, gid_t group) {
  if (int e = Injected(Step::ChangeOwner)) return -e;
  OpenFile* file = Descriptor(fd);
  if (!file) return -EBADF;
  Node& node = *file->node;
  // As with fchown, an id of -1 means leave that one unchanged.
  const bool newOwner = owner != static_cast<uid_t>(-1);
  const bool newGroup = group != static_cast<gid_t>(-1);
  // Both ids are checked before either is set, so a refused group does not leave a changed owner
  // behind.
  if (uid != 0) {
    // Only root gives a file away; its owner may move it to a group of theirs.
    if (newOwner && (owner != node.owner || uid != node.owner)) return -EPERM;
    // The user has a single group here, gid, so that is the one other group an owner can choose.
    // Naming the present group is allowed for anyone.
    if (newGroup && group != node.group && (uid != node.owner || group != gid)) return -EPERM;
  }
  if (readOnly) return -EROFS;
  if (newOwner) node.owner = owner;
  if (newGroup) node.group = group;
  return 0;
}

// The prefix of the name decides which rule applies, and a name with no known prefix is treated as
// root's.
int MemoryFileSystem::MayUseAttribute(const Node& node, const std::string& name, int want) const {
  if (uid == 0) return 0;
  if (name.starts_with("user.")) return Allowed(node, want) ? 0 : -EACCES;
  // An ACL may be read by anyone and set by the owner; the other namespaces are root's.
  if (name.starts_with("system.")) return want == 4 || uid == node.owner ? 0 : -EPERM;
  return -EPERM;
}

int MemoryFileSystem::ListAttributes(int fd, std::string* names) {
  if (int e = Injected(Step::ListAttributes)) return -e;
  OpenFile* file = Descriptor(fd);
  if (!file) return -EBADF;
  names->clear();
  // Each name ends in a null byte, the last one too, as flistxattr returns them: two names a and b
  // give 4 bytes. No attributes give an empty string.
  for (const auto& [name, value] : file->node->attributes) names->append(name).push_back('\0');
  return 0;
}

int MemoryFileSystem::GetAttribute(int fd, const std::string& name, std::string* value) {
  if (int e = Injected(Step::GetAttribute)) return -e;
  OpenFile* file = Descriptor(fd);
  if (!file) return -EBADF;
  // Permission comes before the lookup, so a user without it gets the same error whether or not
  // the attribute exists.
  if (int r = MayUseAttribute(*file->node, name, 4); r < 0) return r;
  auto it = file->node->attributes.find(name);
  if (it == file->node->attributes.end()) return -ENODATA;
  *value = it->second;
  return 0;
}

int MemoryFileSystem::SetAttribute(int fd, const std::string& name, const std::string& value) {
  if (int e = Injected(Step::SetAttribute)) return -e;
  OpenFile* file = Descriptor(fd);
  if (!file) return -EBADF;
  if (int r = MayUseAttribute(*file->node, name, 2); r < 0) return r;
  if (readOnly) return -EROFS;
  file->node->attributes[name] = value;
  return 0;
}

int MemoryFileSystem::RemoveAttribute(int fd, const std::string& name) {
  if (int e = Injected(Step::RemoveAttribute)) return -e;
  OpenFile* file = Descriptor(fd);
  if (!file) return -EBADF;
  if (int r = MayUseAttribute(*file->node, name, 2); r < 0) return r;
  if (readOnly) return -EROFS;
  // erase returns how many entries went, so 0 means there was no such attribute.
  return file->node->attributes.erase(name) ? 0 : -ENODATA;
}

int MemoryFileSystem::Sync(int fd) {
  if (int e = Injected(Step::Sync)) return -e;
  // Writes reach the node at once, so there is nothing to flush; the call matters for its count
  // and its injected faults.
  return Descriptor(fd) ? 0 : -EBADF;
}

int MemoryFileSystem::Close(int fd) {
  const int injected = Injected(Step::Close);
  // The descriptor is gone even when close reports an error, as on Linux.
  if (open_.erase(fd) == 0) return -EBADF;
  // A descriptor that is not open gives EBADF even when a fault was due, and that fault's call
  // number is used up.
  return -injected;
}

int MemoryFileSystem::OpenFolder(const std::string& path) {
  if (int e = Injected(Step::OpenFolder)) return -e;
  std::string canonical;
  std::shared_ptr<Node> node;
  if (int r = Existing(path, true, &node, &canonical); r < 0) return r;
  if (node->kind != Entry::Kind::Folder) return -ENOTDIR;
  // As a folder the user may not read is opened with O_PATH.
  const int fd = nextFd_++;
  // The stored canonical path marks this descriptor as usable by OpenIn, RenameIn, RemoveIn and
  // SyncFolder. Read permission on the folder is not asked for.
  open_[fd] = OpenFile{node, O_RDONLY | O_DIRECTORY, 0, canonical};
  return fd;
}

int MemoryFileSystem::FolderOf(int fd, std::string* folder) {
  OpenFile* file = Descriptor(fd);
  if (!file) return -EBADF;
  // Empty for a descriptor that came from Open, even one on a folder, so such a descriptor is
  // refused.
  if (file->folder.empty()) return -ENOTDIR;
  *folder = file->folder;
  return 0;
}

int MemoryFileSystem::OpenIn(int folder, const std::string& name, int flags, mode_t mode) {
  std::string base;
  // A bad folder descriptor returns before the fault injection, so the call is not counted.
  // RenameIn and RemoveIn do the same.
  if (int r = FolderOf(folder, &base); r < 0) return r;
  return OpenFrom(base, name, flags, mode);
}

int MemoryFileSystem::RenameIn(int folder, const std::string& from, const std::string& to) {
  std::string base;
  if (int r = FolderOf(folder, &base); r < 0) return r;
  return RenameFrom(base, from, to);
}

int MemoryFileSystem::RemoveIn(int folder, const std::string& name) {
  std::string base;
  if (int r = FolderOf(folder, &base); r < 0) return r;
  return RemoveFrom(base, name);
}

int MemoryFileSystem::RenameFrom(const std::string& base, const std::string& from,
                                 const std::string& to) {
  if (int e = Injected(Step::Rename)) return -e;
  std::string source, target;
  // Neither end is followed: a link is moved as a link, and a link at the target is replaced while
  // the file it points to stays.
  if (int r = Resolve(from, false, &source, base); r < 0) return r;
  if (int r = Resolve(to, false, &target, base); r < 0) return r;
  std::shared_ptr<Node> node = Find(source), replaced = Find(target);
  if (!node) return -ENOENT;
  if (replaced && replaced->kind == Entry::Kind::Folder) return -EISDIR;
  if (int r = MayChange(Parent(source), node.get()); r < 0) return r;
  // Replacing a file removes the old entry, so the sticky bit of the target folder protects that
  // one too.
  if (int r = MayChange(Parent(target), replaced.get()); r < 0) return r;
  if (readOnly) return -EROFS;
  // As POSIX has it, renaming between two hard links of one file does nothing and both names stay.
  // This also covers a file renamed to itself, which the erase below would otherwise remove.
  if (node == replaced) return 0;
  // The node moves with its inode, mode and attributes. A descriptor open on the replaced file
  // goes on seeing the old bytes.
  nodes_[target] = node;
  nodes_.erase(source);
  return 0;
}

int MemoryFileSystem::RemoveFrom(const std::string& base, const std::string& path) {
  if (int e = Injected(Step::Remove)) return -e;
  std::string canonical;
  if (int r = Resolve(path, false, &canonical, base); r < 0) return r;
  std::shared_ptr<Node> node = Find(canonical);
  if (!node) return -ENOENT;
  if (node->kind == Entry::Kind::Folder) return -EISDIR;
  if (int r = MayChange(Parent(canonical), node.get()); r < 0) return r;
  if (readOnly) return -EROFS;
  // Only the name goes. The node lives on while another hard link or an open descriptor holds it.
  nodes_.erase(canonical);
  return 0;
}

int MemoryFileSystem::SyncFolder(int folder) {
  if (int e = Injected(Step::SyncFolder)) return -e;
  std::string path;
  // The path is not used; fetching it checks that the descriptor is open and came from OpenFolder.
  return FolderOf(folder, &path);
}

}  // namespace testing_support
