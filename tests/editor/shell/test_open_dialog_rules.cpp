// The file dialog's decisions: the extension a typed name gets before the
// dialog may close, and the paging of the font preview.
#include "editor/shell/open_dialog_rules.h"

#include <gtest/gtest.h>

#include "tests/platform/scratch_folder.h"

namespace quillet {
namespace {

// The open and save decisions return the text to append to a typed name: an empty string accepts
// the name as it stands, and nullopt means that no fitting file was found. Opening depends on what
// exists on disk, so those tests first create files in a scratch folder with Make and then ask
// about paths built by In. Saving looks at the name alone and needs no folder. The font page is
// laid out from a width and a height and then moved forward and back.
class OpenDialogRules : public ::testing::Test {
 protected:
  std::filesystem::path Make(const std::string& name) {
    const auto path = folder_.path() / name;
    platform::testing::WriteFileBytes(path, "x");
    return path;
  }
  std::filesystem::path In(const std::string& name) const { return folder_.path() / name; }

  platform::testing::ScratchFolder folder_;
};

// The upper-case suffix is tried literally, so "abc.vec" is not matched with "abc.VEC". This
// expectation needs a file system that tells case apart.
TEST_F(OpenDialogRules, TypedNameGetsTheWantedExtensionWhenThatFileExists) {
  Make("abc.VEC");
  EXPECT_EQ(OpenDialogAppendix(In("abc"), WantedLogoExtension(1)), ".VEC");
  EXPECT_EQ(OpenDialogAppendix(In("abc.vec"), WantedLogoExtension(1)), std::nullopt);
  EXPECT_EQ(OpenDialogAppendix(In("abc"), WantedLogoExtension(2)), std::nullopt);
}

TEST_F(OpenDialogRules, ExistingFileWithOtherExtensionLooksForTheWantedOne) {
  Make("abc.txt");
  EXPECT_EQ(OpenDialogAppendix(In("abc.txt"), ".VEC"), std::nullopt);
  // The extension is added to the whole typed name and does not replace ".txt".
  Make("abc.txt.VEC");
  EXPECT_EQ(OpenDialogAppendix(In("abc.txt"), ".VEC"), ".VEC");
}

TEST_F(OpenDialogRules, ExistingFileWithWantedExtensionIsTakenAsTyped) {
  Make("Logo.logo");
  EXPECT_EQ(OpenDialogAppendix(In("Logo.logo"), WantedLogoExtension(2)), "");
}

TEST_F(OpenDialogRules, FontDialogTakesAnyExistingFileOrAddsFon) {
  Make("JIS1.FON");
  Make("notes.txt");
  EXPECT_EQ(FontDialogAppendix(In("notes.txt")), "");
  EXPECT_EQ(FontDialogAppendix(In("JIS1")), ".FON");
  EXPECT_EQ(FontDialogAppendix(In("missing")), std::nullopt);
}

TEST(SaveDialogRules, WantedExtensionIsAddedUnlessPresentInAnyCase) {
  EXPECT_EQ(SaveDialogAppendix("/x/abc", WantedLogoExtension(2)), ".LOGO");
  EXPECT_EQ(SaveDialogAppendix("/x/abc.logo", WantedLogoExtension(2)), "");
  EXPECT_EQ(SaveDialogAppendix("/x/abc.VEC", WantedLogoExtension(2)), ".LOGO");
  EXPECT_EQ(SaveDialogAppendix("/x.d/abc", WantedLogoExtension(1)), ".VEC");
}

TEST(FontPageRules, SixtyCharactersPageForwardAndBack) {
  FontPage page = LayOutFontPage(165, 165);
  EXPECT_EQ(page.cellSize, 31);
  EXPECT_EQ(page.rows, 5);
  EXPECT_EQ(page.glyphsPerPage(), 25);
  const int count = 60;
  std::vector<int> firsts{page.firstGlyph};
  // A page holds 25 glyphs but moves on by 20, so one row of five stays in view. At 40 the page
  // reaches past glyph 60 and paging ends.
  while (page.CanPageForward(count)) {
    page.PageForward(count);
    firsts.push_back(page.firstGlyph);
  }
  EXPECT_EQ(firsts, (std::vector<int>{0, 20, 40}));
  page.PageBack();
  EXPECT_EQ(page.firstGlyph, 20);
  page.PageBack();
  EXPECT_EQ(page.firstGlyph, 0);
  EXPECT_FALSE(page.CanPageBack());
}

}  // namespace
}  // namespace quillet
