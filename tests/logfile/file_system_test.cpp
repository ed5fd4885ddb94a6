// Reading a whole file and replacing one without risking the old file, with the system calls
// made to fail the way a read-only folder or a full disk makes them fail.
#include "logfile/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "logfile/temp_folder.h"

namespace {

using logfile::FileSystem;
using logfile::ReadWholeFile;
using logfile::ReplaceFile;
using testing_support::TempFolder;

// Fails one kind of call with the given error; the others are the real ones.
struct FaultyFileSystem : FileSystem {
  // While failing is None, calls go through to the real system. A test sets failing and error
  // before use, and error is a positive errno value that the overrides hand back negated, as this
  // interface reports failures in the return value.
  enum class Step { None, Create, Write, Sync, Close, Rename, Read } failing = Step::None;
  int error = 0;
  int Open(const std::string& path, int flags, mode_t mode) override {
    // Only opens that may create a file fail here. Opening an existing file without O_CREAT still
    // works, so a Create failure hits the new file and not a look at the old one.
    if (failing == Step::Create && (flags & O_CREAT)) return -error;
    return FileSystem::Open(path, flags, mode);
  }
  long Write(int fd, const char* data, size_t size) override {
    // A full disk takes part of the bytes, then refuses the rest.
    if (failing == Step::Write) {
      // The first write really stores half: of 100000 bytes passed at once, 50000 reach the file,
      // and the next call gets the error. The caller therefore has to go on after a short write
      // and clean up a half-filled file. The flag is not reset, so each case needs a fresh object.
      if (!wrotePart) {
        wrotePart = true;
        return FileSystem::Write(fd, data, size / 2);
      }
      return -error;
    }
    return FileSystem::Write(fd, data, size);
  }
  int Sync(int fd) override { return failing == Step::Sync ? -error : FileSystem::Sync(fd); }
  int Close(int fd) override {
    // The descriptor is really closed even when an error is reported, so a simulated failure leaks
    // nothing.
    int r = FileSystem::Close(fd);
    return failing == Step::Close ? -error : r;
  }
  int Rename(const std::string& from, const std::string& to) override {
    return failing == Step::Rename ? -error : FileSystem::Rename(from, to);
  }
  long Read(int fd, char* buffer, size_t size) override {
    return failing == Step::Read ? -error : FileSystem::Read(fd, buffer, size);
  }
  bool wrotePart = false;
};

TEST(ReadWholeFile, ReadsTheBytesOrSaysWhyNot) {
  TempFolder folder;
  // The explicit length of 7 keeps the zero byte and what follows it; without it the string would
  // stop after "b".
  const std::string file = folder.Write("log.cvn", std::string("a\r\nb\0c\xff", 7));
  FileSystem& real = logfile::RealFileSystem();
  std::string contents, reason;
  ASSERT_TRUE(ReadWholeFile(real, file, &contents, &reason)) << reason;
  EXPECT_EQ(contents, std::string("a\r\nb\0c\xff", 7));
  ASSERT_TRUE(ReadWholeFile(real, folder.Write("empty.cvn", ""), &contents, &reason));
  EXPECT_EQ(contents, "");

  // Nobody opens this pipe for writing, so a plain blocking open for reading would hang the test
  // instead of failing it.
  ASSERT_EQ(::mkfifo(folder.Path("pipe.cvn").c_str(), 0600), 0);
  const std::pair<std::string, std::string> failures[] = {
      {folder.Path("missing.cvn"), "The file does not exist."},
      {folder.Path(""), "That is a folder, not a file."},
      {folder.Path("pipe.cvn"), "That is not a file."},  // and does not wait for a writer
      {file + "/x.cvn", "A part of the path is not a folder."},
  };
  for (const auto& [path, why] : failures) {
    SCOPED_TRACE(path);
    // Set anew for each path, to show that a failed read leaves the caller's string as it was.
    contents = "kept";
    EXPECT_FALSE(ReadWholeFile(real, path, &contents, &reason));
    EXPECT_EQ(reason, why);
    EXPECT_EQ(contents, "kept");
  }

  // The open succeeds and the first read fails. EIO gives a different sentence here than in the
  // Sync case of ReplaceFile, so the reason depends on the operation as well as on the number.
  FaultyFileSystem faulty;
  faulty.failing = FaultyFileSystem::Step::Read;
  faulty.error = EIO;
  EXPECT_FALSE(ReadWholeFile(faulty, file, &contents, &reason));
  EXPECT_EQ(reason, "The disk could not be read.");
}

TEST(ReplaceFile, CreatesOrReplacesAndKeepsPermissions) {
  TempFolder folder;
  FileSystem& real = logfile::RealFileSystem();
  std::string reason;
  const std::string file = folder.Path("new.cvn");
  ASSERT_TRUE(ReplaceFile(real, file, "first", &reason)) << reason;
  EXPECT_EQ(folder.Read("new.cvn"), "first");

  // The usual umask of 022 would give a new file 0644 at most, so 0640 shows whether the mode was
  // carried over from the old file.
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  ASSERT_TRUE(ReplaceFile(real, file, "second, longer than the first", &reason)) << reason;
  EXPECT_EQ(folder.Read("new.cvn"), "second, longer than the first");
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  // st_mode also holds the file type; the mask leaves the permission, setuid, setgid and sticky
  // bits.
  EXPECT_EQ(status.st_mode & 07777, 0640u);

  // Through a symbolic link the file it names is replaced and the link stays.
  ASSERT_EQ(::symlink("new.cvn", folder.Path("link.cvn").c_str()), 0);
  ASSERT_TRUE(ReplaceFile(real, folder.Path("link.cvn"), "third", &reason)) << reason;
  EXPECT_EQ(folder.Read("new.cvn"), "third");
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("link.cvn")));
  // The full listing also shows that three replacements left no helper file behind.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"link.cvn", "new.cvn"}));
}

TEST(ReplaceFile, AFailureAtAnyStepKeepsTheOldFileAndLeavesNoOtherFile) {
  using Step = FaultyFileSystem::Step;
  struct Case {
    Step step;
    int error;
    const char* reason;
  };
  // The last row stands for errors without a sentence of their own, which show the number and the
  // system's text. The 18 and its wording are those of Linux.
  const Case cases[] = {
      {Step::Create, EACCES, "There is no right to write in that folder."},
      {Step::Create, EROFS, "The disk is read-only."},
      {Step::Write, ENOSPC, "The disk is full."},
      {Step::Write, EDQUOT, "The disk quota is used up."},
      {Step::Sync, EIO, "The disk could not be written."},
      {Step::Close, ENOSPC, "The disk is full."},
      {Step::Rename, EXDEV, "System error 18: Invalid cross-device link."},
  };
  // Far longer than the 9 old bytes, so even a partial write over the old file would show.
  const std::string big(100000, 'x');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    // Folder and file system are made inside the loop, because leftovers or a wrotePart already
    // set would spoil the next case.
    TempFolder folder;
    const std::string file = folder.Write("log.cvn", "old bytes");
    FaultyFileSystem faulty;
    faulty.failing = c.step;
    faulty.error = c.error;
    std::string reason;
    EXPECT_FALSE(ReplaceFile(faulty, file, big, &reason));
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(folder.Read("log.cvn"), "old bytes");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"log.cvn"});
  }
}

TEST(ReplaceFile, RealFailuresNameTheirReason) {
  TempFolder folder;
  FileSystem& real = logfile::RealFileSystem();
  std::string reason;
  // When writing, a missing path means the folder is missing; when reading, the same kind of path
  // is reported as a missing file.
  EXPECT_FALSE(ReplaceFile(real, folder.Path("no such folder/log.cvn"), "x", &reason));
  EXPECT_EQ(reason, "The folder does not exist.");
  EXPECT_FALSE(ReplaceFile(real, folder.Path(""), "x", &reason));
  EXPECT_EQ(reason, "That is a folder, not a file.");
  EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
