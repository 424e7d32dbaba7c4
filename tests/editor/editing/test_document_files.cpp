// Opening, saving and linked loading through the controller, on real files
// of the bundled environment and on generated damaged ones.
#include <gmock/gmock.h>

#include "editor/files/file_io.h"
#include "tests/convlib/vec_fixture.h"
#include "tests/editor/editing/controller_fixture.h"

namespace quillet::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Open and save run on real files, mostly in the scratch folder. Take and ExpectUnchanged enclose
// an open that should be refused, and LogoOfModel makes a file whose model differs from the
// current one.
class DocumentFilesTest : public ControllerTest {
 protected:
  // The document as the test left it, to compare after a refused open.
  struct Snapshot {
    std::size_t objects;
    std::filesystem::path path;
    // Catches a refused open that has already emptied the undo history.
    bool canUndo;
  };
  Snapshot Take() { return {ObjectCount(), controller().filePath(), controller().CanUndo()}; }
  void ExpectUnchanged(const Snapshot& before) {
    EXPECT_EQ(ObjectCount(), before.objects);
    EXPECT_EQ(controller().filePath(), before.path);
    EXPECT_EQ(controller().CanUndo(), before.canUndo);
  }

  // A .LOGO file written for another marker model.
  std::filesystem::path LogoOfModel(const std::u16string& model) {
    // The model is changed before the line is drawn, so that the line belongs to the document that
    // is saved.
    controller().ChangeModel(model);
    AddLine({{0, 0, 0}, {5000, 5000, 0}});
    const std::filesystem::path path = Scratch("other.LOGO");
    // EXPECT and not ASSERT, because ASSERT works only in functions that return void.
    EXPECT_TRUE(controller().SaveDocument(path, u"Other"));
    // Saving has cleared the modification, so the way back to KX-615 has no unsaved edit to ask
    // about. Tests start from here with an empty path.
    controller().ChangeModel(u"KX-615");
    director().messages.clear();
    return path;
  }
};

TEST_F(DocumentFilesTest, OpensTheBundledLogoWithItsNameAndTransferName) {
  controller().OpenDocument(Sample("sample.LOGO"));
  EXPECT_TRUE(director().messages.empty());
  EXPECT_EQ(ObjectCount(), 7u);
  EXPECT_EQ(controller().filePath(), Sample("sample.LOGO"));
  EXPECT_EQ(controller().logoName(), u"Sample logo");
  EXPECT_EQ(controller().transferComment(), u"Sample logo");
  // Derived from the name of the opened file with the extension exchanged: sample.LOGO gives
  // sample.VEC.
  EXPECT_EQ(controller().transferFileName(), u"sample.VEC");
  EXPECT_EQ(controller().fileKind(), FileKind::Logo);
  EXPECT_FALSE(controller().IsModified());
}

TEST_F(DocumentFilesTest, RefusedFilesLeaveTheDocumentAndShowTheirMessage) {
  // The cut and the newer file are both made from this valid one, so each differs from a readable
  // logo in a single respect.
  const std::string logo = platform::testing::ReadFileBytes(Sample("sample.LOGO"));
  platform::testing::WriteFileBytes(Scratch("cut.LOGO"), logo.substr(0, logo.size() / 2));
  std::string newer = logo;
  newer[2] = 6;  // the format version after the header's size
  platform::testing::WriteFileBytes(Scratch("newer.LOGO"), newer);
  platform::testing::WriteFileBytes(Scratch("foreign.LOGO"), "GIF89a this is a picture, not a logo");
  platform::testing::WriteFileBytes(Scratch("notes.txt"), "hello");
  // A well-formed file of two points, of which only the first 70 bytes are written.
  platform::testing::WriteFileBytes(Scratch("cut.VEC"),
                                    farrow::testing::VecBytes({{0, 0, 4}, {10, 10, 12}}).substr(0, 70));
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"cut.LOGO", "Fail to read file."},
      {"newer.LOGO", "Unsupported Logo file, please open with newer version"},
      {"foreign.LOGO", "Cannot read this file. This is not Logo file or unsupported machine type."},
      {"notes.txt", "Unsupported file"},
      {"cut.VEC", "Fail to read file."},
  };
  // Gives the refused opens something to lose: one object and an undo step.
  AddLine({{0, 0, 0}, {1000, 0, 0}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Taken anew for each file, so a case that does change the document does not make the
    // following ones fail as well.
    const Snapshot before = Take();
    director().messages.clear();
    controller().OpenDocument(Scratch(c.file));
    // The document is modified, yet the refusal is the only message: no save question comes with
    // it.
    ASSERT_EQ(director().messages.size(), 1u);
    EXPECT_EQ(director().messages[0].text, c.message);
    EXPECT_EQ(director().messages[0].kind, MessageKind::Error);
    ExpectUnchanged(before);
  }
}

TEST_F(DocumentFilesTest, LogoOfAnotherModelWalksTheThreeAnswers) {
  const std::filesystem::path other = LogoOfModel(u"KX-630");
  const std::string question = "This file is for KX-630. Do you want to change the machine?";

  // Cancel at the first question ends the open; the empty path shows that nothing was loaded.
  director().messageAnswers = {kResultCancel};
  controller().OpenDocument(other);
  EXPECT_THAT(director().MessageTexts(), ElementsAre(question));
  EXPECT_TRUE(controller().filePath().empty());

  director().messages.clear();
  // No to changing the machine does not end the open but leads to the second question; No there
  // does end it.
  director().messageAnswers = {kResultNo, kResultNo};
  controller().OpenDocument(other);
  EXPECT_THAT(director().MessageTexts(),
              ElementsAre(question, "Model name is mismatched. Do you want to continue?"));
  EXPECT_TRUE(controller().filePath().empty());

  director().messages.clear();
  // No and then Yes opens the file while the machine stays KX-615.
  director().messageAnswers = {kResultNo, kResultYes};
  controller().OpenDocument(other);
  EXPECT_EQ(controller().filePath(), other);
  EXPECT_EQ(director().currentModel, "KX-615");

  director().messages.clear();
  // Returns to an empty document without a path, so the last answer is tested from the same start
  // as the first.
  controller().NewDocument();
  // Yes changes the machine and opens the file. Nothing is unsaved here, so the model question
  // stays the only one.
  director().messageAnswers = {kResultYes};
  controller().OpenDocument(other);
  EXPECT_THAT(director().MessageTexts(), ElementsAre(question));
  EXPECT_EQ(controller().filePath(), other);
  EXPECT_EQ(director().currentModel, "KX-630");
  // The one object is the line that LogoOfModel drew.
  EXPECT_EQ(ObjectCount(), 1u);
}

TEST_F(DocumentFilesTest, ModelChangeOfAnOpenAsksTheSaveQuestionWhenModified) {
  const std::filesystem::path other = LogoOfModel(u"KX-630");
  // The unsaved edit makes the model change ask its own question, which the test above does not
  // reach.
  AddLine({{0, 0, 0}, {1000, 0, 0}});
  const Snapshot before = Take();
  // Yes to the model, Cancel to saving the changes: the model change is
  // abandoned and so is the open, which would drop the unsaved changes.
  director().messageAnswers = {kResultYes, kResultCancel};
  controller().OpenDocument(other);
  ASSERT_EQ(director().messages.size(), 2u);
  EXPECT_EQ(director().messages[1].text, "Change to KX-630. \nDo you want to save the changes?");
  EXPECT_EQ(director().currentModel, "KX-615");
  ExpectUnchanged(before);

  // No to saving: the model changes and the file opens.
  director().messageAnswers = {kResultYes, kResultNo};
  controller().OpenDocument(other);
  EXPECT_EQ(director().currentModel, "KX-630");
  EXPECT_EQ(controller().filePath(), other);
}

TEST_F(DocumentFilesTest, VecBeyondTheFieldIsScaledAfterTheQuestion) {
  // KX-615: 55000 counts across 110 mm, so the field is ±27500 counts.
  const std::filesystem::path wide = Scratch("wide.VEC");
  platform::testing::WriteFileBytes(
      wide, farrow::testing::VecBytes({{0, 0, 4}, {22000, 0, 8}, {30250, -11000, 12}}));

  // Only x = 30250 lies outside ±27500, and one such coordinate is enough for the question. No
  // leaves the document empty.
  director().messageAnswers = {kResultNo};
  controller().OpenDocument(wide);
  EXPECT_THAT(director().MessageTexts(),
              ElementsAre("Some points are out of area. Do you want to continue with changing scale?"));
  EXPECT_EQ(ObjectCount(), 0u);

  director().messageAnswers = {kResultYes};
  controller().OpenDocument(wide);
  ASSERT_EQ(ObjectCount(), 1u);
  const Line& stroke = controller().root().children()->front()->sourceStrokes().front();
  // Scaled by 27500 / 30250 (1 / 1.1), at 2 µm per count: the farthest point lands
  // on the field's edge.
  ASSERT_EQ(stroke.size(), 3u);
  EXPECT_NEAR(stroke[2].x, 55000, 2);
  // -11000 / 1.1 = -10000 counts, which is -20000 at 2 µm each. This y was inside the field and is
  // scaled all the same, so the shape keeps its proportions. The tolerance of 2 is one count.
  EXPECT_NEAR(stroke[2].y, -20000, 2);
  // 22000 / 1.1 = 20000 counts, which is 40000 at 2 µm each.
  EXPECT_NEAR(stroke[1].x, 40000, 2);
}

TEST_F(DocumentFilesTest, SavingWritesTheFileAndClearsTheModification) {
  AddLine({{0, 0, 0}, {2000, 4000, 0}});
  ASSERT_TRUE(controller().IsModified());
  const std::filesystem::path path = Scratch("saved.LOGO");
  ASSERT_TRUE(controller().SaveDocument(path, u"My logo"));
  EXPECT_FALSE(controller().IsModified());
  // Undo and Redo are both off after a save, so the commands before it can no longer be taken
  // back.
  EXPECT_FALSE(director().State("Undo"));
  EXPECT_FALSE(director().State("Redo"));
  EXPECT_EQ(controller().transferFileName(), u"saved.VEC");
  EXPECT_EQ(controller().transferComment(), u"My logo");

  // Empties the document first, so that the name and the line below can only come from the file.
  controller().NewDocument();
  controller().OpenDocument(path);
  EXPECT_EQ(controller().logoName(), u"My logo");
  ASSERT_EQ(ObjectCount(), 1u);
  // The coordinates have to come back exactly, with no tolerance for rounding.
  EXPECT_EQ(controller().root().children()->front()->sourceStrokes().front(),
            (Line{{0, 0, 0}, {2000, 4000, 0}}));
}

TEST_F(DocumentFilesTest, SaveFailuresKeepTheDocumentModified) {
  AddLine({{0, 0, 0}, {2000, 4000, 0}});
  // The parent folder does not exist and saving does not create it, so the write fails.
  EXPECT_FALSE(controller().SaveDocument(Scratch("missing-folder") / "x.LOGO", u"x"));
  EXPECT_THAT(director().MessageTexts(), ElementsAre("File save error"));
  EXPECT_TRUE(controller().IsModified());
  // The path that failed is not taken over as the document's path.
  EXPECT_TRUE(controller().filePath().empty());
}

TEST_F(DocumentFilesTest, LinkedLoadTakesTheTransferNamesButNoPath) {
  controller().EnterMode(true, u"KX-615");
  controller().LoadLinkedFile(Sample("sample.VEC"));
  EXPECT_GT(ObjectCount(), 0u);
  // A linked file lends the document its transfer name and comment but not its path, unlike
  // OpenDocument, which sets the path as well.
  EXPECT_TRUE(controller().filePath().empty());
  EXPECT_EQ(controller().transferFileName(), u"sample.VEC");
  EXPECT_EQ(controller().transferComment(), u"Sample logo");
  EXPECT_EQ(controller().fileKind(), FileKind::Vec);

  platform::testing::WriteFileBytes(Scratch("bad.VEC"), "short");
  // A failed linked load leaves an empty document, whereas a refused OpenDocument keeps the old
  // one.
  controller().LoadLinkedFile(Scratch("bad.VEC"));
  EXPECT_THAT(director().MessageTexts(), ElementsAre("File read error"));
  EXPECT_EQ(ObjectCount(), 0u);
}

}  // namespace
}  // namespace quillet::test
