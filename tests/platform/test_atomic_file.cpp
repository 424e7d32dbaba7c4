#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/platform/scratch_folder.h"

namespace platform {
namespace {

std::size_t FileCount(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(WriteFileAtomically, ReplacesTheTargetAndLeavesNoTemporaryFile) {
  testing::ScratchFolder folder;
  const auto target = folder.path() / "logo.VEC";
  std::ofstream(target) << "old contents";
  ASSERT_EQ(WriteFileAtomically(target, std::string("new\0bytes", 9)), WriteFileResult::Ok);
  EXPECT_EQ(testing::ReadFileBytes(target), std::string("new\0bytes", 9));
  EXPECT_EQ(FileCount(folder.path()), 1u);
}

TEST(WriteFileAtomically, UsesTheNamedTemporaryFileAndReplacesALeftover) {
  testing::ScratchFolder folder;
  const auto target = folder.path() / "logo.LOGO";
  std::ofstream(folder.path() / "logo.LOGO__") << "leftover of a crashed save";
  ASSERT_EQ(WriteFileAtomically(target, "data", "__"), WriteFileResult::Ok);
  EXPECT_EQ(testing::ReadFileBytes(target), "data");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "logo.LOGO__"));
}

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
  // A folder in the target's place cannot be replaced by a file.
  std::filesystem::create_directory(folder.path() / "dir");
  EXPECT_EQ(WriteFileAtomically(folder.path() / "dir", "data"), WriteFileResult::CannotReplace);
  EXPECT_EQ(FileCount(folder.path()), 1u);
}

TEST(ReadWholeFile, RefusesMissingFoldersAndOversizedFiles) {
  testing::ScratchFolder folder;
  const auto file = folder.path() / "f";
  std::ofstream(file) << "12345";
  EXPECT_EQ(ReadWholeFile(file, 5), "12345");
  EXPECT_EQ(ReadWholeFile(file, 4), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder.path(), 100), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder.path() / "none", 100), std::nullopt);
}

}  // namespace
}  // namespace platform
