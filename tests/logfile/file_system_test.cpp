// Reading a whole file and replacing one without risking the old file, with the system calls
// made to fail the way a read-only folder or a full disk makes them fail.
#include "logfile/file_system.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <tuple>

#include "logfile/temp_folder.h"
#include "support/memory_file_system.h"

namespace {

using logfile::FileSystem;
using logfile::ReadWholeFile;
using logfile::ReplaceFile;
using testing_support::TempFolder;

using testing_support::MemoryFileSystem;
using Step = MemoryFileSystem::Step;
using logfile::OldFile;

TEST(ReadWholeFile, ReadsTheBytesOrSaysWhyNot) {
  TempFolder folder;
  const std::string file = folder.Write("log.cvn", std::string("a\r\nb\0c\xff", 7));
  logfile::SystemFileSystem real;
  std::string contents, reason;
  ASSERT_TRUE(ReadWholeFile(real, file, &contents, &reason)) << reason;
  EXPECT_EQ(contents, std::string("a\r\nb\0c\xff", 7));
  ASSERT_TRUE(ReadWholeFile(real, folder.Write("empty.cvn", ""), &contents, &reason));
  EXPECT_EQ(contents, "");

  ASSERT_EQ(::mkfifo(folder.Path("pipe.cvn").c_str(), 0600), 0);
  const std::pair<std::string, std::string> failures[] = {
      {folder.Path("missing.cvn"), "The file does not exist."},
      {folder.Path(""), "That is a folder, not a file."},
      {folder.Path("pipe.cvn"), "That is not a file."},  // and does not wait for a writer
      {file + "/x.cvn", "A part of the path is not a folder."},
  };
  for (const auto& [path, why] : failures) {
    SCOPED_TRACE(path);
    contents = "kept";
    EXPECT_FALSE(ReadWholeFile(real, path, &contents, &reason));
    EXPECT_EQ(reason, why);
    EXPECT_EQ(contents, "kept");
  }

  MemoryFileSystem faulty;
  faulty.AddFile("/log.cvn", "a log");
  faulty.Fail(Step::Read, EIO);
  EXPECT_FALSE(ReadWholeFile(faulty, "/log.cvn", &contents, &reason));
  EXPECT_EQ(reason, "The disk could not be read.");
  EXPECT_EQ(faulty.OpenCount(), 0u);
}

TEST(ReplaceFile, CreatesOrReplacesAndKeepsPermissions) {
  TempFolder folder;
  logfile::SystemFileSystem real;
  std::string reason;
  const std::string file = folder.Path("new.cvn");
  ASSERT_TRUE(ReplaceFile(real, file, "first", &reason)) << reason;
  EXPECT_EQ(folder.Read("new.cvn"), "first");

  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  ASSERT_TRUE(ReplaceFile(real, file, "second, longer than the first", &reason)) << reason;
  EXPECT_EQ(folder.Read("new.cvn"), "second, longer than the first");
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);

  // Through a symbolic link the file it names is replaced and the link stays.
  ASSERT_EQ(::symlink("new.cvn", folder.Path("link.cvn").c_str()), 0);
  ASSERT_TRUE(ReplaceFile(real, folder.Path("link.cvn"), "third", &reason)) << reason;
  EXPECT_EQ(folder.Read("new.cvn"), "third");
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("link.cvn")));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"link.cvn", "new.cvn"}));
}

TEST(ReplaceFile, AFailureAtAnyStepKeepsTheOldFileAndLeavesNoOtherFile) {
  struct Case {
    Step step;
    int error;
    const char* reason;
  };
  const Case cases[] = {
      {Step::Create, EROFS, "The disk is read-only."},
      {Step::OpenFolder, EIO, "The disk could not be written."},
      {Step::Write, EIO, "The disk could not be written."},
      {Step::Sync, EIO, "The disk could not be written."},
      {Step::Rename, EROFS, "The disk is read-only."},
      {Step::Rename, EINVAL, "System error 22: Invalid argument."},
      {Step::MayWrite, EROFS, "The disk is read-only."},
  };
  const std::string big(100000, 'x');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    MemoryFileSystem fs;
    fs.AddFolder("/logs");
    fs.AddFile("/logs/log.cvn", "old bytes", 0640, 1000, 1000);
    const auto before = fs.At("/logs/log.cvn");
    fs.Fail(c.step, c.error);
    std::string reason;
    OldFile left = OldFile::None;
    EXPECT_FALSE(ReplaceFile(fs, "/logs/log.cvn", big, &reason, &left));
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(left, OldFile::Kept);
    EXPECT_EQ(fs.At("/logs/log.cvn"), before);
    EXPECT_EQ(fs.Names("/logs"), std::vector<std::string>{"log.cvn"});
    EXPECT_EQ(fs.OpenCount(), 0u);
  }
}

// A user who may not write the file itself is refused, though the folder would allow the
// rename; root may write any file, as with any editor.
TEST(ReplaceFile, AWriteProtectedFileIsRefused) {
  struct Case {
    const char* name;
    mode_t mode;
    uid_t owner, user;
    gid_t group;
    bool saved;
  };
  const Case cases[] = {
      {"the user's own, read-only", 0444, 1000, 1000, 1000, false},
      {"the user's own, writable by others only", 0466, 1000, 1000, 1000, false},
      {"another user's, read-only", 0444, 2000, 1000, 1000, false},
      {"another user's, writable by its owner only", 0644, 2000, 1000, 1000, false},
      {"another user's, writable by the group", 0664, 2000, 1000, 1000, true},
      {"root saving a read-only file", 0444, 2000, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem fs;
    fs.AddFolder("/logs", 0777);
    fs.AddFile("/logs/log.cvn", "old bytes", c.mode, c.owner, 1000);
    const auto before = fs.At("/logs/log.cvn");
    fs.uid = c.user;
    fs.gid = c.group;
    std::string reason;
    OldFile left = OldFile::None;
    EXPECT_EQ(ReplaceFile(fs, "/logs/log.cvn", "new bytes", &reason, &left), c.saved) << reason;
    auto after = fs.At("/logs/log.cvn");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->mode, c.mode);
    EXPECT_EQ(fs.Names("/logs"), std::vector<std::string>{"log.cvn"});
    if (c.saved) {
      EXPECT_EQ(after->bytes, "new bytes");
    } else {
      EXPECT_EQ(reason, "The file is write-protected.");
      EXPECT_EQ(left, OldFile::Kept);
      EXPECT_EQ(after, before);
    }
  }
}

// Where a new file cannot take the old one's place as the same file, the file itself is
// written: a folder that refuses the new file or the rename, and a file with other links.
// Owner, group, permissions and links stay; every link sees the saved log.
TEST(ReplaceFile, WritesInPlaceWhereANewFileWouldNotBeTheSameFile) {
  struct Case {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner, fileOwner, user;
    bool secondLink;
  };
  const Case cases[] = {
      {"a folder the user may not write", 0555, 1000, 1000, 1000, false},
      {"a sticky folder, another user's file", 01777, 0, 2000, 1000, false},
      {"two hard links", 0755, 1000, 1000, 1000, true},
      {"two hard links, root saving", 0755, 0, 2000, 0, true},
  };
  for (const Case& c : cases) {
    for (const std::string bytes : {"longer new bytes", "new"}) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << bytes);
      MemoryFileSystem fs;
      fs.AddFolder("/logs", c.folderMode, c.folderOwner, 1000);
      fs.AddFile("/logs/log.cvn", "old bytes", 0666, c.fileOwner, 1000);
      if (c.secondLink) fs.AddHardLink("/logs/log.cvn", "/logs/other.cvn");
      auto expected = *fs.At("/logs/log.cvn");
      expected.bytes = bytes;
      fs.uid = fs.gid = c.user;
      std::string reason;
      ASSERT_TRUE(ReplaceFile(fs, "/logs/log.cvn", bytes, &reason)) << reason;
      EXPECT_EQ(fs.At("/logs/log.cvn"), expected);
      if (c.secondLink) {
        EXPECT_EQ(fs.At("/logs/other.cvn"), expected);
      }
      EXPECT_EQ(fs.Names("/logs").size(), c.secondLink ? 2u : 1u);
      EXPECT_EQ(fs.OpenCount(), 0u);
    }
  }
}

// A write in place that fails keeps the old file, or writes its old bytes back; only when that
// fails too may the file hold part of the log.
TEST(ReplaceFile, AFailedWriteInPlaceWritesTheOldBytesBack) {
  struct Case {
    Step step;
    int error, times;
    OldFile left;
    const char* reason;
  };
  const Case cases[] = {
      {Step::Open, EACCES, 1, OldFile::Kept,
       "There is no right to read the file, which must be read first so that a failed write can"
       " put its old bytes back."},
      {Step::FileStatus, EIO, 1, OldFile::Kept, "The disk could not be read."},
      {Step::Read, EIO, 1, OldFile::Kept, "The disk could not be read."},
      {Step::Reserve, ENOSPC, 1, OldFile::Kept, "The disk is full."},
      {Step::Write, EIO, 1, OldFile::WrittenBack, "The disk could not be written."},
      {Step::Truncate, EIO, 1, OldFile::WrittenBack, "The disk could not be written."},
      {Step::Sync, EIO, 1, OldFile::WrittenBack, "The disk could not be written."},
      {Step::Write, EIO, 2, OldFile::Damaged, "The disk could not be written."},
      {Step::Sync, EIO, 2, OldFile::Damaged, "The disk could not be written."},
  };
  const std::string old = "old bytes, a log of some length", big(1000, 'x');
  for (const Case& c : cases) {
    for (const std::string& bytes : {big, std::string("new")}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(c.step) << " x" << c.times << ", "
                                      << bytes.size() << " bytes");
      MemoryFileSystem fs;
      fs.AddFolder("/logs", 0555, 1000, 1000);
      fs.AddFile("/logs/log.cvn", old, 0644, 1000, 1000);
      const auto before = fs.At("/logs/log.cvn");
      fs.uid = fs.gid = 1000;
      fs.Fail(c.step, c.error, 1, c.times);
      std::string reason;
      OldFile left = OldFile::None;
      EXPECT_FALSE(ReplaceFile(fs, "/logs/log.cvn", bytes, &reason, &left));
      EXPECT_EQ(reason, c.reason);
      EXPECT_EQ(left, c.left);
      auto after = fs.At("/logs/log.cvn");
      ASSERT_TRUE(after);
      if (c.left == OldFile::Damaged) after->bytes = old;
      EXPECT_EQ(after, before);
      EXPECT_EQ(fs.Names("/logs"), std::vector<std::string>{"log.cvn"});
      EXPECT_EQ(fs.OpenCount(), 0u);
    }
  }
}

// The new file takes the old one's owner and group where the system lets the user set them.
TEST(ReplaceFile, KeepsTheOwnerAndGroupWhereTheSystemLets) {
  struct Case {
    const char* name;
    uid_t user, owner;
    gid_t userGroup, group;
    uid_t ownerAfter;
    gid_t groupAfter;
  };
  const Case cases[] = {
      {"root saving a user's file", 0, 1000, 0, 50, 1000, 50},
      {"a user saving their own file of their group", 1000, 1000, 1000, 1000, 1000, 1000},
      {"a user saving their own file of another group", 1000, 1000, 1000, 50, 1000, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem fs;
    fs.AddFolder("/logs", 0777);
    fs.AddFile("/logs/log.cvn", "old bytes", 0640, c.owner, c.group);
    fs.uid = c.user;
    fs.gid = c.userGroup;
    std::string reason;
    ASSERT_TRUE(ReplaceFile(fs, "/logs/log.cvn", "new bytes", &reason)) << reason;
    auto after = fs.At("/logs/log.cvn");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->bytes, "new bytes");
    EXPECT_EQ(after->owner, c.ownerAfter);
    EXPECT_EQ(after->group, c.groupAfter);
    EXPECT_EQ(after->mode, 0640u);
    EXPECT_EQ(fs.Names("/logs"), std::vector<std::string>{"log.cvn"});
    // Flushed before the rename, and the rename itself made to last.
    EXPECT_EQ(fs.Calls(Step::Sync), 1);
    EXPECT_EQ(fs.Calls(Step::SyncFolder), 1);
  }
}

// The names in a folder of the file system in memory that a save left behind it.
std::vector<std::string> TemporaryNames(const MemoryFileSystem& fs, const std::string& folder) {
  std::vector<std::string> names;
  for (const std::string& name : fs.Names(folder))
    if (name.starts_with(".corvane-")) names.push_back(name);
  return names;
}

// The new file gets the old one's extended attributes (an ACL among them) and its mode; where
// an attribute cannot be carried over, or the mode set, the file is written in place instead,
// so that nothing of who may read it changes.
TEST(ReplaceFile, TheNewFileGetsTheOldOnesAttributesOrTheFileIsWrittenInPlace) {
  struct Case {
    const char* name;
    Step step;  // fails with error; Step::Open with error 0 fails nothing
    int error;
    bool inPlace;
  };
  const Case cases[] = {
      {"all carried over", Step::Open, 0, false},
      {"the old file's attributes cannot be listed", Step::ListAttributes, EIO, true},
      {"an attribute cannot be read", Step::GetAttribute, EACCES, true},
      {"an attribute cannot be set", Step::SetAttribute, EPERM, true},
      {"the mode cannot be set", Step::ChangeMode, EPERM, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem fs;
    fs.AddFolder("/logs", 0775, 1000, 1000);
    fs.AddFile("/logs/log.cvn", "old bytes", 0660, 1000, 1000);
    fs.AddAttribute("/logs/log.cvn", "system.posix_acl_access", std::string("\2\0\0\0acl", 7));
    fs.AddAttribute("/logs/log.cvn", "user.origin", "field tablet");
    auto expected = *fs.At("/logs/log.cvn");
    expected.bytes = "new bytes";
    fs.uid = fs.gid = 1000;
    if (c.error) fs.Fail(c.step, c.error);
    std::string reason;
    ASSERT_TRUE(ReplaceFile(fs, "/logs/log.cvn", "new bytes", &reason)) << reason;
    auto after = fs.At("/logs/log.cvn");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->inode == expected.inode, c.inPlace);
    expected.inode = after->inode;
    EXPECT_EQ(after, expected);
    EXPECT_EQ(fs.Names("/logs"), std::vector<std::string>{"log.cvn"});
    EXPECT_EQ(fs.OpenCount(), 0u);
  }
}

// While its bytes are written, the new file is the user's alone; it gets the old file's rights
// once they are all written, and only then is it flushed, closed and renamed over the old
// file, the rename itself then made to last.
TEST(ReplaceFile, TheNewFileIsTheUsersAloneUntilWrittenAndLastsBeforeTheRename) {
  MemoryFileSystem fs;
  fs.AddFolder("/logs", 0775, 1000, 1000);
  fs.AddFile("/logs/log.cvn", "old bytes", 0664, 1000, 1000);
  fs.uid = fs.gid = 1000;
  std::vector<Step> steps;
  std::vector<mode_t> modesWhileWritten;
  mode_t modeWhenFlushed = 0;
  size_t openAtRename = 0;
  fs.onStep = [&](Step step) {
    const std::vector<std::string> temp = TemporaryNames(fs, "/logs");
    const mode_t mode = temp.size() == 1 ? fs.At("/logs/" + temp[0])->mode : 07777;
    if (step == Step::Write) modesWhileWritten.push_back(mode);
    if (step == Step::Sync) modeWhenFlushed = mode;
    if (step == Step::Rename) openAtRename = fs.OpenCount();
    const Step order[] = {Step::Create, Step::Write,  Step::ChangeMode,
                          Step::Sync,   Step::Rename, Step::SyncFolder};
    if (std::find(std::begin(order), std::end(order), step) != std::end(order))
      steps.push_back(step);
  };
  std::string reason;
  ASSERT_TRUE(ReplaceFile(fs, "/logs/log.cvn", std::string(5000, 'x'), &reason)) << reason;
  EXPECT_EQ(steps, (std::vector<Step>{Step::Create, Step::Write, Step::ChangeMode, Step::Sync,
                                      Step::Rename, Step::SyncFolder}));
  EXPECT_EQ(modesWhileWritten, std::vector<mode_t>{0600});
  EXPECT_EQ(modeWhenFlushed, 0664u);
  EXPECT_EQ(openAtRename, 1u);  // the folder's descriptor only: the new file is closed
  EXPECT_EQ(fs.At("/logs/log.cvn")->mode, 0664u);
}

// A symbolic link is never replaced: the file it names is, or is created where the link names
// a file not there yet; a link that leads nowhere that can be written is refused and stays.
TEST(ReplaceFile, ASymbolicLinkStaysALink) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // target, link
    std::string saved;                                       // the file written, or ""
    const char* reason;
  };
  const Case cases[] = {
      {"a link to a link to the file",
       {{"/logs/log.cvn", "/logs/b"}, {"b", "/logs/a.cvn"}},
       "/logs/log.cvn",
       ""},
      {"a dangling link", {{"new.cvn", "/logs/a.cvn"}}, "/logs/new.cvn", ""},
      {"a dangling link into another folder",
       {{"../other/new.cvn", "/logs/a.cvn"}},
       "/other/new.cvn",
       ""},
      {"a link to itself",
       {{"a.cvn", "/logs/a.cvn"}},
       "",
       "The symbolic links on the way lead round in a circle."},
      {"two links in a circle",
       {{"b", "/logs/a.cvn"}, {"/logs/a.cvn", "/logs/b"}},
       "",
       "The symbolic links on the way lead round in a circle."},
      {"a link into a folder that may not be searched",
       {{"/closed/log.cvn", "/logs/a.cvn"}},
       "",
       "A folder on the way to the file that the symbolic link names may not be searched."},
      {"a dangling link into a folder that is not there",
       {{"/gone/new.cvn", "/logs/a.cvn"}},
       "",
       "The symbolic link names a file in a folder that does not exist."},
      {"a dangling link into a folder that may not be written",
       {{"/other/x/new.cvn", "/logs/a.cvn"}},
       "",
       "There is no right to write in that folder."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem fs;
    fs.AddFolder("/logs", 0777);
    fs.AddFile("/logs/log.cvn", "old bytes", 0666);
    fs.AddFolder("/other", 0777);
    fs.AddFolder("/other/x", 0555);
    fs.AddFolder("/closed", 0700);
    fs.AddFile("/closed/log.cvn", "old bytes", 0666);
    fs.uid = fs.gid = 1000;
    for (const auto& [target, link] : c.links) fs.AddSymbolicLink(target, link);
    auto linkBefore = fs.At("/logs/a.cvn");
    auto names = fs.Names("/logs");
    std::string reason;
    OldFile left = OldFile::Kept;
    EXPECT_EQ(ReplaceFile(fs, "/logs/a.cvn", "new bytes", &reason, &left), !c.saved.empty());
    EXPECT_EQ(fs.At("/logs/a.cvn"), linkBefore);
    if (c.saved.empty()) {
      EXPECT_EQ(reason, c.reason);
      EXPECT_EQ(left, OldFile::None);
      EXPECT_EQ(fs.At("/logs/log.cvn")->bytes, "old bytes");
    } else {
      EXPECT_EQ(fs.At(c.saved)->bytes, "new bytes");
      if (c.saved.starts_with("/logs/") && c.saved != "/logs/log.cvn")
        names.push_back(c.saved.substr(6));
      std::sort(names.begin(), names.end());
    }
    EXPECT_EQ(fs.Names("/logs"), names);
    EXPECT_TRUE(TemporaryNames(fs, "/other").empty());
    EXPECT_EQ(fs.OpenCount(), 0u);
  }
}

// What Open refuses as "That is not a file." is not replaced either.
TEST(ReplaceFile, APipeADeviceOrASocketIsRefusedAndStays) {
  using Kind = MemoryFileSystem::Entry::Kind;
  for (Kind kind : {Kind::Pipe, Kind::Device, Kind::Socket}) {
    for (const std::string path : {"/logs/x.cvn", "/logs/link.cvn"}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " " << path);
      MemoryFileSystem fs;
      fs.AddFolder("/logs", 0777);
      fs.AddSpecial("/logs/x.cvn", kind, 0666);
      fs.AddSymbolicLink("x.cvn", "/logs/link.cvn");
      const auto before = fs.At("/logs/x.cvn");
      fs.uid = fs.gid = 1000;
      std::string reason;
      OldFile left = OldFile::Kept;
      EXPECT_FALSE(ReplaceFile(fs, path, "new bytes", &reason, &left));
      EXPECT_EQ(reason, "That is not a file.");
      EXPECT_EQ(left, OldFile::None);
      EXPECT_EQ(fs.At("/logs/x.cvn"), before);
      EXPECT_EQ(fs.Names("/logs"), (std::vector<std::string>{"link.cvn", "x.cvn"}));
      std::string contents;
      EXPECT_FALSE(ReadWholeFile(fs, path, &contents, &reason));
      EXPECT_EQ(reason, "That is not a file.");
    }
  }
}

// A log whose path is as long as the system allows gets its new file beside it all the same:
// the new file is named within its folder, not by a longer path.
TEST(ReplaceFile, APathAsLongAsTheSystemAllowsIsSaved) {
  MemoryFileSystem fs;
  std::string folder;
  while (folder.size() + 1 + NAME_MAX < 4095) {
    folder += "/" + std::string(250, 'f');
    fs.AddFolder(folder);
  }
  const std::string path = folder + "/" + std::string(4095 - folder.size() - 1 - 4, 'l') + ".cvn";
  ASSERT_EQ(path.size(), 4095u);
  fs.AddFile(path, "old bytes");
  std::string contents, reason;
  ASSERT_TRUE(ReadWholeFile(fs, path, &contents, &reason)) << reason;
  ASSERT_TRUE(ReplaceFile(fs, path, "new bytes", &reason)) << reason;
  EXPECT_EQ(fs.At(path)->bytes, "new bytes");
  EXPECT_EQ(fs.Names(folder).size(), 1u);
  ASSERT_TRUE(ReplaceFile(fs, folder + "/new.cvn", "more bytes", &reason)) << reason;
  EXPECT_EQ(fs.At(folder + "/new.cvn")->bytes, "more bytes");
  // One character more is beyond what Open can read, and beyond the save too.
  EXPECT_FALSE(ReplaceFile(fs, path + "x", "new bytes", &reason));
  EXPECT_EQ(reason, "The name is too long.");
}

// Where the system will not rename the new file over the old one though the file may be
// written (a file mounted there, another disk), or where the disk has room for the new log
// but not for a second copy beside the old, the file is written in place; where even that
// finds the disk full, the old file is kept.
TEST(ReplaceFile, WritesInPlaceWhereTheRenameOrTheRoomForACopyIsMissing) {
  const std::string old(3000, 'o'), bytes(4000, 'n');
  struct Case {
    const char* name;
    Step step;  // call number `call` of step fails with error; error 0 fails nothing
    int error, call;
    size_t capacity;
    bool saved;
  };
  const Case cases[] = {
      {"a file mounted over the name", Step::Rename, EBUSY, 1, SIZE_MAX, true},
      {"a file from another disk", Step::Rename, EXDEV, 1, SIZE_MAX, true},
      {"room for one copy", Step::Open, 0, 1, 4500, true},
      {"the quota reached by the new file", Step::Write, EDQUOT, 1, SIZE_MAX, true},
      {"the disk full on creating the new file", Step::Create, ENOSPC, 1, SIZE_MAX, true},
      // The first close is of the old file, whose attributes were read.
      {"the disk full on closing the new file", Step::Close, ENOSPC, 2, SIZE_MAX, true},
      {"no room even in place", Step::Open, 0, 1, 3500, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem fs;
    fs.AddFolder("/logs", 0777);
    fs.AddFile("/logs/log.cvn", old, 0640, 1000, 1000);
    fs.AddAttribute("/logs/log.cvn", "user.origin", "field tablet");
    auto expected = *fs.At("/logs/log.cvn");
    fs.uid = fs.gid = 1000;
    fs.capacity = c.capacity;
    if (c.error) fs.Fail(c.step, c.error, c.call);
    std::string reason;
    OldFile left = OldFile::None;
    EXPECT_EQ(ReplaceFile(fs, "/logs/log.cvn", bytes, &reason, &left), c.saved) << reason;
    if (c.saved) {
      expected.bytes = bytes;
    } else {
      EXPECT_EQ(reason, "The disk is full.");
      EXPECT_EQ(left, OldFile::Kept);
    }
    EXPECT_EQ(fs.At("/logs/log.cvn"), expected);  // the same file, its attributes kept
    EXPECT_EQ(fs.Names("/logs"), std::vector<std::string>{"log.cvn"});
    EXPECT_EQ(fs.OpenCount(), 0u);
  }
}

// A file the user may write but not read, which must be written in place, is refused with
// that reason.
TEST(ReplaceFile, AFileThatMustBeWrittenInPlaceButMayNotBeReadSaysSo) {
  MemoryFileSystem fs;
  fs.AddFolder("/logs", 0777);
  fs.AddFile("/logs/log.cvn", "old bytes", 0222, 1000, 1000);
  fs.AddHardLink("/logs/log.cvn", "/logs/other.cvn");
  const auto before = fs.At("/logs/log.cvn");
  fs.uid = fs.gid = 1000;
  std::string reason;
  OldFile left = OldFile::None;
  EXPECT_FALSE(ReplaceFile(fs, "/logs/log.cvn", "new bytes", &reason, &left));
  EXPECT_EQ(reason,
            "There is no right to read the file, which must be read first so that a failed write"
            " can put its old bytes back.");
  EXPECT_EQ(left, OldFile::Kept);
  EXPECT_EQ(fs.At("/logs/log.cvn"), before);
}

TEST(ReplaceFile, RealFailuresNameTheirReason) {
  TempFolder folder;
  logfile::SystemFileSystem real;
  std::string reason;
  EXPECT_FALSE(ReplaceFile(real, folder.Path("no such folder/log.cvn"), "x", &reason));
  EXPECT_EQ(reason, "The folder does not exist.");
  EXPECT_FALSE(ReplaceFile(real, folder.Path(""), "x", &reason));
  EXPECT_EQ(reason, "That is a folder, not a file.");
  EXPECT_TRUE(folder.Names().empty());
}

// What stays of a real file: its bytes, mode, owner, group, links and inode.
struct RealFile {
  std::string bytes;
  mode_t mode;
  uid_t owner;
  gid_t group;
  nlink_t links;
  ino_t inode;
  bool operator==(const RealFile&) const = default;
};

RealFile Look(const TempFolder& folder, const std::string& name) {
  struct stat status {};
  EXPECT_EQ(::stat(folder.Path(name).c_str(), &status), 0) << name;
  return {folder.Read(name), status.st_mode & 07777, status.st_uid,
          status.st_gid,     status.st_nlink,        status.st_ino};
}

constexpr uid_t kNobody = 65534;

// ReplaceFile run by the user nobody in a child process (the tests run as root, who may write
// anything): whether it saved, and the reason when not.
std::pair<bool, std::string> ReplaceAsNobody(const std::string& path, const std::string& bytes) {
  int ends[2];
  if (::pipe(ends) != 0) return {false, "no pipe"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
      ::_exit(2);
    logfile::SystemFileSystem fs;
    std::string reason;
    const bool saved = ReplaceFile(fs, path, bytes, &reason);
    (void)!::write(ends[1], reason.data(), reason.size());
    ::_exit(saved ? 0 : 1);
  }
  ::close(ends[1]);
  std::string reason;
  char buffer[256];
  for (long n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) reason.append(buffer, n);
  ::close(ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not become nobody";
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, reason};
}

TEST(ReplaceFile, RealFilesKeepTheirOwnerGroupAndLinks) {
  TempFolder folder;
  logfile::SystemFileSystem real;
  std::string reason;

  // Root saving another user's file: it stays theirs.
  const std::string theirs = folder.Write("theirs.cvn", "old bytes");
  ASSERT_EQ(::chown(theirs.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod(theirs.c_str(), 0640), 0);
  RealFile expected = Look(folder, "theirs.cvn");
  ASSERT_TRUE(ReplaceFile(real, theirs, "new bytes", &reason)) << reason;
  RealFile after = Look(folder, "theirs.cvn");
  expected.bytes = "new bytes";
  expected.inode = after.inode;  // a new file took its place
  EXPECT_EQ(after, expected);

  // A file with two links stays one file: both names show the saved log.
  const std::string linked = folder.Write("linked.cvn", "old bytes, longer");
  ASSERT_EQ(::link(linked.c_str(), folder.Path("other.cvn").c_str()), 0);
  expected = Look(folder, "linked.cvn");
  ASSERT_TRUE(ReplaceFile(real, linked, "new", &reason)) << reason;
  expected.bytes = "new";
  EXPECT_EQ(Look(folder, "linked.cvn"), expected);
  EXPECT_EQ(Look(folder, "other.cvn"), expected);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"linked.cvn", "other.cvn", "theirs.cvn"}));
}

TEST(ReplaceFile, RealFilesOfAUserWhoIsNotRoot) {
  TempFolder folder;
  ASSERT_EQ(::chmod(folder.Path("").c_str(), 0755), 0);
  auto make = [&](const std::string& name, mode_t mode, uid_t owner) {
    const std::string path = folder.Write(name, "old bytes of " + name);
    EXPECT_EQ(::chown(path.c_str(), owner, owner), 0);
    EXPECT_EQ(::chmod(path.c_str(), mode), 0);
    return path;
  };
  struct Case {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner;
    mode_t fileMode;
    uid_t fileOwner;
    bool saved;
  };
  const Case cases[] = {
      {"write-protected, in the user's folder", 0755, kNobody, 0444, kNobody, false},
      {"root's read-only file, in the user's folder", 0755, kNobody, 0644, 0, false},
      {"writable, in a folder the user may not write", 0755, 0, 0644, kNobody, true},
      {"root's writable file, in a sticky folder", 01777, 0, 0666, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string sub = c.name;
    ASSERT_EQ(::mkdir(folder.Path(sub).c_str(), c.folderMode), 0);
    ASSERT_EQ(::chmod(folder.Path(sub).c_str(), c.folderMode), 0);
    ASSERT_EQ(::chown(folder.Path(sub).c_str(), c.folderOwner, c.folderOwner), 0);
    const std::string path = make(sub + "/log.cvn", c.fileMode, c.fileOwner);
    RealFile expected = Look(folder, sub + "/log.cvn");

    const auto [saved, reason] = ReplaceAsNobody(path, "new bytes");
    EXPECT_EQ(saved, c.saved) << reason;
    if (c.saved) {
      expected.bytes = "new bytes";
    } else {
      EXPECT_EQ(reason, "The file is write-protected.");
    }
    EXPECT_EQ(Look(folder, sub + "/log.cvn"), expected);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path(sub)), {}), 1);
  }
}

// The extended attributes of a real file, by name (a link at the end not followed).
std::map<std::string, std::string> AttributesOf(const std::string& path) {
  std::map<std::string, std::string> attributes;
  std::string names(65536, '\0');
  const long size = ::llistxattr(path.c_str(), names.data(), names.size());
  EXPECT_GE(size, 0) << path;
  names.resize(static_cast<size_t>(std::max(size, 0L)));
  for (size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
    const std::string name = names.c_str() + at;
    std::string value(65536, '\0');
    const long n = ::lgetxattr(path.c_str(), name.c_str(), value.data(), value.size());
    EXPECT_GE(n, 0) << name;
    value.resize(static_cast<size_t>(std::max(n, 0L)));
    attributes[name] = value;
  }
  return attributes;
}

// A POSIX ACL as Linux keeps it in the attribute system.posix_acl_access (or _default): a
// version, then a tag, the rights and an id for each entry, in the order of the tags.
std::string Acl(std::initializer_list<std::tuple<uint16_t, uint16_t, uint32_t>> entries) {
  std::string blob;
  auto put = [&blob](uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) blob.push_back(static_cast<char>((value >> (8 * k)) & 0xff));
  };
  put(2, 4);
  for (const auto& [tag, rights, id] : entries) {
    put(tag, 2);
    put(rights, 2);
    put(id, 4);
  }
  return blob;
}
constexpr uint16_t kOwner = 0x01, kUser = 0x02, kOwningGroup = 0x04, kMask = 0x10, kOthers = 0x20;
constexpr uint32_t kNoId = 0xffffffff;

// A log with an ACL that lets the user nobody write it (mode 0640, so the mask, which the mode's
// group bits show, is rw) and an attribute of its own: after the save the ACL, the attribute
// and the mode read as before, so the owning group still may not write it. And a log without
// an ACL in a folder whose default ACL a new file would take gets none.
TEST(ReplaceFile, RealFilesKeepTheirAclAndAttributes) {
  TempFolder folder;
  logfile::SystemFileSystem real;
  std::string reason;
  const std::string path = folder.Write("log.cvn", "old bytes");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  const std::string acl = Acl({{kOwner, 6, kNoId},
                               {kUser, 6, kNobody},
                               {kOwningGroup, 4, kNoId},
                               {kMask, 6, kNoId},
                               {kOthers, 0, kNoId}});
  if (::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 ||
      ::setxattr(path.c_str(), "user.origin", "field tablet", 12, 0) != 0)
    GTEST_SKIP() << "the file system of " << path << " keeps no ACL or user attributes";
  RealFile expected = Look(folder, "log.cvn");
  ASSERT_EQ(expected.mode, 0660u);  // the mask
  const auto attributes = AttributesOf(path);
  ASSERT_EQ(attributes.at("system.posix_acl_access"), acl);

  ASSERT_TRUE(ReplaceFile(real, path, "new bytes", &reason)) << reason;
  RealFile after = Look(folder, "log.cvn");
  EXPECT_NE(after.inode, expected.inode);  // a new file took its place
  expected.bytes = "new bytes";
  expected.inode = after.inode;
  EXPECT_EQ(after, expected);
  EXPECT_EQ(AttributesOf(path), attributes);
  // The folder is root's alone: nobody writes the file in place, as the ACL lets them.
  ASSERT_EQ(::chmod(folder.Path("").c_str(), 0755), 0);
  const auto [saved, why] = ReplaceAsNobody(path, "written by nobody");
  EXPECT_TRUE(saved) << why;
  EXPECT_EQ(folder.Read("log.cvn"), "written by nobody");

  ASSERT_EQ(::mkdir(folder.Path("shared").c_str(), 0755), 0);
  const std::string plain = folder.Write("shared/log.cvn", "old bytes");
  ASSERT_EQ(::chmod(plain.c_str(), 0600), 0);
  const std::string byDefault = Acl({{kOwner, 7, kNoId},
                                     {kUser, 7, kNobody},
                                     {kOwningGroup, 7, kNoId},
                                     {kMask, 7, kNoId},
                                     {kOthers, 5, kNoId}});
  ASSERT_EQ(::setxattr(folder.Path("shared").c_str(), "system.posix_acl_default", byDefault.data(),
                       byDefault.size(), 0),
            0);
  ASSERT_TRUE(ReplaceFile(real, plain, "new bytes", &reason)) << reason;
  EXPECT_EQ(AttributesOf(plain), (std::map<std::string, std::string>{}));
  EXPECT_EQ(Look(folder, "shared/log.cvn").mode, 0600u);
}

TEST(ReplaceFile, RealLinksAndSpecialFilesStayAsTheyAre) {
  TempFolder folder;
  logfile::SystemFileSystem real;
  std::string reason;
  // A dangling link gets the file it names.
  ASSERT_EQ(::symlink("new.cvn", folder.Path("dangling.cvn").c_str()), 0);
  ASSERT_TRUE(ReplaceFile(real, folder.Path("dangling.cvn"), "new bytes", &reason)) << reason;
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("dangling.cvn")));
  EXPECT_EQ(folder.Read("new.cvn"), "new bytes");

  ASSERT_EQ(::symlink("loop.cvn", folder.Path("loop.cvn").c_str()), 0);
  ASSERT_EQ(::mkfifo(folder.Path("pipe.cvn").c_str(), 0666), 0);
  const sockaddr_un address = [&] {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const std::string name = folder.Path("socket.cvn");
    EXPECT_LT(name.size(), sizeof a.sun_path);
    name.copy(a.sun_path, sizeof a.sun_path - 1);
    return a;
  }();
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(sock);
  const std::pair<std::string, std::string> refused[] = {
      {"loop.cvn", "The symbolic links on the way lead round in a circle."},
      {"pipe.cvn", "That is not a file."},
      {"socket.cvn", "That is not a file."},
  };
  for (const auto& [name, why] : refused) {
    SCOPED_TRACE(name);
    struct stat before {};
    ASSERT_EQ(::lstat(folder.Path(name).c_str(), &before), 0);
    EXPECT_FALSE(ReplaceFile(real, folder.Path(name), "new bytes", &reason));
    EXPECT_EQ(reason, why);
    struct stat after {};
    ASSERT_EQ(::lstat(folder.Path(name).c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    std::string contents;
    EXPECT_FALSE(ReadWholeFile(real, folder.Path(name), &contents, &reason));
    EXPECT_EQ(reason, why);
  }
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"dangling.cvn", "loop.cvn", "new.cvn",
                                                      "pipe.cvn", "socket.cvn"}));
}

// A path of 4,095 characters, the longest that the system opens: the log is read and saved,
// and so is a new log beside it.
TEST(ReplaceFile, ARealPathAsLongAsTheSystemAllowsIsSaved) {
  TempFolder folder;
  logfile::SystemFileSystem real;
  std::string path = folder.Path("");
  path.pop_back();
  while (path.size() + 1 + NAME_MAX < PATH_MAX - 1) {
    path += "/" + std::string(200, 'f');
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0) << path.size();
  }
  const std::string log = path + "/" + std::string(PATH_MAX - 1 - path.size() - 5, 'l') + ".cvn";
  ASSERT_EQ(log.size(), PATH_MAX - 1u);
  std::ofstream(log, std::ios::binary) << "old bytes";
  std::string contents, reason;
  ASSERT_TRUE(ReadWholeFile(real, log, &contents, &reason)) << reason;
  ASSERT_TRUE(ReplaceFile(real, log, "new bytes", &reason)) << reason;
  ASSERT_TRUE(ReadWholeFile(real, log, &contents, &reason)) << reason;
  EXPECT_EQ(contents, "new bytes");
  ASSERT_TRUE(ReplaceFile(real, path + "/new.cvn", "more bytes", &reason)) << reason;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path), {}), 2);
}

// Runs body in a child process with mounts of its own (it may mount where the tests' own
// mounts stay as they are), and returns its exit status, or 77 where the system allows none.
int WithMountsOfItsOwn(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr))
      ::_exit(77);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// A log that the system mounted over its name, as containers mount files, cannot have another
// file renamed over it; and a log on a disk with room for only one copy of it cannot get a new
// file beside it. Both are written in place.
TEST(ReplaceFile, RealMountedLogsAndFullDisksAreWrittenInPlace) {
  TempFolder folder;
  const std::string mounted = folder.Write("mounted.cvn", "the file mounted");
  const std::string under = folder.Write("log.cvn", "the name it is mounted over");
  const std::string small = folder.Path("small");
  ASSERT_EQ(::mkdir(small.c_str(), 0755), 0);
  const std::string big(600 << 10, 'o'), bigger((600 << 10) + 100, 'n');
  const int status = WithMountsOfItsOwn([&] {
    if (::mount(mounted.c_str(), under.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=1m") != 0)
      return 77;
    logfile::SystemFileSystem real;
    std::string reason;
    if (!ReplaceFile(real, under, "new bytes", &reason)) return 1;
    std::ofstream(small + "/log.cvn", std::ios::binary) << big;
    if (!ReplaceFile(real, small + "/log.cvn", bigger, &reason)) return 2;
    std::string contents;
    if (!ReadWholeFile(real, small + "/log.cvn", &contents, &reason) || contents != bigger)
      return 3;
    if (std::distance(std::filesystem::directory_iterator(small), {}) != 1) return 4;
    return 0;
  });
  if (status == 77) GTEST_SKIP() << "no mounts of a process's own here";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(folder.Read("mounted.cvn"), "new bytes");
  EXPECT_EQ(folder.Read("log.cvn"), "the name it is mounted over");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"log.cvn", "mounted.cvn", "small"}));
}

}  // namespace
