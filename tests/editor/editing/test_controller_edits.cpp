// Edits through the controller: the command states a selection gives, the
// execute protocol with its failure reports, queued text changes, and the
// optimisation and paste-from-file flows.
#include <gmock/gmock.h>

#include "editor/geometry/bold/bold_maker_generator.h"
#include "editor/model/mdl_font.h"
#include "tests/editor/editing/controller_fixture.h"

namespace quillet::test {
namespace {

using ::testing::ElementsAre;

// The helpers create objects through the factory and Execute, so each creation is an undoable
// command, which the tests count on when they call Undo. BoldControllerTest builds on the same
// helpers.
class ControllerEditsTest : public ControllerTest {
 protected:
  // The points are cleared first so that the rectangle is made from just these two corners. The
  // new object is the last child of the root; the root owns it, and the pointer is good only while
  // the object stays in the tree.
  Model* AddRect() {
    controller().factory().ClearPoints();
    controller().factory().AddPoint({-1000, -1000, 0});
    controller().factory().AddPoint({1000, 2000, 0});
    EXPECT_TRUE(controller().Execute(controller().factory().CreateRect(controller().root())));
    return controller().root().children()->back().get();
  }
  // Gives null if the last child is not an MdlFont, so callers check the pointer before they use
  // it.
  MdlFont* AddText() {
    controller().factory().ClearPoints();
    controller().factory().AddPoint({0, 0, 0});
    EXPECT_TRUE(controller().Execute(controller().factory().CreateKxFont(controller().root())));
    return dynamic_cast<MdlFont*>(controller().root().children()->back().get());
  }
  // Starts from the text's present parameters and replaces the content only, so a later change
  // differs from the object in nothing but its text.
  ParamFont TextParam(MdlFont& text, std::u16string content) {
    ParamFont param = text.fontParam();
    param.text = std::move(content);
    return param;
  }
};

TEST_F(ControllerEditsTest, SelectionDecidesTheCommandStates) {
  Model* first = AddLine({{0, 0, 0}, {1000, 0, 0}});
  Model* second = AddLine({{0, 500, 0}, {1000, 500, 0}});

  // With two objects selected, grouping and centring are offered, while rotation, scaling and
  // mirroring are off.
  controller().SetSelection({first, second});
  EXPECT_EQ(director().statusText, "Select Tool : Objects are selected.");
  EXPECT_TRUE(director().State("Centring"));
  EXPECT_FALSE(director().State("Rotation"));
  EXPECT_FALSE(director().State("Scaling"));
  EXPECT_FALSE(director().State("Mirror"));
  EXPECT_TRUE(director().State("Group"));
  EXPECT_TRUE(director().State("Cut"));

  // A single polyline turns rotation on and adds the point commands, while Group goes off because
  // one object is not enough for it.
  controller().SetSelection({first});
  EXPECT_EQ(director().statusText, "Select Tool : Line Object is selected, Point is selectable.");
  EXPECT_TRUE(director().State("Rotation"));
  EXPECT_TRUE(director().State("AddPoint"));
  EXPECT_TRUE(director().State("Trim"));
  EXPECT_FALSE(director().State("Group"));
  // The second argument picks a point of the line by its index; the status text then speaks of the
  // point and no longer of the object.
  controller().SetSelection({first}, 1);
  EXPECT_EQ(director().statusText, "Select Tool : Point is selected.");
  EXPECT_EQ(controller().selectedPointIndex(), 1);

  // An empty selection must also drop the point index, which is still 1 from the step before; -1
  // means no point.
  controller().SetSelection({});
  EXPECT_FALSE(director().State("Cut"));
  EXPECT_FALSE(director().State("Layout"));
  EXPECT_FALSE(director().State("AddPoint"));
  EXPECT_EQ(controller().selectedPointIndex(), -1);

  // A rectangle is neither a polyline nor a group, so both AddPoint and Ungroup stay off for it.
  Model* rect = AddRect();
  controller().SetSelection({rect});
  EXPECT_EQ(director().statusText, "Select Tool : Object is selected.");
  EXPECT_FALSE(director().State("AddPoint"));
  EXPECT_FALSE(director().State("Ungroup"));
}

TEST_F(ControllerEditsTest, GroupSelectsTheNewGroupAndUngroupRestoresTheOrder) {
  Model* a = AddLine({{0, 0, 0}, {1000, 0, 0}});
  AddLine({{0, 100, 0}, {1000, 100, 0}});
  Model* c = AddLine({{0, 200, 0}, {1000, 200, 0}});
  // The selection runs against the document order on purpose: c comes before a, though a is the
  // first child of the root.
  controller().SetSelection({c, a});
  controller().Group();
  // Three lines become two objects: the group and the line that was not selected.
  ASSERT_EQ(ObjectCount(), 2u);
  ASSERT_EQ(controller().selection().size(), 1u);
  Model* group = controller().selection().front();
  // The group stands first in the root, where a was, but its own first member is c, so the members
  // follow the order of selection.
  EXPECT_EQ(controller().root().children()->front().get(), group);
  EXPECT_EQ(group->children()->front().get(), c);
  EXPECT_TRUE(director().State("Ungroup"));

  // The two members return beside the remaining line, which makes three objects, and the selection
  // is empty afterwards.
  controller().Ungroup();
  EXPECT_EQ(ObjectCount(), 3u);
  EXPECT_TRUE(controller().selection().empty());
  // The first undo takes back the ungrouping, the second the grouping. The pointers are compared,
  // so the original objects themselves must return to places 0 and 2.
  controller().Undo();
  controller().Undo();
  EXPECT_EQ(controller().root().children()->at(0).get(), a);
  EXPECT_EQ(controller().root().children()->at(2).get(), c);
}

TEST_F(ControllerEditsTest, FailedCommandShowsItsTextWithTheCodeAndRecordsNothing) {
  // Language 0 gives the Japanese texts, which is why the message expected below is Japanese.
  ResourceData().SetLanguage(0);
  Model* rect = AddRect();
  controller().Select(rect);
  ParamRect flat;
  // Zero height is the value that the command refuses; the other fields keep their defaults.
  flat.height = 0;
  controller().SetRectParameters(flat);
  EXPECT_THAT(director().MessageTexts(), ElementsAre("パラメータが範囲外です。 (63 )"));
  EXPECT_EQ(director().messages[0].kind, MessageKind::Information);
  controller().Undo();  // takes back the creation, not a parameter change
  EXPECT_EQ(ObjectCount(), 0u);
}

TEST_F(ControllerEditsTest, RenamingToTheUnnamedTextClearsTheName) {
  Model* line = AddLine({{0, 0, 0}, {1000, 0, 0}});
  controller().Select(line);
  controller().RenameObject(u"Outline");
  EXPECT_EQ(line->name(), u"Outline");
  // The text that stands for a missing name is not stored as a name: entering it leaves the name
  // empty.
  controller().RenameObject(u"Unnamed Object");
  EXPECT_EQ(line->name(), u"");
  controller().RenameObject(u"012345678901234567890");  // 21 characters
  EXPECT_EQ(line->name(), u"");
  // The single message belongs to the name that is too long, so the two renamings before it must
  // have passed silently.
  ASSERT_EQ(director().messages.size(), 1u);
  // Only the ending with the code is compared, which leaves the wording free.
  EXPECT_THAT(director().messages[0].text, ::testing::EndsWith(" (64 )"));
}

TEST_F(ControllerEditsTest, SwapStartEndReversesAndReports) {
  Model* line = AddLine({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
  controller().Select(line, 1);
  // Tool mode 9 acts at once and is not a lasting tool: the line is reversed, the message appears
  // and the mode falls back to 0. The line stays selected, but the selected point is dropped,
  // since its index would now mean another point.
  director().SetToolMode(9);
  EXPECT_EQ(line->sourceStrokes().front().front(), (VecPoint{1000, 1000, 0}));
  EXPECT_THAT(director().MessageTexts(), ElementsAre("Swapped Start/End Points."));
  EXPECT_EQ(controller().toolMode(), 0);
  EXPECT_EQ(controller().selection(), std::vector<Model*>{line});
  EXPECT_EQ(controller().selectedPointIndex(), -1);
}

TEST_F(ControllerEditsTest, RotationSelectsTheRotatedObjects) {
  AddLine({{0, 0, 0}, {1000, 0, 0}});
  AddLine({{0, 500, 0}, {1000, 500, 0}});
  std::vector<Model*> all;
  // Gathered in tree order, so that index i of the selection can be compared with child i of the
  // root below.
  for (const auto& child : *controller().root().children()) all.push_back(child.get());
  controller().SetSelection(all);
  // 90000 is a quarter turn: on the first line (0, 0) stays and (1000, 0) goes to (0, 1000).
  controller().RotateSelection(90000);
  ASSERT_EQ(controller().selection().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    // Compared with the children as they are now and not with the pointers gathered above, because
    // a rotated object need not be the same instance.
    EXPECT_EQ(controller().selection()[i], controller().root().children()->at(i).get());
  }
  EXPECT_EQ(controller().root().children()->at(0)->sourceStrokes().front(), (Line{{0, 0, 0}, {0, 1000, 0}}));
}

TEST_F(ControllerEditsTest, TextChangesArrivingDuringProcessingAreWorkedOffByTheRunningLoop) {
  MdlFont* text = AddText();
  ASSERT_NE(text, nullptr);
  controller().Select(text);
  // Copied from the text before any processing starts, so the nested call does not have to read an
  // object that is being changed.
  const ParamFont second = TextParam(*text, u"AB");
  int nested = 0;
  // Sends the second change from inside the processing of the first. The counter lets only the
  // first call do so; otherwise each busy call would queue another change.
  director().onBusy = [&] {
    if (nested++ == 0) controller().SetTextParameters(second);
  };
  controller().SetTextParameters(TextParam(*text, u"A"));
  // The callback refers to local variables of this test, so it is removed as soon as it has done
  // its work.
  director().onBusy = nullptr;
  // One busy call for two changes: the running loop took the queued one too, and no second loop
  // was started.
  EXPECT_EQ(nested, 1);
  EXPECT_FALSE(controller().processingText());
  EXPECT_EQ(director().busyDepth, 0);
  // The object may have been replaced while the text was processed, so it is looked up again, from
  // the selection or, if that is empty, as the last child.
  auto* current =
      dynamic_cast<MdlFont*>(controller().selection().empty() ? controller().root().children()->back().get()
                                                              : controller().selection().front());
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->fontParam().text, u"AB");
  // The two text changes are separate commands: two undos take them back before the third reaches
  // the creation.
  controller().Undo();
  controller().Undo();
  controller().Undo();  // the creation
  EXPECT_EQ(ObjectCount(), 0u);
}

TEST_F(ControllerEditsTest, OptimiseFlowAsksAndReportsThePointCounts) {
  // This line has four points, (1000, 0) twice and all of them on one straight line. With the two
  // points below they make the 6 reported as Before, and they leave something to remove.
  AddLine({{0, 0, 0}, {1000, 0, 0}, {1000, 0, 0}, {2000, 0, 0}});
  AddLine({{5000, 0, 0}, {6000, 0, 0}});
  // An empty answer cancels the options dialog; the flow must then end without asking anything.
  director().optimiseAnswers = {std::nullopt};
  controller().OptimiseFlow();
  EXPECT_TRUE(director().messages.empty());

  director().optimiseAnswers = {controller().optimiseOptions()};
  // No to the question ends the flow after that single message, with no report of point counts.
  director().messageAnswers = {kResultNo};
  controller().OptimiseFlow();
  EXPECT_THAT(director().MessageTexts(),
              ElementsAre("All Objects will be broken into Line Objects. \nDo you want to continue?"));

  // Cleared so that the question is message 0 and the report message 1.
  director().messages.clear();
  director().optimiseAnswers = {controller().optimiseOptions()};
  director().messageAnswers = {kResultYes};
  controller().OptimiseFlow();
  ASSERT_EQ(director().messages.size(), 2u);
  // Counted from the document itself, so the number in the report has to agree with what is really
  // there.
  const std::size_t after = MarkingPointCount(controller().root());
  EXPECT_EQ(director().messages[1].text, "Optimization was completed.\n\nBefore : 6[points]\nAfter : " +
                                             std::to_string(after) + "[points]");
  EXPECT_LT(after, 6u);
}

TEST_F(ControllerEditsTest, PasteFromFileAddsTheFileAsASelectedGroup) {
  // No file is scripted, so the dialog yields none: nothing is added, but the paste button must
  // still be released.
  controller().PasteFromLogoFileFlow();
  EXPECT_EQ(director().pasteButtonReleases, 1);
  EXPECT_EQ(ObjectCount(), 0u);

  director().openAnswers = {Sample("sample.VEC")};
  controller().PasteFromLogoFileFlow();
  // The whole file arrives as one object under the root, however many strokes it holds.
  ASSERT_EQ(ObjectCount(), 1u);
  EXPECT_EQ(director().fileDialogs.back().first, FileDialogMode::Paste);
  ASSERT_EQ(controller().selection().size(), 1u);
  EXPECT_EQ(controller().selection().front(), controller().root().children()->front().get());
  EXPECT_GT(MarkingPointCount(controller().root()), 0u);
}

// A polyline that refuses bold, as a kind without bold support does.
class UnboldableLine : public MdlLines {
 public:
  using MdlLines::MdlLines;
  bool canBold() const override { return false; }
};

// Sets the state and the line count only; the other values keep the defaults of ParamBold.
ParamBold BoldState(uint8_t state, int16_t lineCount = 3) {
  ParamBold bold;
  bold.setState(state);
  bold.lineCount = lineCount;
  return bold;
}

TEST_F(ControllerEditsTest, GroupBoldWarnsOfTheMixedStateAndReportsMembersThatCannotBeBold) {
  Model* a = AddLine({{0, 0, 0}, {1000, 0, 0}});
  Model* b = AddLine({{0, 500, 0}, {1000, 500, 0}});
  controller().SetSelection({a, b});
  controller().Group();
  auto* group = dynamic_cast<MdlGroup*>(controller().selection().front());
  ASSERT_NE(group, nullptr);

  // The mixed state brings up a warning first. Then the settings reach the members themselves: the
  // line count is read from a and the state from b.
  controller().SetBoldParameters(BoldState(kBoldMixed, 2));
  EXPECT_THAT(director().MessageTexts(),
              ElementsAre("All Object will be changed.\nDo you want to continue?"));
  EXPECT_EQ(director().messages[0].kind, MessageKind::Warning);
  EXPECT_EQ(int{a->boldParam().lineCount}, 2);
  EXPECT_EQ(b->boldParam().state(), kBoldMixed);

  auto odd = std::make_unique<UnboldableLine>(&controller().modelSettings());
  odd->setStroke({{0, 900, 0}, {1000, 900, 0}});
  // The group takes over the ownership, so odd is empty after the move. The command goes through
  // Execute, like the other edits.
  ASSERT_TRUE(controller().Execute(controller().factory().AddModel(std::move(odd), *group, -1)));
  controller().Select(group);
  director().messages.clear();
  // One member that refuses bold stops the change for the whole group. State 1 therefore reaches
  // nobody, and a still has the mixed state from the step above.
  controller().SetBoldParameters(BoldState(1));
  EXPECT_THAT(director().MessageTexts(),
              ElementsAre("Cannot Generate bold lines. Some Object do not support a bold function."));
  EXPECT_EQ(director().messages[0].kind, MessageKind::Information);
  EXPECT_EQ(a->boldParam().state(), kBoldMixed) << "the members keep their settings";
}

// Records the bold fault marker of the main window.
class RecordingMarker : public BoldFaultMarker {
 public:
  // The tag is left out of the record. Position and order go into plain strings, so a test can
  // compare the whole course in one list.
  void ShowMarker(int32_t x, int32_t y, int32_t) override {
    events.push_back("show " + std::to_string(x) + "," + std::to_string(y));
  }
  void HideMarker() override { events.push_back("hide"); }
  std::vector<std::string> events;
};

// The controller with the editor's real bold generator, as the program
// assembles it.
class BoldControllerTest : public ControllerEditsTest {
 protected:
  void SetUp() override {
    ControllerEditsTest::SetUp();
    // The base set-up may already have left a controller; it is dropped before StartController
    // builds one with the services below.
    controller_.reset();
    DocumentServices services;
    // The generator is handed the address of the notice, so the notice has to live for as long as
    // the generator reports to it.
    services.makeBoldGenerator = [](BoldFaultReporter& notice) {
      return std::make_shared<BoldMakerGenerator>(&notice);
    };
    services.boldFaultMarker = &marker;
    StartController(services);
  }

  RecordingMarker marker;
};

TEST_F(BoldControllerTest, BoldObjectsGetTheirBoldStrokes) {
  Model* line = AddLine({{0, 0, 0}, {3000, 0, 0}, {3000, 4000, 0}});
  controller().Select(line);
  controller().SetBoldParameters(BoldState(1, 3));
  // One source stroke with a line count of 3 gives three marking strokes.
  EXPECT_EQ(line->markingStrokes().size(), 3u);
  EXPECT_TRUE(director().messages.empty());
  controller().Undo();
  // Undo takes the bold setting back, and without it the marking strokes equal the source strokes
  // again.
  EXPECT_EQ(line->markingStrokes(), line->sourceStrokes());
}

TEST_F(BoldControllerTest, ABoldFaultShowsItsMessageOnceWithTheMarkerAndRecordsNothing) {
  // (3000, 0) stands twice in a row, which makes a segment of length 0. The marker is expected at
  // exactly that point.
  Model* line = AddLine({{0, 0, 0}, {3000, 0, 0}, {3000, 0, 0}, {3000, 4000, 0}});
  controller().Select(line);
  controller().SetBoldParameters(BoldState(1, 3));
  // Exactly one message: the fault has already been shown by the notice, so the failed command
  // must not add a text of its own.
  EXPECT_THAT(director().MessageTexts(), ElementsAre("Cannot make bold line because some line length is 0."));
  EXPECT_EQ(director().messages[0].kind, MessageKind::Error);
  EXPECT_THAT(marker.events, ElementsAre("show 3000,0", "hide"));
  EXPECT_EQ(line->boldParam().state(), 0);
  controller().Undo();  // takes back the line, the one recorded command
  EXPECT_EQ(ObjectCount(), 0u);
}

}  // namespace
}  // namespace quillet::test
