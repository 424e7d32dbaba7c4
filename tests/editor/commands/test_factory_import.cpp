// Importing a vector file into the document.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/commands/command_codes.h"
#include "editor/files/file_io.h"
#include "tests/editor/commands/command_fixture.h"
#include "tests/platform/scratch_folder.h"

namespace quillet {
namespace {

using testing::CommandTest;
using ::testing::ElementsAre;
using testing::Stroke;

// The default model's grid has 2 µm per count.
class ImportTest : public CommandTest {
 protected:
  // The title stored in the file matters: the import names the new group after it and not after
  // the file name.
  std::filesystem::path Write(const std::string& name, const MdlGroup& content, std::u16string title) {
    TFileInfo info;
    info.path = folder.path() / name;
    info.title = std::move(title);
    TFileIo io(&settings);
    // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used in
    // a function that returns a path.
    EXPECT_EQ(io.write(info, content), FileResult::Done);
    return info.path;
  }

  // A .VEC file holding one line from grid (0, 0) to (1000, 2000).
  std::filesystem::path LineFile() {
    MdlGroup content(&settings);
    // Strokes are given in µm, so at 2 µm per count the end (2000, 4000) is grid point (1000,
    // 2000) in the file.
    content.addChild(testing::MakeLine(settings, Stroke({{0, 0, 0}, {2000, 4000, 0}})));
    return Write("line.vec", content, u"logo");
  }

  platform::testing::ScratchFolder folder;
};

TEST_F(ImportTest, AVecFileBecomesAGroupNamedAfterItsTitle) {
  // An object that is already there, so that the imported group can be seen to go to the end.
  Named(root, u"existing");
  const std::string before = Document();
  std::unique_ptr<Command> command = Succeeded(factory.ImportVecFile(LineFile(), root));
  ASSERT_EQ(root.children()->size(), 2u);
  auto* group = dynamic_cast<MdlGroup*>(root.children()->back().get());
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->name(), u"logo");
  EXPECT_THAT(factory.resultObjects(), ElementsAre(group));
  ASSERT_EQ(group->children()->size(), 1u);
  // The even µm values survive the trip through the grid exactly: 4000 / 2 = 2000 counts, and 2000
  // * 2 = 4000 again.
  EXPECT_THAT(static_cast<MdlLines&>(*group->children()->front()).stroke(),
              ElementsAre(VecPoint{0, 0, 0}, VecPoint{2000, 4000, 0}));
  ExpectUndoRedo(*command, before, Document());
}

TEST_F(ImportTest, InAFontGlyphTheDataAreFittedIntoTheGlyphCell) {
  // The mode has to be set before the import, as the fitting is part of it.
  factory.SetFontGlyphMode(true);
  std::unique_ptr<Command> command = Succeeded(factory.ImportVecFile(LineFile(), root));
  auto& group = static_cast<MdlGroup&>(*root.children()->front());
  const Line& stroke = static_cast<MdlLines&>(*group.children()->front()).stroke();
  // e = 2000 counts, scale 818 / 2000, offsets (1250 - 500, 1500 - 1000):
  // x = (0 + 750)·0.409, (1000 + 750)·0.409; y = (0 + 500)·0.409, (2000 + 500)·0.409.
  ASSERT_EQ(stroke.size(), 2u);
  // 750 * 0.409 = 306.75 and 1750 * 0.409 = 715.75, so both x values have one clear rounded result
  // and can be compared exactly.
  EXPECT_EQ(stroke[0].x, 307);
  EXPECT_EQ(stroke[1].x, 716);
  // Both y values fall on a half, 204.5 and 1022.5. The tolerance accepts rounding either way.
  EXPECT_NEAR(stroke[0].y, 204.5, 0.5);
  EXPECT_NEAR(stroke[1].y, 1022.5, 0.5);
}

TEST_F(ImportTest, AFileWithoutStrokesReports196) {
  // The file itself is written without error, so the code comes from its lack of content. That
  // keeps 196 apart from 197 for a file that cannot be read.
  const std::filesystem::path empty = Write("empty.vec", MdlGroup(&settings), u"nothing");
  EXPECT_EQ(factory.ImportVecFile(empty, root).code(), kCodeEmptyVecFile);
  EXPECT_TRUE(root.children()->empty());
}

TEST_F(ImportTest, AFileThatCannotBeReadReports197) {
  EXPECT_EQ(factory.ImportVecFile(folder.path() / "missing.vec", root).code(), kCodeImportFailed);
  // Neither path has been written to the folder. The second one also has an extension that is not
  // used for drawings here.
  EXPECT_EQ(factory.ImportVecFile(folder.path() / "picture.bmp", root).code(), kCodeImportFailed);
  EXPECT_TRUE(root.children()->empty());
}

TEST_F(ImportTest, ALogoFileKeepsItsObjects) {
  MdlGroup content(&settings);
  auto rect = std::make_unique<MdlRect>(&settings);
  rect->setRectParam(ParamRect{100, 200, 300, 400, 0});
  content.addChild(std::move(rect));
  // The same helper with another extension. The object written is a rectangle, not strokes, and
  // has to come back as one.
  const std::filesystem::path path = Write("shape.logo", content, u"shapes");
  std::unique_ptr<Command> command = Succeeded(factory.ImportVecFile(path, root));
  auto& group = static_cast<MdlGroup&>(*root.children()->front());
  EXPECT_EQ(group.name(), u"shapes");
  ASSERT_EQ(group.children()->size(), 1u);
  // The reference form of dynamic_cast throws if the rectangle was turned into lines, and the test
  // then fails. The values also show that nothing was scaled.
  EXPECT_EQ(dynamic_cast<MdlRect&>(*group.children()->front()).rectParam(),
            (ParamRect{100, 200, 300, 400, 0}));
}

}  // namespace
}  // namespace quillet
