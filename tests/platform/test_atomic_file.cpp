/*
 * Checks saving a file through a temporary neighbour that is renamed over the target, and reading
 * a whole file up to a size limit. The tests that touch the disk work in a fresh scratch folder
 * and compare the returned status with what is really there: the contents, the file type and the
 * number of entries, which betrays a forgotten temporary file. Links, pipes and devices are real
 * ones. Disk errors are provoked through the table of system calls that WriteFileAtomicallyWith
 * accepts, in which one entry at a time is replaced by a function that fails.
 */
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <fstream>

#include "platform/atomic_file_calls.h"
#include "tests/platform/scratch_folder.h"

namespace platform {
namespace {

// Counts the direct entries of any kind, not just regular files, and does not descend: a folder
// with contents counts as one. The empty braces are the end iterator.
std::size_t FileCount(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(WriteFileAtomically, ReplacesTheTargetAndLeavesNoTemporaryFile) {
  testing::ScratchFolder folder;
  const auto target = folder.path() / "logo.VEC";
  std::ofstream(target) << "old contents";
  // The length 9 covers three letters, the zero byte and five letters. Without it the string would
  // stop at "new", and the test would not show that zero bytes survive.
  ASSERT_EQ(WriteFileAtomically(target, std::string("new\0bytes", 9)), WriteFileResult::Ok);
  EXPECT_EQ(testing::ReadFileBytes(target), std::string("new\0bytes", 9));
  EXPECT_EQ(FileCount(folder.path()), 1u);
}

TEST(WriteFileAtomically, UsesTheNamedTemporaryFileAndReplacesALeftover) {
  testing::ScratchFolder folder;
  const auto target = folder.path() / "logo.LOGO";
  std::ofstream(folder.path() / "logo.LOGO__") << "leftover of a crashed save";
  // The third argument is appended to the whole file name, extension included: "logo.LOGO" gives
  // "logo.LOGO__", the very name of the leftover above.
  ASSERT_EQ(WriteFileAtomically(target, "data", "__"), WriteFileResult::Ok);
  EXPECT_EQ(testing::ReadFileBytes(target), "data");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "logo.LOGO__"));
}

// A rename needs write permission on the folder, not on the file it replaces, so it would succeed
// over this target. The protection holds only because the save looks at the target's permissions
// itself.
TEST(WriteFileAtomically, RefusesAWriteProtectedTargetAndKeepsIt) {
  testing::ScratchFolder folder;
  const auto target = folder.path() / "logo.VEC";
  std::ofstream(target) << "old";
  std::filesystem::permissions(target,
                               std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  EXPECT_EQ(WriteFileAtomically(target, "new", "__"), WriteFileResult::ReadOnlyTarget);
  EXPECT_EQ(testing::ReadFileBytes(target), "old");
  EXPECT_EQ(FileCount(folder.path()), 1u);
}

TEST(WriteFileAtomically, ReportsAFolderThatCannotHoldTheFile) {
  testing::ScratchFolder folder;
  EXPECT_EQ(WriteFileAtomically(folder.path() / "missing" / "x.ini", "data"), WriteFileResult::CannotCreate);
}

// A rename would put a regular file in place of a pipe, and opening a pipe for writing can block
// until a reader appears. The type therefore has to be checked before either happens. The device
// is reached through a link, so the check must look at what the link leads to.
TEST(WriteFileAtomically, WhatIsNoRegularFileIsRefusedAndLeftAsItIs) {
  testing::ScratchFolder folder;
  const auto dir = folder.path() / "dir";
  const auto pipe = folder.path() / "pipe";
  const auto device = folder.path() / "device";  // a link to a character device
  std::filesystem::create_directory(dir);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/null", device);
  for (const auto& target : {dir, pipe, device}) {
    SCOPED_TRACE(target.filename().string());
    EXPECT_EQ(WriteFileAtomically(target, "data"), WriteFileResult::NotAFile);
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_TRUE(std::filesystem::is_symlink(device));
  // The folder, the pipe and the link are the three entries, so no refused save left a temporary
  // file.
  EXPECT_EQ(FileCount(folder.path()), 3u);
}

// A rename onto the link's own path would replace the link by a regular file and leave the real
// file old. The save must therefore resolve the link first and replace the file it leads to.
TEST(WriteFileAtomically, ALinkStaysALinkAndItsFileIsWritten) {
  testing::ScratchFolder folder;
  std::filesystem::create_directory(folder.path() / "real");
  const auto file = folder.path() / "real" / "logo.VEC";
  const auto link = folder.path() / "logo.VEC";
  std::ofstream(file) << "old";
  // A relative link target counts from the folder that holds the link, not from the current
  // directory of the process.
  std::filesystem::create_symlink("real/logo.VEC", link);
  ASSERT_EQ(WriteFileAtomically(link, "new"), WriteFileResult::Ok);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(testing::ReadFileBytes(file), "new");
  // The folder of the real file must be free of temporaries too.
  EXPECT_EQ(FileCount(folder.path() / "real"), 1u);
  // A link to nothing yet: the file it names is made.
  std::filesystem::create_symlink("real/later.VEC", folder.path() / "later.VEC");
  ASSERT_EQ(WriteFileAtomically(folder.path() / "later.VEC", "made"), WriteFileResult::Ok);
  EXPECT_EQ(testing::ReadFileBytes(folder.path() / "real" / "later.VEC"), "made");
  // A loop of links is refused.
  std::filesystem::create_symlink("b", folder.path() / "a");
  // "a" leads to "b" and "b" back to "a", so resolving never reaches a file.
  std::filesystem::create_symlink("a", folder.path() / "b");
  EXPECT_EQ(WriteFileAtomically(folder.path() / "a", "x"), WriteFileResult::CannotReplace);
}

// The rename installs a newly created file, which would bring its own default permissions. The old
// file's 0600 must be carried over, or a private file would become readable by others after a
// save.
TEST(WriteFileAtomically, TheReplacedFileKeepsItsPermissions) {
  testing::ScratchFolder folder;
  const auto target = folder.path() / "secret.ini";
  std::ofstream(target) << "old";
  std::filesystem::permissions(target,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ASSERT_EQ(WriteFileAtomically(target, "new"), WriteFileResult::Ok);
  EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // A new file is readable by all, as before.
  ASSERT_EQ(WriteFileAtomically(folder.path() / "new.ini", "x"), WriteFileResult::Ok);
  EXPECT_EQ(std::filesystem::status(folder.path() / "new.ini").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read | std::filesystem::perms::others_read);
}

// Without a suffix argument the temporary file is the target's name plus ".part". Because the name
// is fixed, the next save meets the leftover and clears it; random names would pile up with every
// killed save.
TEST(WriteFileAtomically, KilledSavesLeaveOneTemporaryNameNotAPile) {
  testing::ScratchFolder folder;
  const auto target = folder.path() / "out.VEC";
  // What a save killed after creating its temporary file leaves behind.
  std::ofstream(folder.path() / "out.VEC.part") << "half";
  ASSERT_EQ(WriteFileAtomically(target, "whole"), WriteFileResult::Ok);
  EXPECT_EQ(testing::ReadFileBytes(target), "whole");
  EXPECT_EQ(FileCount(folder.path()), 1u);
  // A link planted at the temporary name is removed, never followed.
  std::ofstream(folder.path() / "victim") << "keep";
  std::filesystem::create_symlink("victim", folder.path() / "out.VEC.part");
  // Opening the temporary name through the link would overwrite "victim", so the link itself has
  // to go first.
  EXPECT_EQ(WriteFileAtomically(target, "again"), WriteFileResult::Ok);
  EXPECT_EQ(testing::ReadFileBytes(target), "again");
  EXPECT_EQ(testing::ReadFileBytes(folder.path() / "victim"), "keep");
  // symlink_status looks at the link itself; a plain exists on the path would follow it and miss a
  // dangling one.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.path() / "out.VEC.part")));
  // What cannot be removed stops the save before anything is written.
  std::filesystem::create_directories(folder.path() / "out.VEC.part" / "inside");
  // A folder with something in it cannot be removed like a single file, so the temporary name
  // stays taken and the target keeps its last contents.
  EXPECT_EQ(WriteFileAtomically(target, "third"), WriteFileResult::StaleTemporary);
  EXPECT_EQ(testing::ReadFileBytes(target), "again");
}

// Fails the way write does on a full disk, with -1 and the reason in errno.
ssize_t FailingWrite(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}

// Serves both the file flush and the folder flush, as both entries take a descriptor and return an
// int.
int FailingSync(int) {
  errno = EIO;
  return -1;
}

// EXDEV is what rename reports when the two paths lie on different file systems.
int FailingRename(const char*, const char*) {
  errno = EXDEV;
  return -1;
}

// The cases follow the order of a save: write, flush the file, rename, flush the folder. A failure
// up to and including the rename must leave "old" in the target; after it the new contents are
// already visible, so only NotFlushed can be reported.
TEST(WriteFileAtomically, EachFailingStepReportsItselfAndLeavesNoTemporary) {
  const AtomicFileCalls& system = SystemAtomicFileCalls();
  const struct {
    const char* step;
    AtomicFileCalls calls;
    WriteFileResult result;
    const char* target;  // its contents afterwards
  } cases[] = {
      {"write",
       {FailingWrite, system.syncFile, system.rename, system.syncFolder},
       WriteFileResult::CannotCreate,
       "old"},
      {"file flush",
       {system.write, FailingSync, system.rename, system.syncFolder},
       WriteFileResult::CannotCreate,
       "old"},
      {"rename",
       {system.write, system.syncFile, FailingRename, system.syncFolder},
       WriteFileResult::CannotReplace,
       "old"},
      // The new file is in place, but a crash could still lose the rename.
      {"folder flush",
       {system.write, system.syncFile, system.rename, FailingSync},
       WriteFileResult::NotFlushed,
       "new"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    // A fresh folder for each case keeps one case's leftovers from affecting the count in the
    // next.
    testing::ScratchFolder folder;
    const auto target = folder.path() / "logo.VEC";
    std::ofstream(target) << "old";
    EXPECT_EQ(WriteFileAtomicallyWith(c.calls, target, "new", "__"), c.result);
    EXPECT_EQ(testing::ReadFileBytes(target), c.target);
    EXPECT_EQ(FileCount(folder.path()), 1u);
  }
}

TEST(WriteFileResultText, EveryFailureHasItsReasonForTheLog) {
  // The failures are listed by hand, so a new enumerator is checked only once it is added here.
  for (const WriteFileResult failure :
       {WriteFileResult::ReadOnlyTarget, WriteFileResult::CannotCreate, WriteFileResult::CannotReplace,
        WriteFileResult::NotAFile, WriteFileResult::NotFlushed, WriteFileResult::StaleTemporary}) {
    EXPECT_FALSE(WriteFileResultText(failure).empty()) << static_cast<int>(failure);
  }
  EXPECT_TRUE(WriteFileResultText(WriteFileResult::Ok).empty());
}

TEST(ReadWholeFile, RefusesMissingFoldersAndOversizedFiles) {
  testing::ScratchFolder folder;
  const auto file = folder.path() / "f";
  std::ofstream(file) << "12345";
  EXPECT_EQ(ReadWholeFile(file, 5), "12345");
  // The limit is inclusive: five bytes fit into 5, and with 4 the result is nothing at all rather
  // than a truncated "1234".
  EXPECT_EQ(ReadWholeFile(file, 4), std::nullopt);
  // A folder can be opened for reading on POSIX systems, so a successful open is not proof of a
  // file.
  EXPECT_EQ(ReadWholeFile(folder.path(), 100), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder.path() / "none", 100), std::nullopt);
}

TEST(ReadWholeFile, WhatIsNoRegularFileGivesNothingAtOnce) {
  testing::ScratchFolder folder;
  const auto pipe = folder.path() / "pipe.LOGO";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Without a writer, a blocking open of the pipe would never return.
  EXPECT_EQ(ReadWholeFile(pipe, 100), std::nullopt);
  // This device never reaches an end and has no useful size to compare with the limit, so it must
  // be refused by its type.
  EXPECT_EQ(ReadWholeFile("/dev/zero", 1 << 20), std::nullopt);
  // Through a link, a regular file is read as usual.
  std::ofstream(folder.path() / "f") << "abc";
  std::filesystem::create_symlink("f", folder.path() / "link");
  EXPECT_EQ(ReadWholeFile(folder.path() / "link", 10), "abc");
}

}  // namespace
}  // namespace platform
