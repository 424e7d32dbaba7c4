// DXF drawings read section by section: what ends in a syntax error, what is
// taken as it is written, the version and the entity types not converted,
// layers and linetypes chosen per entity, and block references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/convlib/dxf_fixture.h"

namespace farrow::testing {
namespace {

using Points = std::vector<TMcVect>;

// One row of a table-driven test: a label for the failure trace, the complete file text and the
// expected status. The rows give the status as a plain number, 0 for success and 30 for a syntax
// error.
struct TextCase {
  const char* name;
  std::string text;
  int32_t status;
};

// One drawing unit comes out as 100 counts, so the line from (0, 0) to (10, 5) ends at (1000,
// 500). Most tests here draw this line, so that anything lost, added or misread around it shows up
// as a different output.
const Points kLine = {P(0, 0, kFirst), P(1000, 500, kLast)};

std::string LineDrawing() { return DxfDrawing{.entities = Line(0, 0, 10, 5)}.Text(); }

class DxfReaderTest : public DxfTest {};

TEST_F(DxfReaderTest, ALineComesOutInCountsOfTheField) {
  ASSERT_EQ(ConvertText(LineDrawing()), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), kLine);
  // The drawing sets nothing but its entities, and 5 is the code reported in that case. It is the
  // same code that AC1018 gets in the next test.
  EXPECT_EQ(Value(result_.dxfVersion), 5);
  EXPECT_EQ(Unsupported(), "");
}

TEST_F(DxfReaderTest, TheVersionComesFromTheHeader) {
  // The last row differs from AC1015 only by a trailing blank and yields 5 instead of 4. The value
  // is therefore compared as it stands, and a name that matches no older version falls to the
  // highest code.
  const std::vector<std::pair<const char*, int32_t>> versions = {{"AC1006", 0}, {"AC1009", 1}, {"AC1012", 2},
                                                                 {"AC1014", 3}, {"AC1015", 4}, {"AC1018", 5},
                                                                 {"AC1015 ", 5}};
  for (const auto& [acadVersion, code] : versions) {
    SCOPED_TRACE(acadVersion);
    const std::string header = Groups({{9, "$ACADVER"}, {1, acadVersion}, {9, "$LTSCALE"}, {40, "1.0"}});
    ASSERT_EQ(ConvertDrawing({.header = header, .entities = Line(0, 0, 10, 5)}), FARROW3_STATUS_OK);
    EXPECT_EQ(Value(result_.dxfVersion), code);
  }
}

TEST_F(DxfReaderTest, SpellingsThatReadTheSame) {
  // Each row must give the same line. A comma stands for the decimal point, so "5,00" is 5.
  // Blanks, a tab or a plus sign around a number do no harm, and 0.5e+1 is 5. 1e-400 is too small
  // for a double and reads as 0 instead of failing, while 1e400 is an error further down. In the
  // CR row the final EOF has no line end at all, and text after EOF is not parsed.
  const std::vector<TextCase> cases = {
      {"comma as decimal mark",
       Section("ENTITIES",
               Groups({{0, "LINE"}, {8, "0"}, {10, "0,0"}, {20, "0"}, {11, "10,0"}, {21, "5,00"}})) +
           "0\nEOF\n",
       0},
      {"blanks around codes and numbers",
       " 0\nSECTION\n  2\nENTITIES\n0\nLINE\n8\n0\n10\n 0 \n20\n0\n11\n\t10\n"
       "21\n+5\n0\nENDSEC\n0\nEOF\n",
       0},
      {"an exponent",
       Section("ENTITIES",
               Groups({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1E1"}, {21, "0.5e+1"}})) +
           "0\nEOF\n",
       0},
      {"a number too small for a double",
       Section("ENTITIES",
               Groups({{0, "LINE"}, {8, "0"}, {10, "1e-400"}, {20, "0"}, {11, "10"}, {21, "5"}})) +
           "0\nEOF\n",
       0},
      {"CR line ends",
       "0\rSECTION\r2\rENTITIES\r0\rLINE\r8\r0\r10\r0\r20\r0\r11\r10\r21\r5\r0\rENDSEC\r0\rEOF", 0},
      {"CR LF line ends",
       "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\n0\r\n10\r\n0\r\n20\r\n0\r\n11\r\n10\r\n"
       "21\r\n5\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n",
       0},
      {"everything after EOF", LineDrawing() + "garbage\n", 0},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Stops at the first row with a wrong status, since the output compared next means nothing
    // without a successful conversion.
    ASSERT_EQ(ConvertText(c.text), c.status);
    EXPECT_EQ(Output(), kLine);
  }
}

TEST_F(DxfReaderTest, CommentsAndSectionsOfOtherWritersArePassedOver) {
  const std::string comment = Groups({{999, "written by a program"}});
  const std::string line = Line(0, 0, 10, 5);
  const std::string entities = Section("ENTITIES", line);
  // A preview picture as current writers store it: hexadecimal chunks.
  const std::string thumbnail =
      Section("THUMBNAILIMAGE", Groups({{90, "12"}, {310, "0A1B2C3D4E5F0A1B2C3D4E5F"}, {310, "FFFE00"}}));
  // Comments stand after the table's name and inside a layer record, so both the table loop and
  // the record loop have to pass over them.
  const std::string layerTable = Groups({{0, "TABLE"},
                                         {2, "LAYER"},
                                         {999, "layers"},
                                         {0, "LAYER"},
                                         {2, "0"},
                                         {999, ""},
                                         {6, "CONTINUOUS"},
                                         {0, "ENDTAB"}});
  // A comment may stand before any group, even between SECTION and its name or between the x and y
  // of a point. One comment has the value "0", which must not be taken for the start of an entity.
  // The data store row places ENTITIES and SECTION as ordinary values inside a section the reader
  // does not know: only ENDSEC under code 0 may end it, and the real ENTITIES section after it
  // must still be read.
  const std::vector<TextCase> cases = {
      {"a comment before SECTION", comment + entities + "0\nEOF\n", 0},
      {"a comment between SECTION and its name",
       "0\nSECTION\n" + comment + "2\nENTITIES\n" + line + "0\nENDSEC\n0\nEOF\n", 0},
      {"a comment between the groups of an entity",
       Section("ENTITIES", Groups({{0, "LINE"},
                                   {8, "0"},
                                   {10, "0"},
                                   {999, "start"},
                                   {20, "0"},
                                   {11, "10"},
                                   {999, "0"},
                                   {21, "5"}})) +
           "0\nEOF\n",
       0},
      {"comments inside a table", Section("TABLES", layerTable) + entities + "0\nEOF\n", 0},
      {"a comment before EOF", entities + comment + "0\nEOF\n", 0},
      {"a thumbnail section", thumbnail + entities + "0\nEOF\n", 0},
      {"a data store with binary-looking values",
       Section("ACDSDATA", Groups({{70, "2"},
                                   {0, "ACDSSCHEMA"},
                                   {310, "\x01\x7F\xFE\xFF"},
                                   {0, "ACDSRECORD"},
                                   {2, "ENTITIES"},
                                   {1, "SECTION"}})) +
           entities + "0\nEOF\n",
       0},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(ConvertText(c.text), c.status);
    EXPECT_EQ(Output(), kLine);
  }
}

TEST_F(DxfReaderTest, MalformedDrawingsAreSyntaxErrors) {
  const std::string line = Line(0, 0, 10, 5);
  const std::string entities = Section("ENTITIES", line);
  // The reader is strict even about data it does not use: the codes of a skipped section must be
  // integers ("31O" ends in a letter), and so must the unused group 39 of a LINE be a number.
  // 4294967296 is 2 to the 32nd and would wrap to 0 in 32 bits, turning the row into a valid
  // entity, so the range has to be checked. A count must come before its dashes, group 73 before
  // 49. The binary row passes its length, 44, because a string built from the pointer alone would
  // end at the first zero byte.
  const std::vector<TextCase> cases = {
      {"no EOF", entities, 30},
      {"ends after a code line", entities + "0\n", 30},
      {"blank before SECTION", "0\n SECTION\n2\nENTITIES\n" + line + "0\nENDSEC\n0\nEOF\n", 30},
      {"section without name", "0\nSECTION\n0\nENTITIES\n0\nENDSEC\n0\nEOF\n", 30},
      {"an unknown section that never ends", entities + Groups({{0, "SECTION"}, {2, "ACDSDATA"}, {70, "2"}}),
       30},
      {"an unknown section with a code that is no integer",
       Section("THUMBNAILIMAGE", Groups({{90, "3"}}) + "31O\n0A0B0C\n") + entities + "0\nEOF\n", 30},
      {"a comment code with a blank inside", "99 9\nwritten by hand\n" + entities + "0\nEOF\n", 30},
      {"code that is no integer", "0\nSECTION\n2\nENTITIES\nx0\nLINE\n0\nENDSEC\n0\nEOF\n", 30},
      {"code beyond 32 bits", "0\nSECTION\n2\nENTITIES\n4294967296\nLINE\n0\nENDSEC\n0\nEOF\n", 30},
      {"coordinate that is no number",
       Section("ENTITIES", Groups({{0, "LINE"}, {8, "0"}, {10, "1.2.3"}})) + "0\nEOF\n", 30},
      {"two commas", Section("ENTITIES", Groups({{0, "LINE"}, {8, "0"}, {10, "1,2,3"}})) + "0\nEOF\n", 30},
      {"NaN", Section("ENTITIES", Groups({{0, "LINE"}, {8, "0"}, {10, "nan"}})) + "0\nEOF\n", 30},
      {"infinity", Section("ENTITIES", Groups({{0, "LINE"}, {8, "0"}, {10, "inf"}})) + "0\nEOF\n", 30},
      {"beyond a double", Section("ENTITIES", Groups({{0, "LINE"}, {8, "0"}, {10, "1e400"}})) + "0\nEOF\n",
       30},
      {"two signs", Section("ENTITIES", Groups({{0, "LINE"}, {8, "0"}, {10, "+-1"}})) + "0\nEOF\n", 30},
      {"flags that are no integer",
       Section("ENTITIES", Groups({{0, "LWPOLYLINE"}, {8, "0"}, {70, "1.5"}})) + "0\nEOF\n", 30},
      {"unused group of a kind, malformed", Section("ENTITIES", line + Groups({{39, "thick"}})) + "0\nEOF\n",
       30},
      {"BLOCK in ENTITIES", Section("ENTITIES", line + Groups({{0, "BLOCK"}})) + "0\nEOF\n", 30},
      {"ENDBLK in ENTITIES", Section("ENTITIES", line + Groups({{0, "ENDBLK"}})) + "0\nEOF\n", 30},
      {"BLOCKS starting with an entity", Section("BLOCKS", line) + entities + "0\nEOF\n", 30},
      {"two BLOCKS sections with blocks",
       Section("BLOCKS", Block("A", line)) + Section("BLOCKS", Block("B", line)) + entities + "0\nEOF\n", 30},
      {"two LAYER tables",
       Section("TABLES", LayerTable({{"0", "CONTINUOUS"}}) + LayerTable({{"A", "CONTINUOUS"}})) + entities +
           "0\nEOF\n",
       30},
      {"a layer record followed by another kind",
       Section("TABLES", Groups({{0, "TABLE"}, {2, "LAYER"}, {0, "LAYER"}, {2, "A"}, {0, "LTYPE"}})) +
           entities + "0\nEOF\n",
       30},
      {"a dash before its count",
       Section(
           "TABLES",
           Groups(
               {{0, "TABLE"}, {2, "LTYPE"}, {0, "LTYPE"}, {2, "D"}, {49, "1"}, {73, "1"}, {0, "ENDTAB"}})) +
           entities + "0\nEOF\n",
       30},
      {"a drawn line without layer",
       Section("ENTITIES", Groups({{0, "LINE"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}})) + "0\nEOF\n",
       30},
      {"binary drawing", std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION\0\x02\0ENTITIES\0", 44), 30},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    // EXPECT lets the remaining rows run after a failure. Only the status is checked, as no output
    // is promised for a syntax error.
    EXPECT_EQ(ConvertText(c.text), c.status);
  }
}

TEST_F(DxfReaderTest, EntityTypesNotConvertedAreNamedAndTheRestIsDrawn) {
  const std::string point = Groups({{0, "POINT"}, {8, "0"}, {10, "1"}, {20, "1"}});
  const std::string dimension = Groups({{0, "DIMENSION"}, {8, "0"}});
  // The status is a warning: the line between the two unsupported entities is still drawn. Only
  // the first type met is named, so DIMENSION does not replace POINT.
  ASSERT_EQ(ConvertEntities(point + Line(0, 0, 10, 5) + dimension), FARROW3_STATUS_DXF_UNSUPPORTED_ENTITY);
  EXPECT_EQ(Unsupported(), "POINT");
  EXPECT_EQ(Output(), kLine);

  // A name longer than the result's field is cut to 30 characters.
  const std::string longName(40, 'Q');
  // The entity has no layer, which would be a syntax error for a drawn LINE but is not for a type
  // that is skipped.
  ASSERT_EQ(ConvertEntities(Groups({{0, longName}}) + Line(0, 0, 10, 5)),
            FARROW3_STATUS_DXF_UNSUPPORTED_ENTITY);
  EXPECT_EQ(Unsupported(), std::string(30, 'Q'));

  // Inside a block that is never placed, too.
  ASSERT_EQ(ConvertDrawing({.blocks = Block("unused", point), .entities = Line(0, 0, 10, 5)}),
            FARROW3_STATUS_DXF_UNSUPPORTED_ENTITY);
  EXPECT_EQ(Unsupported(), "POINT");
}

TEST_F(DxfReaderTest, InvisibleEntitiesAreSkipped) {
  // Group 60 with the value 1 hides an entity. If it were ignored, this line to (50, 50) would add
  // a second stroke to the output.
  const std::string hidden =
      Groups({{0, "LINE"}, {8, "0"}, {60, "1"}, {10, "0"}, {20, "0"}, {11, "50"}, {21, "50"}});
  // Without a layer, but invisible: no error either.
  const std::string hiddenWithoutLayer =
      Groups({{0, "LINE"}, {60, "1"}, {10, "0"}, {20, "0"}, {11, "5"}, {21, "5"}});
  // The missing layer is an error only for a line that gets drawn, as the malformed cases show, so
  // visibility has to be decided before the layer is demanded.
  ASSERT_EQ(ConvertEntities(hidden + hiddenWithoutLayer + Line(0, 0, 10, 5)), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), kLine);
}

// Adds the caller's layer selection to the reader tests. The table is a member because the
// parameters only point to it, and it has to outlive the conversion.
class DxfLayerTest : public DxfReaderTest {
 protected:
  int32_t ConvertLayers(const DxfDrawing& drawing, const std::vector<std::string>& layers) {
    std::memset(&table_, 0, sizeof table_);
    // Nothing is checked here: each name must fit its entry with the terminator, and there may be
    // no more names than entries. The memset before it leaves the unused entries empty.
    for (std::size_t i = 0; i < layers.size(); ++i) std::strcpy(table_.names[i], layers[i].c_str());
    TMcParam param = DefaultParam(WriteDrawing(drawing.Text()));
    param.layerNames = &table_;
    return Convert(param);
  }
  TMcLayerTable table_{};
};

TEST_F(DxfLayerTest, OnlyTheCallersLayersAreConverted) {
  // Both lines are valid, so the selection alone decides the output. When no layer matches, the
  // result is the status for nothing to convert, not an empty success.
  const DxfDrawing drawing{.entities = Line(0, 0, 10, 5, "KEEP") + Line(0, 0, 20, 20, "DROP")};
  ASSERT_EQ(ConvertLayers(drawing, {"KEEP"}), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), kLine);
  // Names are compared byte for byte.
  EXPECT_EQ(ConvertLayers(drawing, {"keep"}), FARROW3_STATUS_NOTHING);
}

TEST_F(DxfLayerTest, BlockContentOnLayerZeroBelongsToTheLayerOfTheReference) {
  // The block holds one line on layer 0 and one on OTHER, and is placed twice. With PLACED
  // selected, only the layer 0 line of the first copy is drawn, because in the second copy that
  // line belongs to ELSEWHERE.
  const DxfDrawing drawing{.blocks = Block("B", Line(0, 0, 10, 5, "0") + Line(0, 0, 1, 1, "OTHER")),
                           .entities = Insert("B", 0, 0, "PLACED") + Insert("B", 20, 0, "ELSEWHERE")};
  ASSERT_EQ(ConvertLayers(drawing, {"PLACED"}), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), kLine);
  // The block's own layers are selected as they are, in every copy.
  ASSERT_EQ(ConvertLayers(drawing, {"OTHER"}), FARROW3_STATUS_OK);
  // Neither reference is on a selected layer, yet both copies draw their OTHER line, so a
  // reference may not be dropped by its own layer alone. The second copy is shifted by 20 units,
  // which is 2000 counts.
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(100, 100, kLast), P(2000, 0, kFirst), P(2100, 100, kLast)}));
}

TEST_F(DxfReaderTest, AnEntityTakesTheLinetypeOfItsLayerScaledByTheDrawing) {
  // Dashes of 0.5 and gaps of 0.25, doubled by $LTSCALE: 1 mm on, 0.5 mm off.
  const std::string tables = LinetypeTable({{"DASHED", {0.5, -0.25}}}) + LayerTable({{"0", "DASHED"}});
  const std::string header = Groups({{9, "$LTSCALE"}, {40, "2"}});
  ASSERT_EQ(ConvertDrawing({.header = header, .tables = tables, .entities = Line(0, 0, 3, 0)}),
            FARROW3_STATUS_OK);
  // The line is 300 counts long. Dashes run from 0 to 100 and from 150 to 250, and the last gap
  // ends exactly at the line's end, so no third dash starts.
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(100, 0, kLast), P(150, 0, kFirst), P(250, 0, kLast)}));

  // An entity's own linetype scale multiplies in; "CONTINUOUS" has no dashes.
  const std::string halfScale =
      Groups({{0, "LINE"}, {8, "0"}, {48, "0.5"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}});
  ASSERT_EQ(ConvertDrawing({.header = header, .tables = tables, .entities = halfScale}), FARROW3_STATUS_OK);
  // The scales multiply to 2 * 0.5 = 1, giving dashes of 50 counts and gaps of 25. The second dash
  // would run from 75 to 125 and is cut at the line's end, 100.
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(50, 0, kLast), P(75, 0, kFirst), P(100, 0, kLast)}));
  // Group 6 on the entity takes precedence over the linetype of its layer, which is still DASHED.
  const std::string solid =
      Groups({{0, "LINE"}, {8, "0"}, {6, "CONTINUOUS"}, {10, "0"}, {20, "0"}, {11, "3"}, {21, "0"}});
  ASSERT_EQ(ConvertDrawing({.header = header,
                            .tables = LinetypeTable({{"DASHED", {0.5, -0.25}}, {"CONTINUOUS", {}}}) +
                                      LayerTable({{"0", "DASHED"}}),
                            .entities = solid}),
            FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(300, 0, kLast)}));
}

TEST_F(DxfReaderTest, ByBlockInsideABlockTakesTheLayerOfTheReference) {
  const std::string tables =
      LinetypeTable({{"DASHED", {1, -1}}}) + LayerTable({{"0", "CONTINUOUS"}, {"D", "DASHED"}});
  // The line is on layer 0, which is CONTINUOUS, while the reference is on D, which is DASHED.
  // Dashes in the output therefore prove that ByBlock was resolved through the reference and not
  // through the line's own layer record.
  const std::string byBlock =
      Groups({{0, "LINE"}, {8, "0"}, {6, "ByBlock"}, {10, "0"}, {20, "0"}, {11, "3"}, {21, "0"}});
  ASSERT_EQ(
      ConvertDrawing({.tables = tables, .blocks = Block("B", byBlock), .entities = Insert("B", 0, 0, "D")}),
      FARROW3_STATUS_OK);
  // Without $LTSCALE the pattern is used at its own size: 100 counts on, 100 off, 100 on, which
  // fills the line of 300.
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(100, 0, kLast), P(200, 0, kFirst), P(300, 0, kLast)}));
}

TEST_F(DxfReaderTest, AComplexLinetypeIsDrawnSolidWithAWarning) {
  // The second element carries group 74 with the value 2 and this makes the linetype complex; the
  // 0 on the first one does not. The count in group 73 comes before the dashes, as the reader
  // demands.
  const std::string complex = Groups({{0, "TABLE"},
                                      {2, "LTYPE"},
                                      {0, "LTYPE"},
                                      {2, "GAS"},
                                      {73, "2"},
                                      {49, "1"},
                                      {74, "0"},
                                      {49, "-1"},
                                      {74, "2"},
                                      {0, "ENDTAB"}});
  const std::string tables = complex + LayerTable({{"0", "GAS"}});
  ASSERT_EQ(ConvertDrawing({.tables = tables, .entities = Line(0, 0, 10, 5)}),
            FARROW3_STATUS_DXF_COMPLEX_LINETYPE);
  // The whole pattern is dropped, not just its complex element: the line comes out as one unbroken
  // stroke and the status only warns.
  EXPECT_EQ(Output(), kLine);
}

TEST_F(DxfReaderTest, AnLwPolylineKeepsTheVerticesItDeclares) {
  // Group 90 declares three vertices but four follow. The fourth, (0, 1), is dropped without an
  // error. Group 70 is 0, so the polyline is open and no stroke leads back to the start.
  const std::string polyline = Groups({{0, "LWPOLYLINE"},
                                       {8, "0"},
                                       {90, "3"},
                                       {70, "0"},
                                       {10, "0"},
                                       {20, "0"},
                                       {10, "1"},
                                       {20, "0"},
                                       {10, "1"},
                                       {20, "1"},
                                       {10, "0"},
                                       {20, "1"}});
  ASSERT_EQ(ConvertEntities(polyline), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), (Points{P(0, 0, kFirst), P(100, 0, kInner), P(100, 100, kLast)}));
}

TEST_F(DxfReaderTest, BlockReferencesThatCannotBeResolved) {
  const std::string line = Line(0, 0, 10, 5);
  // Every case ends in the same status, so the detail is what tells a missing block from a
  // circular one. The last case goes from A to B to C and back to A, so comparing a block with its
  // direct parent is not enough: the whole chain of open references has to be checked.
  const struct {
    const char* name;
    DxfDrawing drawing;
    uint8_t detail;
  } cases[] = {
      {"no blocks at all", {.entities = Insert("B", 0, 0)}, FARROW3_DETAIL_BLOCK_UNDEFINED},
      {"an undefined block",
       {.blocks = Block("A", line), .entities = Insert("B", 0, 0)},
       FARROW3_DETAIL_BLOCK_UNDEFINED},
      {"a block that places itself",
       {.blocks = Block("A", line + Insert("A", 1, 0)), .entities = Insert("A", 0, 0)},
       FARROW3_DETAIL_BLOCK_INSERTS_ITSELF},
      {"blocks that place each other",
       {.blocks =
            Block("A", Insert("B", 1, 0)) + Block("B", Insert("C", 1, 0)) + Block("C", Insert("A", 1, 0)),
        .entities = Insert("A", 0, 0)},
       FARROW3_DETAIL_BLOCK_INSERTS_ITSELF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ConvertDrawing(c.drawing), FARROW3_STATUS_DXF_BLOCK_MISSING);
    EXPECT_EQ(int{result_.statusDetail}, c.detail);
  }
}

// A chain of `depth` blocks, each placing the next one step further right;
// the last holds a line.
DxfDrawing BlockChain(int depth) {
  DxfDrawing drawing;
  for (int i = 0; i < depth; ++i) {
    // The last block gets the line and every other one a reference to its successor, shifted by
    // 0.01 units, which is one count. The final x position thus counts the nested references.
    const std::string content =
        i + 1 == depth ? Line(0, 0, 10, 5) : Insert("B" + std::to_string(i + 1), 0.01, 0);
    drawing.blocks += Block("B" + std::to_string(i), content);
  }
  // This reference to B0 is the first level, so a chain of n blocks is n references deep.
  drawing.entities = Insert("B0", 0, 0);
  return drawing;
}

TEST_F(DxfReaderTest, NestingIsBoundedAt64References) {
  ASSERT_EQ(ConvertDrawing(BlockChain(64)), FARROW3_STATUS_OK);
  // Of the 64 references, the outer one adds no shift and the 63 inside the blocks add one count
  // each. The line therefore starts at 63 and ends at 1000 + 63 = 1063.
  EXPECT_EQ(Output(), (Points{P(63, 0, kFirst), P(1063, 500, kLast)}));
  EXPECT_EQ(int{result_.statusDetail}, FARROW3_DETAIL_NONE);
  // One more block makes 65 references and the conversion fails. The detail differs from that of a
  // block placing itself, as this chain does end and is merely too long.
  EXPECT_EQ(ConvertDrawing(BlockChain(65)), FARROW3_STATUS_DXF_BLOCK_MISSING);
  EXPECT_EQ(int{result_.statusDetail}, FARROW3_DETAIL_BLOCKS_TOO_DEEP);
}

TEST_F(DxfReaderTest, ABlockIsFoundByItsSecondNameToo) {
  // The record carries two different names, "*U1" in group 2 and "NAMED" in group 3, and the
  // reference uses the second. A lookup by group 2 alone would report the block as undefined.
  const std::string block = Groups({{0, "BLOCK"}, {8, "0"}, {2, "*U1"}, {3, "NAMED"}, {10, "0"}, {20, "0"}}) +
                            Line(0, 0, 10, 5) + Groups({{0, "ENDBLK"}});
  ASSERT_EQ(ConvertDrawing({.blocks = block, .entities = Insert("NAMED", 0, 0)}), FARROW3_STATUS_OK);
  EXPECT_EQ(Output(), kLine);
}

}  // namespace
}  // namespace farrow::testing
