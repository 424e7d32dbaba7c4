// Point and line edits of polylines through the factory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/commands/command_codes.h"
#include "tests/editor/commands/command_fixture.h"

namespace quillet {
namespace {

using testing::ChildNames;
using testing::CommandTest;
using ::testing::ElementsAre;
using testing::Stroke;

// Edits polylines through the command factory: single points, direction, trimming, cutting and
// joining. Successful edits are compared with the expected strokes and then undone, and the
// picture of the whole document shows whether anything was left behind. Point edits, reversal and
// trimming change the line object itself, while cutting and joining replace lines by new objects
// in the group. Refused edits are told apart by their codes.
class LineEditTest : public CommandTest {};

TEST_F(LineEditTest, PointEditsUndoAndRedo) {
  MdlLines* line = AddLine(Stroke({{0, 0, 0}, {1000, 0, 1}, {2000, 0, 1}, {3000, 0, 0}}), u"l");
  const std::string original = Document();
  // The point lies 5 off the segment from 1000 to 2000, within the tolerance of 10, so it goes in
  // at index 2. It gets attribute 1, as both its neighbours have, and not the 0 passed in.
  std::unique_ptr<Command> add = Succeeded(factory.AddLinePoint(*line, {1500, 5, 0}, 10));
  EXPECT_EQ(line->stroke().at(2), (VecPoint{1500, 5, 1}));
  EXPECT_THAT(factory.resultObjects(), ElementsAre(line));
  // Ends on an undo, so the next edit starts from the original four points. The later edits are
  // undone for the same reason, since their indexes count from that stroke.
  ExpectUndoRedo(*add, original, Document());

  std::unique_ptr<Command> remove = Succeeded(factory.DeleteLinePoint(*line, 1));
  EXPECT_EQ(line->stroke().size(), 3u);
  remove->undo();
  EXPECT_EQ(Document(), original);

  std::unique_ptr<Command> attribute = Succeeded(factory.SetLinePointAttribute(*line, 1, 0));
  EXPECT_EQ(line->stroke().at(1).attribute, 0);
  attribute->undo();
  std::unique_ptr<Command> modify = Succeeded(factory.ModifyLinePoint(*line, 3, {3000, 700, 2}));
  EXPECT_EQ(line->stroke().back(), (VecPoint{3000, 700, 2}));
  modify->undo();
  // Also covers the attribute edit, whose undo was not compared on its own.
  EXPECT_EQ(Document(), original);
}

TEST_F(LineEditTest, PointEditFailuresReportTheirCodes) {
  MdlLines* line = AddLine(Stroke({{0, 0, 0}, {1000, 0, 0}}), u"l");
  MdlRect* rect = AddRect(root, ParamRect{0, 0, 10, 10, 0});
  const std::string before = Document();
  // A line of two points cannot lose one.
  EXPECT_EQ(factory.DeleteLinePoint(*line, 0).code(), 41);
  // The position is 500 away from the line, far over the tolerance of 10.
  EXPECT_EQ(factory.AddLinePoint(*line, {500, 500, 0}, 10).code(), 42);
  EXPECT_EQ(factory.AddLinePoint(*rect, {5, 0, 0}, 10).code(), 40);
  // A list without any line is an error, whereas a rectangle among lines is passed over.
  EXPECT_EQ(factory.ReverseLines({rect}).code(), 40);
  EXPECT_EQ(Document(), before);
}

TEST_F(LineEditTest, ReversalSkipsObjectsThatAreNoLines) {
  MdlLines* a = AddLine(Stroke({{0, 0, 0}, {1000, 0, 2}}), u"a");
  MdlRect* rect = AddRect(root, ParamRect{0, 0, 10, 10, 0});
  MdlLines* b = AddLine(Stroke({{0, 5, 3}, {1000, 5, 0}}), u"b");
  const std::string before = Document();
  std::unique_ptr<Command> command = Succeeded(factory.ReverseLines({a, rect, b}));
  // Points change order together with their attributes: the 2 stays with (1000, 0) and is now at
  // the front.
  EXPECT_THAT(a->stroke(), ElementsAre(VecPoint{1000, 0, 2}, VecPoint{0, 0, 0}));
  EXPECT_THAT(b->stroke(), ElementsAre(VecPoint{1000, 5, 0}, VecPoint{0, 5, 3}));
  ExpectUndoRedo(*command, before, Document());
}

TEST_F(LineEditTest, TrimUsesTheDocumentRoot) {
  MdlLines* line = AddLine(Stroke({{0, 0, 0}, {1000, 0, 0}}), u"l");
  AddLine(Stroke({{800, -100, 0}, {800, 100, 0}}), u"wall");
  // The wall crosses the line at x = 800 and the picked position 990 lies beyond it, so the piece
  // from 800 to 1000 goes.
  std::unique_ptr<Command> command = Succeeded(factory.TrimLine(*line, root, {990, 0, 0}));
  EXPECT_EQ(line->stroke().back(), (VecPoint{800, 0, 0}));
  command->undo();
  EXPECT_EQ(line->stroke().back(), (VecPoint{1000, 0, 0}));
  MdlLines* apart = AddLine(Stroke({{0, 5000, 0}, {1000, 5000, 0}}), u"apart");
  // The wall only spans y from -100 to 100, so nothing crosses this line at y = 5000.
  EXPECT_EQ(factory.TrimLine(*apart, root, {990, 5000, 0}).code(), 47);
}

TEST_F(LineEditTest, SplittingPutsTheHalvesWhereTheLineStood) {
  // The neighbours on both sides show that the halves take the line's place and are not appended.
  Named(root, u"a");
  MdlLines* line = AddLine(Stroke({{0, 0, 0}, {8000, 0, 1}, {16000, 0, 0}}), u"cut");
  Named(root, u"z");
  const std::string before = Document();
  std::unique_ptr<Command> command = Succeeded(factory.CutLine(*line, {8000, 0, 0}));
  ASSERT_EQ(root.children()->size(), 4u);
  MdlLines& first = static_cast<MdlLines&>(*root.children()->at(1));
  MdlLines& second = static_cast<MdlLines&>(*root.children()->at(2));
  EXPECT_THAT(factory.resultObjects(), ElementsAre(&first));
  // The cut falls on the inner point, which both halves receive as an end, with attribute 0 in
  // place of its former 1.
  EXPECT_THAT(first.stroke(), ElementsAre(VecPoint{0, 0, 0}, VecPoint{8000, 0, 0}));
  EXPECT_THAT(second.stroke(), ElementsAre(VecPoint{8000, 0, 0}, VecPoint{16000, 0, 0}));
  ExpectUndoRedo(*command, before, Document());
  // Undo returns the same line object, so the pointer can be used for the refused cuts below.
  EXPECT_EQ(root.children()->at(1).get(), line);
  // A cut at the line's own start would leave nothing on one side.
  EXPECT_EQ(factory.CutLine(*line, {0, 0, 0}).code(), 44);
  EXPECT_EQ(factory.CutLine(*line, {8000, 50000, 0}).code(), 45);
}

TEST_F(LineEditTest, JoiningGivesOneLineAtTheFirstLinesPlace) {
  // This line stands first in the group but is passed second, so the test can tell the first
  // argument's place from the first place in the group.
  MdlLines* b = AddLine(Stroke({{10, 0, 0}, {11, 0, 0}, {12, 0, 0}, {13, 0, 0}}), u"b");
  Named(root, u"m");
  MdlLines* a = AddLine(Stroke({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), u"a");
  Named(root, u"z");
  const std::string before = Document();
  std::unique_ptr<Command> command = Succeeded(factory.ConnectLines(*a, *b));
  // Both sources are gone and the new line has no name; it stands between m and z, where a was.
  EXPECT_THAT(ChildNames(root), ElementsAre("m", "", "z"));
  auto& joined = static_cast<MdlLines&>(*root.children()->at(1));
  EXPECT_THAT(factory.resultObjects(), ElementsAre(&joined));
  // Three points of a followed by four of b; the gap from 2 to 10 becomes a segment.
  ASSERT_EQ(joined.stroke().size(), 7u);
  EXPECT_EQ(joined.stroke().at(2), (VecPoint{2, 0, 0}));
  EXPECT_EQ(joined.stroke().at(3), (VecPoint{10, 0, 0}));
  ExpectUndoRedo(*command, before, Document());
  EXPECT_EQ(factory.ConnectLines(*a, *a).code(), 43);
}

TEST_F(LineEditTest, JoiningWithTheNearestLineReversesItWhenItsLastPointIsNearer) {
  MdlLines* a = AddLine(Stroke({{0, 0, 0}, {1000, 0, 0}}), u"a");
  AddLine(Stroke({{5000, 0, 0}, {2000, 0, 0}}), u"near-by-its-end");
  AddLine(Stroke({{9000, 0, 0}, {9500, 0, 0}}), u"far");
  const std::string before = Document();
  // From x = 1900 the nearest end is the neighbour's last point at 2000, 100 away, against 7100 to
  // the far line. That neighbour is turned round, so the joined stroke goes on from 1000 to 2000
  // and then to 5000.
  std::unique_ptr<Command> command = Succeeded(factory.ConnectNearestLine(*a, {1900, 0, 0}));
  EXPECT_THAT(ChildNames(root), ElementsAre("", "far"));
  auto& joined = static_cast<MdlLines&>(*root.children()->front());
  EXPECT_THAT(factory.resultObjects(), ElementsAre(&joined));
  EXPECT_THAT(joined.stroke(), ElementsAre(VecPoint{0, 0, 0}, VecPoint{1000, 0, 0}, VecPoint{2000, 0, 0},
                                           VecPoint{5000, 0, 0}));
  ExpectUndoRedo(*command, before, Document());
}

TEST_F(LineEditTest, JoiningWithoutAnotherLineReports46) {
  MdlLines* a = AddLine(Stroke({{0, 0, 0}, {1000, 0, 0}}), u"a");
  AddRect(root, ParamRect{0, 0, 10, 10, 0});
  // The position lies on the line itself, but neither that line nor the rectangle counts as a
  // partner.
  EXPECT_EQ(factory.ConnectNearestLine(*a, {0, 0, 0}).code(), 46);
}

}  // namespace
}  // namespace quillet
