// Drawings that are cut short, lie about their counts, carry numbers no
// drawing needs or describe more than any conversion could hold: every one
// ends in its status, quickly, and within the point limit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/convlib/dxf_fill_fixture.h"
#include "tests/convlib/stroke_font_fixture.h"

namespace farrow::testing {
namespace {

using Points = std::vector<TMcVect>;

// One row of a table: a drawing and the number its conversion must return. In the tables below 0
// is success, 5 too many points or too much work, 6 nothing left to draw and 7 values too large
// for the output.
struct DrawingCase {
  const char* name;
  DxfDrawing drawing;
  int32_t status;
};

// The tests assemble DXF text from groups, sections or whole drawings, have the fixture convert
// it, and compare the status. Points are compared only where bad input still gives a drawing.
class DxfBadInputTest : public DxfTest {
 protected:
  // A wrong status does not end the loop, so one run reports every failing row, each under its
  // name.
  void ExpectStatuses(const std::vector<DrawingCase>& cases) {
    for (const DrawingCase& c : cases) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(ConvertDrawing(c.drawing), c.status);
    }
  }
};

TEST_F(DxfBadInputTest, EveryCutOfADrawingIsASyntaxError) {
  // Header, tables, a block with curves and several entities are all present, so the cuts fall
  // inside each kind of section as well as between them.
  const DxfDrawing drawing{.header = Groups({{9, "$ACADVER"}, {1, "AC1009"}}),
                           .tables = LinetypeTable({{"DASH", {1, -1}}}) + LayerTable({{"0", "DASH"}}),
                           .blocks = Block("B", Circle(0, 0, 1) + LwPolyline({{0, 0, 0.5}, {3, 0, 0}})),
                           .entities = Insert("B", 5, 5) + Arc(0, 0, 4, 0, 90) + Line(0, 0, 10, 5)};
  const std::string text = drawing.Text();
  ASSERT_EQ(ConvertText(text), FARROW3_STATUS_OK);
  // The text counts as complete once the final EOF is whole; the line end after it is not
  // required, so cuts behind it are left out.
  const std::size_t complete = text.rfind("EOF") + 3;
  // The shortest cut is the empty text and the longest ends in "EO". The work grows with the
  // square of the text's length, so keep the drawing small.
  for (std::size_t length = 0; length < complete; ++length) {
    ASSERT_EQ(ConvertText(text.substr(0, length)), FARROW3_STATUS_DXF_SYNTAX) << length;
  }
}

TEST_F(DxfBadInputTest, MissingSectionsLeaveNothingToConvert) {
  // An end marker alone is a well-formed drawing, merely an empty one. The empty text at the end
  // lacks even that and is a syntax error.
  EXPECT_EQ(ConvertText("0\nEOF\n"), FARROW3_STATUS_NOTHING);
  EXPECT_EQ(ConvertText(Section("HEADER", "") + "0\nEOF\n"), FARROW3_STATUS_NOTHING);
  // A block draws only where an INSERT places it, so a definition by itself gives no output.
  EXPECT_EQ(ConvertText(Section("BLOCKS", Block("B", Line(0, 0, 1, 1))) + "0\nEOF\n"),
            FARROW3_STATUS_NOTHING);
  EXPECT_EQ(ConvertText(""), FARROW3_STATUS_DXF_SYNTAX);
}

TEST_F(DxfBadInputTest, DeclaredCountsBeyondWhatIsGiven) {
  // Two vertices given of 2^31 - 1 declared: the others lie at the origin.
  const std::string polyline = Groups(
      {{0, "LWPOLYLINE"}, {8, "0"}, {90, "2147483647"}, {10, "10"}, {20, "10"}, {10, "20"}, {20, "10"}});
  ASSERT_EQ(ConvertEntities(polyline), FARROW3_STATUS_OK);
  // 10 mm are 1000 counts. All vertices that were not given share the origin, and repeated points
  // collapse, so two billion of them leave a single last point.
  EXPECT_EQ(Output(), (Points{P(1000, 1000, kFirst), P(2000, 1000, kInner), P(0, 0, kLast)}));

  // Knots 0 and `knot` given; those declared beyond are 0.
  auto spline = [](const char* degree, const char* knots, const char* points, const char* knot = "0") {
    // Codes 71, 72 and 73 declare the degree, the knots and the control points; only two knots and
    // one point follow, whatever is declared.
    return Groups({{0, "SPLINE"},
                   {8, "0"},
                   {71, degree},
                   {72, knots},
                   {73, points},
                   {40, "0"},
                   {40, knot},
                   {10, "1"},
                   {20, "1"},
                   {30, "0"}});
  };
  // A spline needs as many knots as control points plus degree plus one: 2000000000 + 3 + 1 =
  // 2000000004, and 100000 + 99999 + 1 = 200000. Rows that keep this rule get past a check of the
  // counts, so that something else has to stop them.
  const std::vector<DrawingCase> cases = {
      // Billions of samples.
      {"two billion control points", {.entities = spline("3", "2000000004", "2000000000")}, 5},
      // An order of 100,000 over knots never given (all 0): too much work.
      {"order 100000", {.entities = spline("99999", "200000", "100000")}, 5},
      {"order beyond the knots", {.entities = spline("3", "2000000000", "4")}, 6},
      {"negative counts", {.entities = spline("3", "-8", "-4")}, 6},
      // Knots that decrease (given 1, then 0s never given) are no spline.
      {"knots that decrease", {.entities = spline("3", "2000000004", "2000000000", "1")}, 6},
      {"dash pattern of 2^31 - 1 elements",
       {.tables = Groups({{0, "TABLE"},
                          {2, "LTYPE"},
                          {0, "LTYPE"},
                          {2, "D"},
                          {73, "2147483647"},
                          {49, "1"},
                          {0, "ENDTAB"}}) +
                  LayerTable({{"0", "D"}}),
        .entities = Line(0, 0, 10, 0)},
       0},
  };
  ExpectStatuses(cases);
}

TEST_F(DxfBadInputTest, NumbersAtTheEndsOfTheDoubleRange) {
  // For the bulge of 1e308 the half angle, twice its arctangent, is pi in a double, whose sine is
  // about 1.2e-16; half the chord of 10 over that gives a radius of about 4e16. The tiny direction
  // fails the other way: 1e-308 squared underflows to 0, so a length taken from plain squares
  // would be 0 and leave no direction to draw along.
  const std::vector<DrawingCase> cases = {
      {"line to 1e308", {.entities = Line(0, 0, 1e308, 1)}, 7},
      {"circle of radius 1e308", {.entities = Circle(0, 0, 1e308)}, 7},
      // Angles so large that every step along the curve is lost: one place.
      {"arc of huge angles", {.entities = Arc(0, 0, 5, 1e300, -1e300)}, 6},
      {"ellipse of huge parameters",
       {.entities = Groups(
            {{0, "ELLIPSE"}, {8, "0"}, {11, "5"}, {21, "0"}, {40, "0.5"}, {41, "1e300"}, {42, "-1e300"}})},
       6},
      // Almost a full turn of a circle of radius 4e16.
      {"bulge of 1e308", {.entities = LwPolyline({{0, 0, 1e308}, {10, 0, 0}})}, 7},
      {"bulge of 1e-308", {.entities = LwPolyline({{0, 0, 1e-308}, {10, 0, 0}})}, 0},
      {"block scaled by 1e308",
       {.blocks = Block("B", Line(0, 0, 1e308, 1)),
        .entities = Groups({{0, "INSERT"}, {8, "0"}, {2, "B"}, {41, "1e308"}, {42, "1e308"}})},
       7},
      {"ray of a tiny direction",
       {.entities = Groups({{0, "XLINE"}, {8, "0"}, {11, "1e-308"}, {21, "1e-308"}})},
       0},
  };
  ExpectStatuses(cases);
}

TEST_F(DxfBadInputTest, DashesWithoutLength) {
  // The line type hangs on layer 0, and the entities name that layer without a type of their own,
  // so they take the dashes from it.
  auto dashed = [](std::vector<double> elements, std::string entity) {
    return DxfDrawing{.tables = LinetypeTable({{"D", elements}}) + LayerTable({{"0", "D"}}),
                      .entities = entity};
  };
  // Code 48 is the entity's own line type scale. Zero shrinks any pattern to no length, so walking
  // along the line by dashes would never reach its end.
  const std::string scaledToZero =
      Groups({{0, "LINE"}, {8, "0"}, {48, "0"}, {10, "0"}, {20, "0"}, {11, "10"}, {21, "10"}});
  TMcParam param = DefaultParam(WriteDrawing(dashed({0, 0}, Line(0, 0, 10, 10)).Text()));
  param.spotSize = 0;  // dots without size: drawn solid
  ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(1000, 1000, kLast)}));
  // The pattern itself has length this time and loses it only through the entity's scale, so a
  // check of the table's elements alone would not be enough.
  param = DefaultParam(WriteDrawing(dashed({1, -1}, scaledToZero).Text()));
  param.spotSize = 0;
  ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(1000, 1000, kLast)}));

  // A pattern of 2e-300 mm fits 5e300 times into 10 mm, so the number of dashes must be judged
  // before they are made. At the other end, 10 * 1e308 overflows to infinity: the first dash then
  // covers the whole line, which still converts.
  const std::vector<DrawingCase> cases = {
      {"gaps alone", dashed({-1, -2}, Line(0, 0, 10, 0)), 6},
      {"tiny gaps alone", dashed({-1e-300}, Circle(0, 0, 10)), 6},
      // Dashes and gaps of 1e-300 mm: more dashes than points.
      {"tiny dashes", dashed({1e-300, -1e-300}, Line(0, 0, 10, 0)), 5},
      {"tiny dashes on a curve", dashed({1e-300, -1e-300}, Arc(0, 0, 10, 0, 90)), 5},
      {"a huge dash scale",
       {.header = Groups({{9, "$LTSCALE"}, {40, "1e308"}}),
        .tables = LinetypeTable({{"D", {10, -10}}}) + LayerTable({{"0", "D"}}),
        .entities = Line(0, 0, 10, 0)},
       0},
  };
  ExpectStatuses(cases);
}

// `depth` blocks, each placing the next one twice; the last holds `leaf`.
DxfDrawing DoublingBlocks(int depth, const std::string& leaf) {
  // A depth of 3 gives B0 with B1 twice, B1 with B2 twice and B2 with the leaf, so four copies
  // from one INSERT. The depth must be at least 1, or B0 would not exist.
  DxfDrawing drawing;
  for (int i = 0; i < depth; ++i) {
    const std::string next = "B" + std::to_string(i + 1);
    const std::string content = i + 1 == depth ? leaf : Insert(next, 0, 0) + Insert(next, 0, 0);
    drawing.blocks += Block("B" + std::to_string(i), content);
  }
  drawing.entities = Insert("B0", 0, 0);
  return drawing;
}

TEST_F(DxfBadInputTest, BlockReferencesThatExpandWithoutEnd) {
  // Code 60 with the value 1 makes the line invisible: it is read and placed but draws nothing.
  const std::string hidden =
      Groups({{0, "LINE"}, {8, "0"}, {60, "1"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}});
  // Codes 70 and 71 are the column and row counts, 44 and 45 the distances between them. One such
  // INSERT can ask for 2e9 * 2e9 = 4e18 copies.
  auto array = [](const char* rows, const char* columns, const char* spacing) {
    return Groups(
        {{0, "INSERT"}, {8, "0"}, {2, "B"}, {70, columns}, {71, rows}, {44, spacing}, {45, spacing}});
  };
  // A circle too small to leave its centre: measured, but without extent.
  const std::string dot = Circle(3, 3, 1e-300);
  // Visiting copies one by one would not finish in the first rows, so a block without output has
  // to be recognised as such and skipped whole. Where copies do draw, the point limit ends the
  // expansion.
  const std::vector<DrawingCase> cases = {
      // Copies that draw nothing draw nothing however many there are.
      {"four billion billion hidden copies",
       {.blocks = Block("B", hidden), .entities = array("2000000000", "2000000000", "1")},
       6},
      {"2^40 hidden copies through nesting", DoublingBlocks(40, hidden), 6},
      {"an empty block in billions",
       {.blocks = Block("B", ""), .entities = array("2000000000", "2000000000", "0")},
       6},
      // Copies that draw fill the point list.
      {"billions of lines",
       {.blocks = Block("B", Line(0, 0, 1, 1)), .entities = array("2000000000", "2000000000", "0.001")},
       5},
      {"2^40 lines through nesting", DoublingBlocks(40, Line(0, 0, 1, 1)), 5},
      // Copies that are measured but never drawn (a drawing without extent
      // draws no curves): the work budget ends them.
      {"2^40 dots through nesting", DoublingBlocks(40, dot), 5},
      {"negative row and column counts",
       {.blocks = Block("B", Line(0, 0, 1, 1)), .entities = array("-1", "-5", "1")},
       6},
  };
  ExpectStatuses(cases);
}

TEST_F(DxfBadInputTest, FillsThatDeclareOrAskForTooMuch) {
  // The line gives each drawing something to output, so a fill that yields nothing does not turn
  // the status into 6.
  const std::string frame = Line(0, 0, 10, 10);
  const std::string squareVertices =
      Groups({{10, "1"}, {20, "1"}, {10, "9"}, {20, "1"}, {10, "9"}, {20, "9"}, {10, "1"}, {20, "9"}});
  // The number of paths is passed as text, apart from the paths themselves, so that a case can
  // declare more or fewer than it gives.
  auto hatch = [](const std::string& paths, const char* pathCount = "1") {
    return Groups({{0, "HATCH"}, {8, "0"}, {91, pathCount}}) + paths + Groups({{75, "0"}, {76, "1"}});
  };
  // Knots 0 and `knot` given; those declared beyond are 0.
  auto splineEdge = [](const char* knots, const char* points, const char* knot) {
    return Groups({{72, "4"},
                   {94, "3"},
                   {73, "0"},
                   {74, "0"},
                   {95, knots},
                   {96, points},
                   {40, "0"},
                   {40, knot},
                   {10, "1"},
                   {20, "1"}});
  };
  struct Case {
    const char* name;
    std::string entities;
    int32_t status;
  };
  // Status 0 in the rows with decreasing or absent knots means that a fill which cannot be built
  // does not fail the drawing. Edge types run from 1 to 4, so type 5 cannot be read and has a
  // status of its own.
  const std::vector<Case> cases{
      {"2^31 - 1 paths declared, one given", frame + hatch(Square(1, 1, 8), "2147483647"), 0},
      // The vertices not given lie at the origin.
      {"2^31 - 1 vertices declared, four given",
       frame + hatch(Groups({{92, "3"}, {72, "0"}, {73, "1"}, {93, "2147483647"}}) + squareVertices), 0},
      {"2^31 - 1 edges declared, four given",
       frame + hatch(Groups({{92, "1"}, {93, "2147483647"}}) + LineEdge(1, 1, 9, 1) + LineEdge(9, 1, 9, 9) +
                     LineEdge(9, 9, 1, 9) + LineEdge(1, 9, 1, 1)),
       0},
      {"negative counts", frame + hatch(Groups({{92, "2"}, {93, "-4"}}) + squareVertices, "-1"), 0},
      {"a spline edge of two billion control points",
       frame + Hatch({EdgePath({splineEdge("2000000004", "2000000000", "0"), LineEdge(1, 1, 9, 1)}, 1)}), 5},
      {"a spline edge whose knots decrease",
       frame + Hatch({EdgePath({splineEdge("2000000004", "2000000000", "1"), LineEdge(1, 1, 9, 1)}, 1)}), 0},
      {"a spline edge of knots never given",
       frame + Hatch({EdgePath({splineEdge("2147483647", "4", "0")}, 1)}), 0},
      {"an edge of type 5", frame + Hatch({EdgePath({Groups({{72, "5"}})}, 1)}), 30},
      {"a circle of radius 1e308", frame + Hatch({EdgePath({ArcEdge(0, 0, 1e308, 0, 360)}, 1)}), 5},
      {"an ellipse of axis 1e308",
       frame + Hatch({EdgePath({Groups({{72, "3"},
                                        {10, "0"},
                                        {20, "0"},
                                        {11, "1e308"},
                                        {21, "1e308"},
                                        {40, "1e308"},
                                        {50, "0"},
                                        {51, "360"}})},
                               1)}),
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMcParam param = DefaultParam(WriteDrawing(DxfDrawing{.entities = c.entities}.Text()));
    // The pitch is in µm, so the lines lie 1 mm apart: the squares of 8 mm need about eight and
    // stay far below the point limit.
    param.fillPitch = 1000;
    EXPECT_EQ(Convert(param), c.status);
  }

  // Two kilometres of output for 10 mm: a pitch of 1 µm is 5e-9 mm of the
  // drawing, two billion scan lines.
  TMcParam param =
      DefaultParam(WriteDrawing(DxfDrawing{.entities = frame + Hatch({Square(0, 0, 10)})}.Text()));
  param.ratioType = FARROW3_RATIO_FREE;
  // 2 km over 10 mm is a factor of 200,000. The pitch applies to the output, so it shrinks by that
  // factor when measured in the drawing.
  param.sizeY = 2000000000;
  param.fillPitch = 1;
  EXPECT_EQ(Convert(param), FARROW3_STATUS_TOO_MANY_POINTS);
  param.ratioType = 3;
  param.fillPitch = 1;
  EXPECT_EQ(Convert(param), FARROW3_STATUS_OK);  // 10,000 lines
}

TEST_F(DxfBadInputTest, TextsBeyondThePointLimit) {
  // The font has a single glyph, and both texts consist of A alone, so the number of points
  // follows from the number of letters.
  const auto font = WriteStrokeFont(folder_.path(), "font.fon", {Rising(0x8260)});
  const std::string style =
      Groups({{0, "TABLE"}, {2, "STYLE"}, {0, "STYLE"}, {2, "STANDARD"}, {41, "1"}, {0, "ENDTAB"}});
  auto convert = [&](const std::string& entities) {
    TMcParam param = DefaultParam(WriteDrawing(DxfDrawing{.tables = style, .entities = entities}.Text()));
    // At most one byte less than the field is copied, so its last byte stays as DefaultParam left
    // it.
    std::strncpy(param.strFontPath, font.c_str(), sizeof param.strFontPath - 1);
    param.fontLocale = 1;
    return Convert(param);
  };
  // Each letter draws two points, as the four points for "AA" below show, so this text asks for
  // 200,000. The height of 1e-3 keeps the long row small.
  const std::string many(100000, 'A');
  EXPECT_EQ(convert(Groups({{0, "TEXT"}, {8, "0"}, {40, "1e-3"}, {1, many}})),
            FARROW3_STATUS_TOO_MANY_POINTS);
  // A reference width beyond any count of characters wraps nothing.
  EXPECT_EQ(convert(Groups({{0, "MTEXT"}, {8, "0"}, {40, "1"}, {41, "1e308"}, {11, "1"}, {1, "AA"}})),
            FARROW3_STATUS_OK);
  // Both letters are drawn, two points each; dividing by the huge width must not lose or repeat
  // any.
  EXPECT_EQ(Output().size(), 4u);
}

TEST_F(DxfBadInputTest, FilesThatCannotBeRead) {
  const std::filesystem::path pipe = folder_.path() / "pipe.dxf";
  // Opening a pipe for reading normally waits for a writer, and none ever comes here. The reader
  // has to see that this is no regular file, or the test would hang.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(Convert(DefaultParam(pipe)), FARROW3_STATUS_UNREADABLE);

  const std::filesystem::path huge =
      WriteDrawing(DxfDrawing{.entities = Line(0, 0, 1, 1)}.Text(), "huge.dxf");
  // One byte more than 512 MiB. The drawing at the start is complete and valid, so the size alone
  // causes the refusal.
  std::filesystem::resize_file(huge, std::uintmax_t{512} * 1024 * 1024 + 1);  // sparse: no disk used
  EXPECT_EQ(Convert(DefaultParam(huge)), FARROW3_STATUS_UNREADABLE);

  // The name ends like a drawing, yet a folder counts as not found, whereas the pipe above exists
  // and is unreadable.
  const std::filesystem::path folder = folder_.path() / "folder.dxf";
  std::filesystem::create_directory(folder);
  EXPECT_EQ(Convert(DefaultParam(folder)), FARROW3_STATUS_NOT_FOUND);
}

}  // namespace
}  // namespace farrow::testing
