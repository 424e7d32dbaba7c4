// TrueType text in .LOGO documents through the controller: a face that is
// installed opens silently and saves back the same bytes; a face that is not
// is drawn in the engine's substitute after one message per face, and the
// file's face name survives the next save.
#include <gmock/gmock.h>


#include "editor/fonts/true_type_services.h"
#include "editor/model/mdl_tt_font.h"
#include "tests/editor/editing/controller_fixture.h"
#include "tests/platform/scratch_folder.h"

namespace quillet::test {
namespace {

using ::testing::IsEmpty;

// Runs the controller tests with TrueType services, and keeps those services so that each later
// controller is started with the same ones.
class TrueTypeDocumentTest : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    // The services must be filled in before StartController receives them. The controller made by
    // the base fixture is dropped first, since it was started without them.
    services_.trueType = MakeTrueTypeServices();
    controller_.reset();
    StartController(services_);
  }

  // A hatched TrueType text in `face`, added to the document.
  MdlTtFont& AddText(const std::u16string& face, std::u16string text, int32_t x) {
    auto object = std::make_unique<MdlTtFont>(&controller().modelSettings());
    ParamHatch hatch = object->hatchParam();
    hatch.flags = 1;
    object->restoreHatch(hatch);
    ParamFont param = object->fontParam();
    param.text = std::move(text);
    param.fontName = face;
    param.x = x;
    param.style = 1;
    EXPECT_EQ(object->setFontParam(param), ModelResult::Ok);
    // The reference is taken before ownership moves into the command. It is valid only while the
    // document keeps the object, so it must not be used after SaveAndReopen.
    MdlTtFont& added = *object;
    EXPECT_TRUE(controller().Execute(controller().factory().AddModel(std::move(object), controller().root(), -1)));
    return added;
  }

  // The document saved, then opened by a fresh controller.
  std::filesystem::path SaveAndReopen(const char* name) {
    const std::filesystem::path path = Scratch(name);
    EXPECT_TRUE(controller().SaveDocument(path, u"Faces"));
    // The old controller is destroyed before the file is read, so what the tests see afterwards
    // comes from the file and not from objects still in memory.
    controller_.reset();
    StartController(services_);
    controller().OpenDocument(path);
    return path;
  }

  MdlTtFont& TextAt(std::size_t index) {
    // A wrong index or another kind of object throws, so the test fails there instead of reading a
    // wrong type.
    return dynamic_cast<MdlTtFont&>(*controller().root().children()->at(index));
  }

  DocumentServices services_;
};

TEST_F(TrueTypeDocumentTest, InstalledFacesOpenSilentlyAndSaveTheSameBytes) {
  // The strokes are copied because the text object is destroyed with its controller in
  // SaveAndReopen. The test needs DejaVu Sans to be installed.
  const StrokeList before = AddText(u"DejaVu Sans", u"AVo", 0).markingStrokes();
  ASSERT_FALSE(before.empty());
  const std::filesystem::path path = SaveAndReopen("installed.LOGO");
  EXPECT_THAT(director().messages, IsEmpty());
  ASSERT_EQ(ObjectCount(), 1u);
  EXPECT_EQ(TextAt(0).markingStrokes(), before);
  const std::filesystem::path again = Scratch("again.LOGO");
  // The title is the same as in the first save, so it cannot cause a difference between the files.
  ASSERT_TRUE(controller().SaveDocument(again, u"Faces"));
  EXPECT_EQ(platform::testing::ReadFileBytes(again), platform::testing::ReadFileBytes(path));
}

TEST_F(TrueTypeDocumentTest, AMissingFaceIsReportedOnceAndItsNameIsKept) {
  AddText(u"No Such Face 7", u"Ab", -20000);
  // The same missing face in another case: the single message expected below shows that names are
  // compared without regard to case, and that the first spelling is the one reported.
  AddText(u"no such face 7", u"Cd", 0);
  AddText(u"DejaVu Sans", u"Ef", 20000);
  const std::filesystem::path path = SaveAndReopen("missing.LOGO");
  ASSERT_EQ(ObjectCount(), 3u);
  const MdlTtFont& missing = TextAt(0);
  // The substitute depends on the fonts of the machine, so the expected message is built from the
  // chosen family, which therefore must not be empty.
  ASSERT_FALSE(missing.chosenFamily().empty());
  EXPECT_FALSE(missing.markingStrokes().empty()) << "drawn in the substitute";
  EXPECT_EQ(missing.fontParam().fontName, u"No Such Face 7");
  const std::string expected = "Cannot find the font( No Such Face 7 ), \n use (" +
                               platform::Utf16ToUtf8(missing.chosenFamily()) + ") instead.";
  ASSERT_EQ(director().messages.size(), 1u);
  EXPECT_EQ(director().messages[0].text, expected);
  EXPECT_EQ(director().messages[0].kind, MessageKind::Information);

  const std::filesystem::path again = Scratch("again.LOGO");
  ASSERT_TRUE(controller().SaveDocument(again, u"Faces"));
  EXPECT_EQ(platform::testing::ReadFileBytes(again), platform::testing::ReadFileBytes(path)) << "the face names are saved as they were read";
}

TEST_F(TrueTypeDocumentTest, PastingAFileWithAMissingFaceReportsIt) {
  AddText(u"No Such Face 7", u"Ab", 0);
  const std::filesystem::path path = Scratch("paste.LOGO");
  ASSERT_TRUE(controller().SaveDocument(path, u"Paste"));
  // Emptying the document makes the count below cover the pasted object alone. Clearing the
  // messages drops those recorded so far, so the one left comes from the paste.
  controller().NewDocument();
  director().messages.clear();
  controller().PasteFromLogoFile(path);
  ASSERT_EQ(ObjectCount(), 1u);
  ASSERT_EQ(director().messages.size(), 1u);
  // Only the beginning is compared, because the rest names the substitute.
  EXPECT_THAT(director().messages[0].text, ::testing::StartsWith("Cannot find the font( No Such Face 7 )"));
}

}  // namespace
}  // namespace quillet::test
