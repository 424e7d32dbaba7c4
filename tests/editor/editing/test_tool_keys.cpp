// The keys of the drawing area: arrow nudges, Delete from the pane and the
// property panel's lists, and the Ctrl shortcuts, each only where its focus
// rule allows.
#include "editor/editing/tools/key_codes.h"
#include "tests/editor/editing/tools_fixture.h"

namespace quillet::test {
namespace {

using ToolKeysTest = ToolsTest;

// The expected shift in model micrometres, with y pointing up, so the Up key has a positive dy.
struct NudgeCase {
  int key;
  int32_t dx;
  int32_t dy;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class ArrowKeys : public ToolKeysTest, public ::testing::WithParamInterface<NudgeCase> {};

TEST_P(ArrowKeys, NudgeTheSelectionByATenthOfAMillimetre) {
  MdlLines* line = PlaceLine({{0, 0, 0}, {5000, 0, 0}});
  SelectOnly(line);
  EXPECT_TRUE(director().HandleShortCut(GetParam().key, {}));
  // The line starts at the origin, so its first point equals the nudge itself.
  EXPECT_EQ(line->stroke().front(), (VecPoint{GetParam().dx, GetParam().dy, 0}));
  controller().Undo();
  EXPECT_EQ(line->stroke().front(), (VecPoint{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Keys, ArrowKeys,
                         ::testing::Values(NudgeCase{kKeyLeft, -100, 0}, NudgeCase{kKeyRight, 100, 0},
                                           NudgeCase{kKeyUp, 0, 100}, NudgeCase{kKeyDown, 0, -100}));

TEST_F(ToolKeysTest, ArrowKeysDoNothingWhileATextFieldHasTheFocus) {
  MdlLines* line = PlaceLine({{0, 0, 0}, {5000, 0, 0}});
  SelectOnly(line);
  director().editPaneFocused = false;
  // False means the key was not used, which leaves it to the text field. The empty history shows
  // that no zero-length move was recorded either.
  EXPECT_FALSE(director().HandleShortCut(kKeyLeft, {}));
  EXPECT_EQ(line->stroke().front(), (VecPoint{0, 0, 0}));
  EXPECT_FALSE(controller().CanUndo());
}

TEST_F(ToolKeysTest, DeleteWorksFromThePaneAndTheObjectList) {
  SelectOnly(PlaceLine({{0, 0, 0}, {5000, 0, 0}}));
  EXPECT_TRUE(director().HandleShortCut(kKeyDelete, {}));
  EXPECT_TRUE(controller().root().children()->empty());

  SelectOnly(PlaceLine({{0, 0, 0}, {5000, 0, 0}}));
  // With the pane's focus taken away, only the panel focus can let the key through.
  director().editPaneFocused = false;
  director().panelFocus = PanelFocus::ObjectList;
  EXPECT_TRUE(director().HandleShortCut(kKeyDelete, {}));
  EXPECT_TRUE(controller().root().children()->empty());
}

TEST_F(ToolKeysTest, DeleteInTheGroupMemberListOnlyExplains) {
  SelectOnly(PlaceLine({{0, 0, 0}, {5000, 0, 0}}));
  director().editPaneFocused = false;
  director().panelFocus = PanelFocus::GroupMemberList;
  // The key counts as handled although nothing is deleted: the message is the whole effect.
  EXPECT_TRUE(director().HandleShortCut(kKeyDelete, {}));
  EXPECT_EQ(director().MessageTexts(), std::vector<std::string>{"Cannot delete Object in a Group Object."});
  EXPECT_EQ(controller().root().children()->size(), 1u);

  // With the focus in neither the pane nor a list, the key is refused and the object stays.
  director().panelFocus = PanelFocus::None;
  EXPECT_FALSE(director().HandleShortCut(kKeyDelete, {}));
  EXPECT_EQ(controller().root().children()->size(), 1u);
}

TEST_F(ToolKeysTest, CtrlLettersCopyPasteCutUndoAndRedo) {
  SelectOnly(PlaceLine({{0, 0, 0}, {5000, 0, 0}}));
  const InputModifiers ctrl{.ctrl = true};
  // Key offers the letter as a shortcut first and as a key-down only if that is refused, so the
  // test holds whichever of the two handles it.
  Key(LetterKey('C'), ctrl);
  Key(LetterKey('V'), ctrl);
  EXPECT_EQ(controller().root().children()->size(), 2u);
  // The count goes from 2 to 1, so just one of the two lines was selected after the paste. Undo
  // then brings the cut line back and redo removes it again.
  Key(LetterKey('X'), ctrl);
  EXPECT_EQ(controller().root().children()->size(), 1u);
  Key(LetterKey('Z'), ctrl);
  EXPECT_EQ(controller().root().children()->size(), 2u);
  Key(LetterKey('Y'), ctrl);
  EXPECT_EQ(controller().root().children()->size(), 1u);

  // Without Ctrl, or with a text field focused, the letters are typing.
  Key(LetterKey('V'));
  // The clipboard still holds a line, as the last paste below proves, so an unchanged count means
  // that the key was ignored.
  EXPECT_EQ(controller().root().children()->size(), 1u);
  director().editPaneFocused = false;
  Key(LetterKey('V'), ctrl);
  EXPECT_EQ(controller().root().children()->size(), 1u);
  // The object list is the one panel focus tried here with a Ctrl letter, and it lets the paste
  // through.
  director().panelFocus = PanelFocus::ObjectList;
  Key(LetterKey('V'), ctrl);
  EXPECT_EQ(controller().root().children()->size(), 2u);
}

}  // namespace
}  // namespace quillet::test
