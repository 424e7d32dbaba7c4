// The property panel in the editor's window: what it shows for the
// selection, and every edit typed or clicked there as one command that
// undoes in one step, with the panel showing the object again after it.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include "editor/editing/viewer/view_transform.h"
#include "editor/model/mdl_group.h"
#include "editor/model/mdl_kx_font.h"
#include "editor/model/mdl_tt_font.h"
#include "editor/shell/desktop/kx_num_edit.h"
#include "editor/shell/desktop/obj_info_frame.h"
#include "editor/shell/desktop/paint_box.h"
#include "formats/vec/vec_file.h"
#include "tests/editor/shell/desktop/window/user_input.h"
#include "tests/editor/shell/desktop/window/window_fixture.h"

namespace quillet::test {
namespace {

// Tests place objects, select one, work a control of the panel and then read the object back
// through Child(index). Reading it again keeps the checks independent of whether a command or an
// undo leaves the placed pointer in the document.
class PropertyPanelTest : public WindowTest {
 protected:
  // The base comes first because form() belongs to it. Qt gives a widget the keyboard focus only
  // in an active window, so the tests that type into fields or ask for the focused widget rely on
  // this wait. A failed assertion here makes GoogleTest skip the test body.
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  }

  TObjInfoFrame& Panel() { return director().objInfoFrame(); }
  template <typename Control>
  Control* Find(const char* name) {
    // EXPECT records a missing control by name but does not stop the test, and the null pointer is
    // still returned; TypeNumber therefore asserts again before it uses the field.
    auto* control = Panel().findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QString ShownPage() { return Panel().PageControlObjInfo->currentWidget()->objectName(); }
  // The refresh belongs to the selection, so the panel is up to date when the test reads it. A
  // point from 0 upwards picks one point of a line; the default of -1 picks none.
  void Select(Model* object, int point = -1) {
    controller().Select(object, point);
    controller().Refresh();
  }
  // Types into a numeric field of the panel and commits with Enter.
  void TypeNumber(const char* field, const char* text) {
    auto* edit = Find<TKxNumEdit>(field);
    ASSERT_NE(edit, nullptr);
    // The old number is selected first so that the typed text replaces it; otherwise the digits
    // would be inserted into a text such as "10.000". The keys go to the inner edit, not to the
    // TKxNumEdit around it.
    edit->edit()->setFocus();
    edit->edit()->selectAll();
    QTest::keyClicks(edit->edit(), text);
    QTest::keyClick(edit->edit(), Qt::Key_Return);
  }
  // Items of a combo box are chosen as a person does: the key moves the
  // selection and the box reports the change.
  // A check box takes a click on its box or its text, not on the free
  // space to the right of them.
  static void Tick(QCheckBox& box) { ClickAsUser(box, QPoint(8, box.height() / 2)); }
  // setCurrentIndex() signals a change only if the index differs from the current one, so choosing
  // the entry already shown issues nothing.
  void Choose(const char* combo, int index) { Find<QComboBox>(combo)->setCurrentIndex(index); }
  std::size_t UndoSteps() { return controller().UndoCount(); }
  // A right angle of three points with point 1 as its corner, the only interior point. Model units
  // are thousandths of what the panel shows: 5000 reads "5.000".
  MdlLines* SelectedLine() {
    MdlLines* line = PlaceLine({{0, 0, 0}, {5000, 0, 0}, {5000, 5000, 0}});
    Select(line);
    return line;
  }
};

TEST_F(PropertyPanelTest, RectangleSizeTypedOnThePanelIsOneCommandAndUndoShowsTheOldSize) {
  MdlRect* rect = PlaceRect({0, 0, 10000, 10000, 0});
  Select(rect);
  ASSERT_EQ(ShownPage(), "SheetMdlRect");
  EXPECT_EQ(Find<TKxNumEdit>("RectNumWidth")->edit()->text(), "10.000");
  // Counted after the setup, so only the typed edit is measured.
  const std::size_t before = UndoSteps();
  TypeNumber("RectNumWidth", "12.5");
  const auto& edited = static_cast<MdlRect&>(Child(0));
  // The typed 12.5 arrives as 12500 in the fourth value, which is the width; the third value and
  // the others must stay as they were.
  EXPECT_EQ(edited.rectParam(), (ParamRect{0, 0, 10000, 12500, 0}));
  EXPECT_EQ(UndoSteps(), before + 1);
  ClickButton("BtnUndo");
  EXPECT_EQ(static_cast<MdlRect&>(Child(0)).rectParam().width, 10000);
  Select(&Child(0));
  EXPECT_EQ(Find<TKxNumEdit>("RectNumWidth")->edit()->text(), "10.000");
}

TEST_F(PropertyPanelTest, ShowingEveryKindIssuesNoCommand) {
  PlaceRect({0, 0, 10000, 10000, 0});
  SelectedLine();
  // The group gets a line of its own as its only member, separate from the two objects placed
  // before. Placed last, it becomes child 2.
  auto group = std::make_unique<MdlGroup>(&controller().modelSettings());
  group->addChild(std::make_unique<MdlLines>(&controller().modelSettings()));
  static_cast<MdlLines&>(*group->children()->front()).setStroke({{0, 0, 0}, {1000, 0, 0}});
  Placed(std::move(group));
  const std::size_t before = UndoSteps();
  const std::vector<std::pair<std::size_t, const char*>> shown{
      {0, "SheetMdlRect"}, {1, "SheetMdlLines"}, {2, "SheetMdlGroup"}};
  for (const auto& [index, page] : shown) {
    // The line is shown with its corner point chosen, so the fields for a point are filled as
    // well.
    Select(&Child(index), index == 1 ? 1 : -1);
    EXPECT_EQ(ShownPage(), page);
  }
  // Several selected objects have no page in common here: a rectangle and a line together bring up
  // the root page.
  controller().SetSelection({&Child(0), &Child(1)});
  controller().Refresh();
  EXPECT_EQ(ShownPage(), "SheetMdlRoot");
  // Setting a control from code can emit the same Qt signals as a user's edit. The unchanged count
  // shows that filling the pages was not taken for editing, and updating() must be false again
  // once the panel is filled.
  EXPECT_EQ(UndoSteps(), before);
  EXPECT_FALSE(Panel().updating());
}

TEST_F(PropertyPanelTest, RootListFollowsTheSelectionAndSelectsWhatIsClicked) {
  MdlRect* rect = PlaceRect({0, 0, 10000, 10000, 0});
  rect->setName(u"Frame");
  PlaceRect({20000, 0, 10000, 10000, 0});
  controller().SetSelection({});
  controller().Refresh();
  auto* list = Find<QListWidget>("RootChildList");
  // An assertion, because item() returns null beyond the end of the list and the next lines use
  // the result.
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "Rectangle   [Frame]");
  // "Unnamed Object" stands in for an empty name; the second rectangle was never given one.
  EXPECT_EQ(list->item(1)->text(), "Rectangle   [Unnamed Object]");
  // visualItemRect() is in viewport coordinates, and the viewport is the widget that receives the
  // mouse, so the click goes there and not to the list itself.
  ClickAsUser(*list->viewport(), list->visualItemRect(list->item(1)).center());
  ASSERT_EQ(controller().selection().size(), 1u);
  EXPECT_EQ(controller().selection().front(), &Child(1));
}

TEST_F(PropertyPanelTest, UpMovesTheFirstSelectedObjectAndUndoesInOneStep) {
  MdlRect* first = PlaceRect({0, 0, 10000, 10000, 0});
  MdlRect* second = PlaceRect({20000, 0, 10000, 10000, 0});
  // The selection names the objects in the reverse of their document order. Up must act on its
  // first entry, which moves second from place 1 to 0; first is already at the top and could not
  // move.
  controller().SetSelection({second, first});
  controller().Refresh();
  ASSERT_EQ(ShownPage(), "SheetMdlRoot");
  ClickAsUser(*Find<QPushButton>("RootBtnUp"));
  EXPECT_EQ(&Child(0), second);
  ClickButton("BtnUndo");
  EXPECT_EQ(&Child(0), first);
}

TEST_F(PropertyPanelTest, EndPointOffersPropertiesInteriorPointSegmentKindsAndXMovesThePoint) {
  MdlLines* line = SelectedLine();
  // The same combo box changes its entries with the chosen point: properties at an end of the
  // line, segment kinds at an interior point.
  Select(line, 0);
  auto* attribute = Find<QComboBox>("LinesComboAttr");
  EXPECT_EQ(attribute->count(), 2);
  EXPECT_EQ(attribute->itemText(0), "Property 0");
  Select(line, 1);
  EXPECT_EQ(attribute->itemText(0), "Straight");
  EXPECT_EQ(attribute->itemText(1), "Spline");
  // Row 1 is point 1 and column 1 its x, so 5000 appears as "5.000". The typed 7 then becomes 7000
  // in the same point.
  EXPECT_EQ(Find<QTreeWidget>("LinesPointList")->topLevelItem(1)->text(1), "5.000");
  TypeNumber("LinesNumXPos", "7");
  EXPECT_EQ(static_cast<MdlLines&>(Child(0)).stroke()[1].x, 7000);
  ClickButton("BtnUndo");
  EXPECT_EQ(static_cast<MdlLines&>(Child(0)).stroke()[1].x, 5000);
}

TEST_F(PropertyPanelTest, BoldSwitchedOnShowsAndExportsTheBoldStrokes) {
  SelectedLine();
  auto* bold = Find<QCheckBox>("BoldChkBox");
  // The line count can be edited only while bold is on, so the field starts disabled and must be
  // enabled after the tick.
  EXPECT_FALSE(Find<TKxNumEdit>("BoldNumLineCnt")->isEnabled());
  Tick(*bold);
  TypeNumber("BoldNumLineCnt", "3");
  const auto& line = static_cast<MdlLines&>(Child(0));
  EXPECT_EQ(line.boldParam().state(), 1);
  EXPECT_EQ(line.boldParam().lineCount, 3);
  // Each bold line is a stroke of its own, so a count of 3 turns the one line into three strokes.
  EXPECT_EQ(line.markingStrokes().size(), 3u);
  EXPECT_TRUE(Find<TKxNumEdit>("BoldNumLineCnt")->isEnabled());
  // The tick and the typed count are two commands. One undo therefore takes the count from 3 back
  // to 1 and leaves bold on; the redo restores 3 before the document is saved.
  ClickButton("BtnUndo");
  EXPECT_EQ(static_cast<MdlLines&>(Child(0)).boldParam().lineCount, 1);
  EXPECT_EQ(static_cast<MdlLines&>(Child(0)).boldParam().state(), 1);
  ClickButton("BtnRedo");

  const auto path = Scratch("bold.VEC");
  ASSERT_TRUE(controller().SaveDocument(path, u"bold"));
  formats::vec::File file;
  ASSERT_EQ(formats::vec::Decode(platform::testing::ReadFileBytes(path), file), formats::vec::ReadResult::Done);
  // Counts the records that have bit 0x04 set and bit 0x08 clear: flags of 0x05 count, 0x0C and
  // 0x00 do not. There is one such record for each of the three strokes.
  const auto starts = std::count_if(file.records.begin(), file.records.end(),
                                    [](const formats::vec::Record& r) { return (r.flags & 0x0C) == 0x04; });
  EXPECT_EQ(starts, 3);
}

TEST_F(PropertyPanelTest, MixedGroupShowsTheBoldBoxGrayedAndAClickSetsEveryMember) {
  auto group = std::make_unique<MdlGroup>(&controller().modelSettings());
  // The loop index doubles as the bold state, so the first member has bold off and the second has
  // it on.
  for (int i = 0; i < 2; ++i) {
    auto member = std::make_unique<MdlLines>(&controller().modelSettings());
    member->setStroke({{0, i * 2000, 0}, {4000, i * 2000, 0}});
    ParamBold bold = member->boldParam();
    bold.setState(static_cast<uint8_t>(i));
    member->setBoldParam(bold);
    group->addChild(std::move(member));
  }
  MdlGroup* placed = Placed(std::move(group));
  Select(placed);
  auto* box = Find<QCheckBox>("BoldChkBox");
  EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
  // A tristate QCheckBox steps from partially checked to checked, so one click turns bold on for
  // both members, including the one that already had it.
  Tick(*box);
  for (const auto& member : *static_cast<MdlGroup&>(Child(0)).children()) {
    EXPECT_EQ(member->boldParam().state(), 1);
  }
  EXPECT_EQ(box->checkState(), Qt::Checked);
  // Once the members agree the box must be two-state again, or further clicks would lead the user
  // back into the grey state.
  EXPECT_FALSE(box->isTristate());
}

TEST_F(PropertyPanelTest, TypedValueOutsideTheLimitsIsClampedAndAValueFromAFileShowsTheWarningColour) {
  MdlLines* line = SelectedLine();
  ParamBold bold = line->boldParam();
  bold.setState(1);
  bold.interval = 5;  // below the pane's 10 µm, as a file may carry it
  // restoreBold() lets the interval of 5 through unchanged, which the test needs in order to show
  // a value outside the limits.
  line->restoreBold(bold);
  Select(line);
  auto* interval = Find<TKxNumEdit>("BoldNumWidth");
  EXPECT_FALSE(interval->InRange());
  EXPECT_EQ(interval->edit()->palette().color(QPalette::Text), interval->TextColorOutRnage());
  // 0.001 is 1 in model units, below the limit of 10, so 10 is stored. Typed values are clamped,
  // while the value that was only shown kept its 5 and got the warning colour.
  TypeNumber("BoldNumWidth", "0.001");
  EXPECT_EQ(static_cast<MdlLines&>(Child(0)).boldParam().interval, 10);
}

TEST_F(PropertyPanelTest, NameTypedAndLeftRenamesLeavingUntypedKeepsTheEmptyName) {
  MdlRect* rect = PlaceRect({0, 0, 10000, 10000, 0});
  Select(rect);
  auto* name = Find<QLineEdit>("NameEdit");
  EXPECT_EQ(name->text(), "Unnamed Object");
  const std::size_t before = UndoSteps();
  name->setFocus();
  // Return on the untouched field must neither add a command nor store the placeholder "Unnamed
  // Object" as the name.
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(UndoSteps(), before);
  EXPECT_TRUE(Child(0).name().empty());
  // The placeholder is real text in the field, so it is selected first for the typed name to
  // replace it.
  name->selectAll();
  QTest::keyClicks(name, "Border");
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(Child(0).name(), u"Border");
}

TEST_F(PropertyPanelTest, TextToolThenTypingOnTheTextPageGivesTheTextsStrokes) {
  // The focus starts on the drawing pane, so TextFieldFocused() further down proves that placing
  // the text moved it to the panel.
  form().ImageEditPane->setFocus();
  ClickButton("BtnAddKxFont");
  const ViewTransform& view = director().Viewer().Transform();
  // The pixel at which the current view shows the model's origin.
  const QPoint at(view.ToPixelX(0), view.ToPixelY(0));
  QTest::mousePress(form().ImageMain, Qt::LeftButton, {}, at);
  // A press sent by QTest does not move the real cursor, so it is put at the same place for code
  // that asks QCursor for its position.
  QCursor::setPos(form().ImageMain->mapToGlobal(at));
  QTest::mouseRelease(form().ImageMain, Qt::LeftButton, {}, at);
  ASSERT_EQ(ObjectCount(), 1u);
  ASSERT_EQ(ShownPage(), "SheetMdlFont");
  EXPECT_TRUE(Panel().TextFieldFocused());
  TypeAsUser("AB");
  // Return goes to whichever widget has the focus, so the text is committed only if the focus is
  // still in the text field.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  const auto& text = static_cast<MdlKxFont&>(Child(0));
  EXPECT_EQ(text.fontParam().text, u"AB");
  EXPECT_FALSE(text.markingStrokes().empty());

  // An arc style shows the arc fields in place of the straight ones.
  Choose("FontComboStyle", 3);
  EXPECT_EQ(static_cast<MdlKxFont&>(Child(0)).fontParam().style, 3);
  // isVisibleTo() asks whether the pane would show if the panel did, so the result concerns the
  // choice of panes and not the state of the window.
  EXPECT_TRUE(Find<QWidget>("FontPaneFunlike")->isVisibleTo(&Panel()));
  EXPECT_FALSE(Find<QWidget>("FontPaneStraight")->isVisibleTo(&Panel()));
  ClickButton("BtnUndo");
  EXPECT_EQ(static_cast<MdlKxFont&>(Child(0)).fontParam().style, 0);
}

TEST_F(PropertyPanelTest, TrueTypeTextTakesItsTextFaceStyleAndHatchFromThePanel) {
  form().ImageEditPane->setFocus();
  ClickButton("BtnAddTT");
  const ViewTransform& view = director().Viewer().Transform();
  const QPoint at(view.ToPixelX(0), view.ToPixelY(0));
  QTest::mousePress(form().ImageMain, Qt::LeftButton, {}, at);
  QTest::mouseRelease(form().ImageMain, Qt::LeftButton, {}, at);
  ASSERT_EQ(ObjectCount(), 1u);
  ASSERT_EQ(ShownPage(), "SheetMdlFont");
  EXPECT_EQ(Find<QGroupBox>("FontBox")->title(), "Object : TrueTypeFont");
  // Both text tools share the SheetMdlFont page; which panes are shown on it tells a TrueType text
  // from the other kind. A TrueType text has hatching but no bold.
  for (const char* shown : {"FontPaneTtKerning", "FontPaneTtFont", "HatchPane", "NamePane"})
    EXPECT_TRUE(Find<QWidget>(shown)->isVisibleTo(&Panel())) << shown;
  for (const char* hidden : {"FontPaneLpKerning", "BoldPane"})
    EXPECT_FALSE(Find<QWidget>(hidden)->isVisibleTo(&Panel())) << hidden;
  EXPECT_TRUE(Panel().TextFieldFocused());
  TypeAsUser("Ab");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // A function and not a kept pointer, so every check looks the object up again after the commands
  // and undos before it.
  const auto text = [this] { return static_cast<MdlTtFont*>(&Child(0)); };
  EXPECT_EQ(text()->fontParam().text, u"Ab");
  // The number of strokes depends on the face in use, so only a lower bound is checked.
  const std::size_t outlines = text()->markingStrokes().size();
  EXPECT_GE(outlines, 3u);

  auto* faces = Find<QComboBox>("FontComboFont");
  const int ipa = faces->findText("IPAGothic");
  // findText() returns -1 for a missing entry, and choosing -1 would clear the combo box. The test
  // needs IPAGothic installed.
  ASSERT_GE(ipa, 0) << "the installed faces are listed";
  Choose("FontComboFont", ipa);
  EXPECT_EQ(text()->fontParam().fontName, u"IPAGothic");
  EXPECT_EQ(text()->chosenFamily(), u"IPAGothic");
  // The field for the text is itself drawn in the chosen face.
  EXPECT_EQ(Find<QLineEdit>("FontEditMarkStr")->font().family(), "IPAGothic");

  Tick(*Find<QCheckBox>("HatchChkBox"));
  EXPECT_EQ(text()->hatchParam().state(), 1);
  EXPECT_GT(text()->markingStrokes().size(), outlines) << "hatch lines join the outlines";
  Tick(*Find<QCheckBox>("FontChkItaric"));
  EXPECT_EQ(text()->fontParam().styleFlags, 0x02);
  // The hatch and the style were ticked as separate commands, so one undo clears the style flag
  // and leaves the hatch on.
  ClickButton("BtnUndo");
  EXPECT_EQ(text()->fontParam().styleFlags, 0);
  EXPECT_EQ(text()->hatchParam().state(), 1);
}

TEST_F(PropertyPanelTest, AMissingFaceIsReportedOnceAndTheTextKeepsItsName) {
  auto made = std::make_unique<MdlTtFont>(&controller().modelSettings());
  ParamFont param = made->fontParam();
  param.text = u"A";
  param.fontName = u"Gone Face 9";
  // The model accepts a face that is not installed; the substitute is looked for only when the
  // text is shown.
  ASSERT_EQ(made->setFontParam(param), ModelResult::Ok);
  MdlTtFont* text = Placed(std::move(made));
  const std::size_t steps = UndoSteps();
  // Must exist before the selection, because selecting the text opens the message box.
  ModalScript script;
  Select(text);
  ASSERT_EQ(script.seen().size(), 1u);
  // Which face steps in depends on the machine, so its name is read from the panel and built into
  // the expected message.
  const QString used = Find<QComboBox>("FontComboFont")->currentText();
  EXPECT_FALSE(used.isEmpty());
  EXPECT_EQ(script.seen()[0].text, "Cannot find TrueTypeFont : [Gone Face 9].\nUsed [" + used + "] instead.");
  // The substitute is for use only: the object keeps the missing name, and no command is added to
  // the undo list.
  EXPECT_EQ(text->fontParam().fontName, u"Gone Face 9");
  EXPECT_EQ(UndoSteps(), steps);
  // Leaving the object and returning to it shows it afresh, and the message must not come a second
  // time.
  Select(nullptr);
  Select(text);
  EXPECT_EQ(script.seen().size(), 1u) << "reported once for the object";
}

}  // namespace
}  // namespace quillet::test
