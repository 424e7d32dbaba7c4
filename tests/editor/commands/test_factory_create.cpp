// New objects from the entered points, and font-glyph mode.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "editor/commands/command_codes.h"
#include "editor/model/mdl_tt_font.h"
#include "tests/editor/commands/command_fixture.h"
#include "tests/editor/model/font_fixture.h"

namespace quillet {
namespace {

using testing::CommandTest;
using ::testing::ElementsAre;

// Enters points into the factory, calls one of its Create methods and checks what was added to the
// document. The points are state held by the factory, so they must be entered before the create
// call. On success the new object is read from factory.resultObjects() or from root, and several
// tests run the returned command through undo and redo against snapshots of the document. A table
// of failing inputs checks the codes and that nothing was added. The last two tests switch on
// glyph mode, where a rectangle ends up as a polyline but a line stays as created.
class CreateTest : public CommandTest {
 protected:
  // Clears first, so points of an earlier shape in the same test cannot join the new ones. The
  // circle and arc test depends on this, because it enters two sets of points in a row.
  void Enter(std::initializer_list<VecPoint> points) {
    factory.ClearPoints();
    for (const VecPoint& point : points) factory.AddPoint(point);
  }
  int32_t Edge() const { return settings.HalfEditSize(); }
};

using Create = std::function<CommandOutcome(CommandFactory&, MdlGroup&)>;

struct CreationFailure {
  // Printed when the codes differ; without it a failing row could hardly be told from the others,
  // since a std::function has no readable form.
  const char* what;
  Create create;
  std::vector<VecPoint> points;
  uint8_t code;
};

// Joins the fixture with the parameter interface, so a TEST_P body can use the factory and root as
// well as GetParam().
class CreationFailureTest : public CreateTest, public ::testing::WithParamInterface<CreationFailure> {};

TEST_P(CreationFailureTest, LeavesTheDocumentEmpty) {
  const CreationFailure& c = GetParam();
  factory.ClearPoints();
  // Enter takes an initializer_list, which cannot be made from the row's vector, so its steps are
  // repeated here.
  for (const VecPoint& point : c.points) factory.AddPoint(point);
  EXPECT_EQ(c.create(factory, root).code(), c.code) << c.what;
  EXPECT_TRUE(root.children()->empty());
  // A failed call must not report an object either, since callers take the new object from this
  // list.
  EXPECT_TRUE(factory.resultObjects().empty());
}

// The false asks for straight segments. The line test further down passes true and gets spline
// points between the ends.
const Create kLine = [](CommandFactory& f, MdlGroup& g) { return f.CreateLine(g, false); };
const Create kRect = [](CommandFactory& f, MdlGroup& g) { return f.CreateRect(g); };
const Create kCircle = [](CommandFactory& f, MdlGroup& g) { return f.CreateCircle(g); };
const Create kArc = [](CommandFactory& f, MdlGroup& g) { return f.CreateArc(g); };
const Create kText = [](CommandFactory& f, MdlGroup& g) { return f.CreateKxFont(g); };
const Create kTrueType = [](CommandFactory& f, MdlGroup& g) { return f.CreateTtFont(g); };
// The table is built outside any fixture and so has no settings object to ask. The "outside" rows
// depend on this number matching the default size: kEdge + 1 is the first coordinate beyond it.
constexpr int32_t kEdge = 1000000;  // half the default editing area

// In the circle and arc rows marked outside, the entered points themselves are within the limit
// and the shape is not: the centre is at x = 999990 and the radius is 20, so the circle reaches
// 1000010, and the arc ends there, at angle 0. A flat rectangle has height 0 and shares code 104
// with a wrong number of corners. Text reports one code, 108 or 110, both for a wrong number of
// points and for a point outside.
INSTANTIATE_TEST_SUITE_P(
    Codes, CreationFailureTest,
    ::testing::Values(
        CreationFailure{"line of one point", kLine, {{0, 0, 0}}, 100},
        CreationFailure{"line point outside", kLine, {{0, 0, 0}, {kEdge + 1, 0, 0}}, 101},
        CreationFailure{"rect of one corner", kRect, {{0, 0, 0}}, 104},
        CreationFailure{"rect of three corners", kRect, {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}, 104},
        CreationFailure{"flat rect", kRect, {{0, 0, 0}, {1000, 0, 0}}, 104},
        CreationFailure{"rect outside", kRect, {{0, 0, 0}, {kEdge + 1, 10, 0}}, 103},
        CreationFailure{"circle of one point", kCircle, {{0, 0, 0}}, 106},
        CreationFailure{"circle of radius 0", kCircle, {{5, 5, 0}, {5, 5, 0}}, 106},
        CreationFailure{"circle outside", kCircle, {{kEdge - 10, 0, 0}, {kEdge - 10, 20, 0}}, 105},
        CreationFailure{"arc of two points", kArc, {{0, 0, 0}, {10, 0, 0}}, 115},
        CreationFailure{"arc outside", kArc, {{kEdge - 10, 0, 0}, {kEdge - 10, 20, 0}, {kEdge, 0, 0}}, 114},
        CreationFailure{"text of two points", kText, {{0, 0, 0}, {1, 1, 0}}, 108},
        CreationFailure{"text outside", kText, {{kEdge + 1, 0, 0}}, 108},
        CreationFailure{"TrueType text of no point", kTrueType, {}, 110},
        CreationFailure{"TrueType text outside", kTrueType, {{0, kEdge + 1, 0}}, 110}));

TEST_F(CreateTest, LineFromTheEnteredPointsIsAppended) {
  // An object that is already there shows that the new line goes to the end of the list and does
  // not replace anything.
  AddLine(testing::Stroke({{0, 0, 0}, {1, 1, 0}}), u"first");
  Enter({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}});
  // Taken after the first line was added and before the create call, so it is the exact state that
  // undo has to bring back.
  const std::string before = Document();
  std::unique_ptr<Command> command = Succeeded(factory.CreateLine(root, true));
  ASSERT_EQ(root.children()->size(), 2u);
  auto* line = dynamic_cast<MdlLines*>(root.children()->back().get());
  // The pointer form of dynamic_cast gives null for another type, and the ASSERT stops the test
  // before the pointer is used.
  ASSERT_NE(line, nullptr);
  EXPECT_THAT(factory.resultObjects(), ElementsAre(line));
  // All four points were entered with 0 as their third value. The curve sets it to 1 on the two
  // inner points and leaves both ends at 0.
  EXPECT_THAT(line->stroke(), ElementsAre(VecPoint{0, 0, 0}, VecPoint{1000, 0, 1}, VecPoint{1000, 1000, 1},
                                          VecPoint{0, 1000, 0}))
      << "a curve's interior points are spline points";
  ExpectUndoRedo(*command, before, Document());
  // Destroyed while undone: the command owns the line.
}

TEST_F(CreateTest, RectangleFromTwoCornersInAnyOrder) {
  Enter({{3000, 500, 0}, {1000, 2500, 0}});
  std::unique_ptr<Command> command = Succeeded(factory.CreateRect(root));
  auto& rect = dynamic_cast<MdlRect&>(*factory.resultObjects().front());
  // The smaller x and y become the origin and the differences become the size: x = min(3000, 1000)
  // = 1000, y = min(500, 2500) = 500, width 3000 - 1000 = 2000, height 2500 - 500 = 2000.
  EXPECT_EQ(rect.rectParam(), (ParamRect{1000, 500, 2000, 2000, 0}));
}

TEST_F(CreateTest, CircleAndArcFromTheirPoints) {
  // The second point lies on the circle: its offset from the centre is (3000, 4000), so both radii
  // are 5000.
  Enter({{1000, 1000, 0}, {4000, 5000, 0}});
  std::unique_ptr<Command> circle = Succeeded(factory.CreateCircle(root));
  EXPECT_EQ(dynamic_cast<MdlCircle&>(*factory.resultObjects().front()).circleParam(),
            (ParamCircle{1000, 1000, 5000, 5000, 0}));
  // Centre, start and end. The start sets the radius, 2000, and the angle of 90 degrees, stored as
  // 90000. Only the direction of the end point counts: it is 3000 away, yet the radius stays 2000
  // and the end angle is 180000.
  Enter({{0, 0, 0}, {0, 2000, 0}, {-3000, 0, 0}});
  std::unique_ptr<Command> arc = Succeeded(factory.CreateArc(root));
  EXPECT_EQ(dynamic_cast<MdlArc&>(*factory.resultObjects().front()).arcParam(),
            (ParamArc{0, 0, 2000, 90000, 180000}));
}

TEST_F(CreateTest, MarkerTextIsBoundToTheFontSetsBeforeItsParameters) {
  constexpr uint8_t kWestern = 1;
  KxFont western = testing::MakeFontSet(
      kWestern, {{testing::CodeIn(kWestern, u'A'), testing::StrokePoints({{{102, 205}, {922, 205}}})}});
  // The position in the list is the charset number: the set for kWestern sits at index 1, and
  // fontSet(1) has to return it.
  factory.SetFontSets({nullptr, &western, nullptr});
  Enter({{2000, 3000, 0}});
  std::unique_ptr<Command> command = Succeeded(factory.CreateKxFont(root));
  auto& text = dynamic_cast<MdlKxFont&>(*factory.resultObjects().front());
  EXPECT_EQ(text.fontParam().x, 2000);
  EXPECT_EQ(text.fontParam().y, 3000);
  EXPECT_EQ(text.fontSet(1), &western);
  // The parameters are copied, changed and set as a whole, so the position taken from the entered
  // point is kept.
  ParamFont typed = text.fontParam();
  typed.text = u"A";
  typed.charset = kWestern;
  EXPECT_EQ(text.setFontParam(typed), ModelResult::Ok);
  // The glyph for A was made with a single stroke. Finding it here shows that the font set was
  // already bound when the text was set.
  EXPECT_EQ(text.sourceStrokes().size(), 1u);
}

TEST_F(CreateTest, TrueTypeTextStartsAtTheClickInTheDefaultFaceWithHatchingOff) {
  // Face and height have to be set before the create call, which takes them over into the new
  // text.
  settings.machine.trueTypeFace = u"DejaVu Sans";
  settings.machine.textHeight = 4000;
  const std::string before = Document();
  Enter({{-2000, 1500, 0}});
  std::unique_ptr<Command> command = Succeeded(factory.CreateTtFont(root));
  ASSERT_EQ(root.children()->size(), 1u);
  auto* text = dynamic_cast<MdlTtFont*>(root.children()->front().get());
  ASSERT_NE(text, nullptr);
  EXPECT_THAT(factory.resultObjects(), ElementsAre(text));
  EXPECT_EQ(text->fontParam().x, -2000);
  EXPECT_EQ(text->fontParam().y, 1500);
  EXPECT_EQ(text->fontParam().fontName, u"DejaVu Sans");
  EXPECT_EQ(text->fontParam().height, 4000);
  EXPECT_EQ(text->hatchParam().state(), 0);
  // The braces make an int copy, because the assertion takes its arguments by reference and should
  // not refer to the field itself.
  EXPECT_EQ(int{text->hatchParam().interval}, settings.machine.hatchInterval);  // a packed field
  ExpectUndoRedo(*command, before, Document());
}

TEST_F(CreateTest, InAFontGlyphAShapeBecomesPolylinesInTheSameCommand) {
  factory.SetFontGlyphMode(true);
  AddLine(testing::Stroke({{0, 0, 0}, {1, 1, 0}}), u"first");
  const std::string before = Document();
  Enter({{0, 0, 0}, {100, 200, 0}});
  std::unique_ptr<Command> command = Succeeded(factory.CreateRect(root));
  // Two children, not three: the rectangle made on the way is gone, and the undo below has to
  // remove the outline in one step.
  ASSERT_EQ(root.children()->size(), 2u);
  auto* outline = dynamic_cast<MdlLines*>(root.children()->back().get());
  ASSERT_NE(outline, nullptr) << "no rectangle is left in the glyph";
  EXPECT_THAT(factory.resultObjects(), ElementsAre(outline));
  // Four corners, and the first one again to close the outline.
  EXPECT_EQ(outline->stroke().size(), 5u);
  ExpectUndoRedo(*command, before, Document());
}

TEST_F(CreateTest, InAFontGlyphALineStaysTheLineCreated) {
  factory.SetFontGlyphMode(true);
  Enter({{0, 0, 0}, {100, 200, 0}});
  std::unique_ptr<Command> command = Succeeded(factory.CreateLine(root, false));
  // The reported object has to be the very one in the document, not a line that a conversion has
  // replaced.
  EXPECT_THAT(factory.resultObjects(), ElementsAre(root.children()->front().get()));
}

}  // namespace
}  // namespace quillet
