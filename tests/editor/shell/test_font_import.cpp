// A font chosen in the preferences comes into the marker-font folder: a copy
// from another folder, nothing from the folder itself, a file of the same
// name replaced only after a Yes, and nothing written outside the folder.
#include "editor/shell/font_import.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tests/platform/scratch_folder.h"

namespace quillet {
namespace {

using platform::testing::ReadFileBytes;
using platform::testing::WriteFileBytes;

// Holds two sibling folders, the font folder and a place to import from, and counts how often the
// replace question was asked. The count matters as much as the result: a needless question is a
// failure too.
class FontImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fonts_ = scratch_.path() / "LogoFONT";
    elsewhere_ = scratch_.path() / "downloads";
    std::filesystem::create_directories(fonts_);
    std::filesystem::create_directories(elsewhere_);
  }
  // Imports `chosen`, answering the replace question with `answer`.
  FontImport Import(const std::filesystem::path& chosen, bool answer = true) {
    return ImportFontFile(chosen, fonts_, [this, answer] {
      ++questions_;
      return answer;
    });
  }

  platform::testing::ScratchFolder scratch_;
  std::filesystem::path fonts_;
  std::filesystem::path elsewhere_;
  // Each test gets a new fixture and so starts at 0; several imports within one test add up.
  int questions_ = 0;
};

TEST_F(FontImportTest, AFileFromAnotherFolderIsCopiedUnderItsName) {
  WriteFileBytes(elsewhere_ / "Serif.FON", "serif glyphs");
  const FontImport import = Import(elsewhere_ / "Serif.FON");
  EXPECT_EQ(import.result, FontImportResult::Copied);
  EXPECT_TRUE(import.usable());
  EXPECT_EQ(import.name, u"Serif.FON");
  EXPECT_EQ(ReadFileBytes(fonts_ / "Serif.FON"), "serif glyphs");
  // The name was free in the font folder, so there was nothing to ask.
  EXPECT_EQ(questions_, 0);
}

TEST_F(FontImportTest, AFileOfTheFontFolderStaysWithoutQuestion) {
  WriteFileBytes(fonts_ / "Sans.FON", "sans glyphs");
  // However the path spells the folder.
  const FontImport import = Import(fonts_ / ".." / "LogoFONT" / "Sans.FON");
  // The path passes through ".." and differs as text from the folder's own, so the result depends
  // on where it leads.
  EXPECT_EQ(import.result, FontImportResult::AlreadyInFolder);
  EXPECT_EQ(import.name, u"Sans.FON");
  // A file of this name does exist in the folder, but it is the chosen file itself, so there is
  // nothing to replace.
  EXPECT_EQ(questions_, 0);
  EXPECT_EQ(ReadFileBytes(fonts_ / "Sans.FON"), "sans glyphs");
}

TEST_F(FontImportTest, AFileOfThatNameIsReplacedOnlyAfterYes) {
  WriteFileBytes(elsewhere_ / "Sans.FON", "new glyphs");
  WriteFileBytes(fonts_ / "Sans.FON", "old glyphs");
  const FontImport kept = Import(elsewhere_ / "Sans.FON", false);
  EXPECT_EQ(kept.result, FontImportResult::Declined);
  // A refusal makes the import unusable even though a font of that name lies in the folder.
  EXPECT_FALSE(kept.usable());
  EXPECT_EQ(ReadFileBytes(fonts_ / "Sans.FON"), "old glyphs");
  const FontImport replaced = Import(elsewhere_ / "Sans.FON", true);
  EXPECT_EQ(replaced.result, FontImportResult::Copied);
  EXPECT_EQ(ReadFileBytes(fonts_ / "Sans.FON"), "new glyphs");
  // One question for each of the two imports; the earlier No is not remembered.
  EXPECT_EQ(questions_, 2);
}

// A link in the font folder must not carry the copy to the file it names.
TEST_F(FontImportTest, ALinkOfThatNameIsReplacedByTheFileItself) {
  WriteFileBytes(elsewhere_ / "outside.txt", "not a font");
  std::filesystem::create_symlink(elsewhere_ / "outside.txt", fonts_ / "Sans.FON");
  // The source lies in a third place, apart from both the link and its target, so each file's
  // bytes show where the copy went.
  WriteFileBytes(scratch_.path() / "Sans.FON", "sans glyphs");
  const FontImport import = Import(scratch_.path() / "Sans.FON");
  EXPECT_EQ(import.result, FontImportResult::Copied);
  // The link takes up the name and counts as a file to be replaced.
  EXPECT_EQ(questions_, 1);
  // Writing through the link would leave it in place and put the glyphs into outside.txt, so the
  // link, the new file and the old target are all checked.
  EXPECT_FALSE(std::filesystem::is_symlink(fonts_ / "Sans.FON"));
  EXPECT_EQ(ReadFileBytes(fonts_ / "Sans.FON"), "sans glyphs");
  EXPECT_EQ(ReadFileBytes(elsewhere_ / "outside.txt"), "not a font");
}

TEST_F(FontImportTest, PathsWithoutAFileNameAreRefused) {
  // The last part of these paths is empty for the first two, then ".." and ".", none of which can
  // name a file in the folder.
  for (const std::filesystem::path& chosen :
       {std::filesystem::path(), elsewhere_ / "", elsewhere_ / "..", elsewhere_ / "."}) {
    const FontImport import = Import(chosen);
    EXPECT_EQ(import.result, FontImportResult::InvalidName) << chosen;
    EXPECT_FALSE(import.usable());
  }
  EXPECT_TRUE(std::filesystem::is_empty(fonts_));
}

TEST_F(FontImportTest, UnreadableSourceAndUnwritableFolderLeaveTheSlotAsItWas) {
  const FontImport missing = Import(elsewhere_ / "absent.FON");
  EXPECT_EQ(missing.result, FontImportResult::CannotRead);
  EXPECT_FALSE(missing.usable());
  // A source that cannot be read must not leave an empty file behind.
  EXPECT_FALSE(std::filesystem::exists(fonts_ / "absent.FON"));

  WriteFileBytes(elsewhere_ / "Serif.FON", "serif glyphs");
  // Called directly because Import always aims at the font folder, and this target folder has to
  // be one that was never created.
  const FontImport noFolder = ImportFontFile(elsewhere_ / "Serif.FON", scratch_.path() / "none", [] { return true; });
  EXPECT_EQ(noFolder.result, FontImportResult::CannotWrite);
  EXPECT_FALSE(noFolder.failure.empty());
}

}  // namespace
}  // namespace quillet
