// GetDxfLayerList as a caller uses it: the LAYER table, block contents and
// entities scanned line by line, names cut and de-duplicated.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/convlib/farrow3_api.h"
#include "tests/platform/scratch_folder.h"

namespace farrow::testing {
namespace {

using platform::testing::ScratchFolder;
using platform::testing::WriteFileBytes;

using Groups = std::vector<std::pair<std::string, std::string>>;

// Codes are strings, so a test can put blanks around the number on a code line. Each code and each
// value gets its own lineEnd, the last value included, so n groups make 2n lines: {"0", "EOF"}
// becomes "0\nEOF\n". Tests that count lines from the end of the file depend on this.
std::string Dxf(const Groups& groups, const char* lineEnd = "\n") {
  std::string text;
  for (const auto& [code, value] : groups) text += code + lineEnd + value + lineEnd;
  return text;
}

Groups LayerTable(const std::vector<std::string>& names) {
  // The LTYPE table comes first and has a group 2 of its own. NOTALAYER must never show up among
  // the names, so a scan that takes group 2 from just any table fails here.
  Groups groups = {{"0", "SECTION"},   {"2", "TABLES"}, {"0", "TABLE"}, {"2", "LTYPE"}, {"0", "LTYPE"},
                   {"2", "NOTALAYER"}, {"0", "ENDTAB"}, {"0", "TABLE"}, {"2", "LAYER"}, {"70", "1"}};
  for (const std::string& name : names) {
    groups.insert(groups.end(), {{"0", "LAYER"},
                                 {"5", "10"},
                                 {"100", "AcDbLayerTableRecord"},
                                 {"2", name},
                                 {"70", "0"},
                                 {"62", "7"},
                                 {"6", "CONTINUOUS"}});
  }
  groups.insert(groups.end(), {{"0", "ENDTAB"}, {"0", "ENDSEC"}});
  return groups;
}

Groups Concat(std::initializer_list<Groups> parts) {
  Groups all;
  for (const Groups& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Group 8 counts on the BLOCK record itself and on the entities inside it, giving BlockLayer and
// Inner. The one after ENDBLK is outside any block and must not be listed.
const Groups kBlocks = {{"0", "SECTION"},  {"2", "BLOCKS"}, {"0", "BLOCK"}, {"8", "BlockLayer"},
                        {"2", "B1"},       {"0", "LINE"},   {"8", "Inner"}, {"0", "ENDBLK"},
                        {"8", "AfterEnd"}, {"0", "ENDSEC"}};
// The group 8 after ENDSEC belongs to no section, so Outside must not be listed. What remains is
// Walls, then 0.
const Groups kEntities = {{"0", "SECTION"}, {"2", "ENTITIES"}, {"0", "LINE"},   {"8", "Walls"},  {"10", "0"},
                          {"0", "CIRCLE"},  {"8", "0"},        {"0", "ENDSEC"}, {"8", "Outside"}};
// The scan stops short of the last four lines of a file. The two padding groups fill exactly those
// four, so everything up to EOF stays within reach.
const Groups kEof = {{"0", "EOF"}, {"999", "padding"}, {"999", "padding"}};

class DxfLayerListTest : public Farrow3Test {
 protected:
  int32_t ListText(const std::string& text, const char* name = "drawing.dxf") {
    const std::filesystem::path path = folder_.path() / name;
    WriteFileBytes(path, text);
    return ListFile(path);
  }
  int32_t ListFile(const std::filesystem::path& path) {
    // Filling the table with a byte that is neither zero nor part of a test name shows what the
    // library wrote. RestIsEmpty can then prove that unused entries were cleared, and a refused
    // file can be seen to leave the table alone.
    std::memset(&table_, 0x5A, sizeof table_);
    return lib().getDxfLayerList(path.c_str(), &table_);
  }
  // The double-byte rule is the library's process-wide state: a
  // conversion of a drawing with text selects the rule it is asked for.
  void SelectTextRule(bool japanese) {
    const std::filesystem::path path = folder_.path() / "text.dxf";
    WriteFileBytes(path, Dxf({{"0", "SECTION"},
                              {"2", "ENTITIES"},
                              {"0", "TEXT"},
                              {"8", "0"},
                              {"1", "A"},
                              {"0", "LINE"},
                              {"8", "0"},
                              {"11", "1"},
                              {"21", "1"},
                              {"0", "ENDSEC"},
                              {"0", "EOF"}}));
    TMcParam param;
    std::memset(&param, 0, sizeof param);
    // The struct was zeroed and the copy stops one byte short of the field, so the path stays
    // terminated even when it is cut.
    std::strncpy(param.path, path.c_str(), sizeof param.path - 1);
    param.workSize = param.areaPixel = param.sizeX = param.sizeY = 1000;
    param.ratioType = 3;
    param.fontLocale = japanese ? 1 : 0;
    TMcResult result;
    // The conversion is expected to end with the missing-font status, yet the text rule it asked
    // for stays selected, which is all the callers need. A failed ASSERT leaves only this helper,
    // not the test that called it.
    ASSERT_EQ(lib().multiConvert(&param, &result), FARROW3_STATUS_DXF_NO_FONT);
  }
  std::vector<std::string> Names(int32_t count) const {
    std::vector<std::string> names;
    // A count of -1 gives an empty list, because the loop does not run. Each entry read must be
    // terminated.
    for (int32_t i = 0; i < count; ++i) names.emplace_back(table_.names[i]);
    return names;
  }
  bool RestIsEmpty(int32_t count) const {
    const char* rest = table_.names[count];
    // Covers everything from entry count to the end of the struct, so names has to be its first
    // member and count must not be negative. With a count of 5, the first 5 *
    // FARROW3_LAYER_NAME_SIZE bytes are left out.
    const std::size_t size = sizeof table_ - static_cast<std::size_t>(count) * FARROW3_LAYER_NAME_SIZE;
    for (std::size_t i = 0; i < size; ++i) {
      if (rest[i] != '\0') return false;
    }
    return true;
  }

  ScratchFolder folder_;
  TMcLayerTable table_{};
};

TEST_F(DxfLayerListTest, TableBlocksAndEntitiesInThatOrderWithoutRepeats) {
  const std::string text =
      Dxf(Concat({{{"0", "SECTION"}, {"2", "HEADER"}, {"8", "HeaderLayer"}, {"0", "ENDSEC"}},
                  LayerTable({"0", "Walls", "Doors", "Walls"}),
                  kBlocks,
                  kEntities,
                  kEof}));
  const int32_t count = ListText(text);
  // Walls is listed once although the table holds it twice, and the entities add nothing because
  // Walls and 0 are already known. HeaderLayer is absent: group 8 in the HEADER section does not
  // count.
  EXPECT_EQ(Names(count), (std::vector<std::string>{"0", "Walls", "Doors", "BlockLayer", "Inner"}));
  EXPECT_TRUE(RestIsEmpty(count));
}

TEST_F(DxfLayerListTest, LineEndsAndBlanksOnCodeLines) {
  for (const char* lineEnd : {"\r\n", "\r", "\n"}) {
    SCOPED_TRACE(::testing::Message() << "line end of " << std::strlen(lineEnd));
    Groups groups = Concat({kEntities, kEof});
    // Indexes 2 and 3 are the LINE and Walls groups of kEntities. If the code lines were compared
    // untrimmed, Walls would be missing from the result.
    groups[2].first = "  0";  // a code line compared after trimming
    groups[3].first = "8 \t";
    const int32_t count = ListText(Dxf(groups, lineEnd));
    EXPECT_EQ(Names(count), (std::vector<std::string>{"Walls", "0"}));
  }
}

TEST_F(DxfLayerListTest, CommentsAnywhereAreNotGroups) {
  const Groups comment = {{"999", "written by a program"}};
  // Two comments have a value that looks like a group code, "8" and "0". A scanner that skipped
  // only the 999 line would take that value for a code and pair every following line wrongly.
  const std::string text = Dxf(Concat({comment,
                                       {{"0", "SECTION"}, {"999", "tables"}, {"2", "TABLES"}},
                                       {{"0", "TABLE"}, {"999", "8"}, {"2", "LAYER"}, {"0", "LAYER"}},
                                       comment,
                                       {{"2", "Walls"}, {"0", "ENDTAB"}, {"0", "ENDSEC"}},
                                       {{"0", "SECTION"}, {"2", "ENTITIES"}, {"0", "LINE"}, {"999", "0"}},
                                       {{"8", "Doors"}, {"0", "ENDSEC"}},
                                       kEof}));
  const int32_t count = ListText(text);
  EXPECT_EQ(Names(count), (std::vector<std::string>{"Walls", "Doors"}));
}

TEST_F(DxfLayerListTest, ValueLinesAreTakenAsTheyStand) {
  // " SECTION" is no section keyword; a layer name keeps its blanks.
  const Groups groups =
      Concat({{{"0", " SECTION"}, {"2", "ENTITIES"}, {"8", "NotInASection"}, {"0", "ENDSEC"}},
              {{"0", "SECTION"}, {"2", "ENTITIES"}, {"8", " padded "}, {"0", "ENDSEC"}},
              kEof});
  const int32_t count = ListText(Dxf(groups));
  EXPECT_EQ(Names(count), (std::vector<std::string>{" padded "}));
}

TEST_F(DxfLayerListTest, TheLastFourLinesAreNotScanned) {
  // No EOF: the last group 8 sits on the fourth line from the end.
  const Groups groups = {
      {"0", "SECTION"}, {"2", "ENTITIES"}, {"8", "Seen"}, {"8", "Unseen"}, {"0", "ENDSEC"}};
  const int32_t count = ListText(Dxf(groups));
  EXPECT_EQ(Names(count), (std::vector<std::string>{"Seen"}));
  EXPECT_EQ(ListText(Dxf({{"0", "SECTION"}, {"2", "ENTITIES"}, {"8", "TooLate"}})), 0);
}

TEST_F(DxfLayerListTest, AtMost128NamesAreKept) {
  std::vector<std::string> names;
  for (int i = 0; i < 200; ++i) names.push_back("L" + std::to_string(i));
  // The table alone offers 200 names, L0 to L199. The first 128 stay in file order, and the layers
  // of the entities that follow find no room.
  const int32_t count = ListText(Dxf(Concat({LayerTable(names), kEntities, kEof})));
  ASSERT_EQ(count, 128);
  EXPECT_STREQ(table_.names[127], "L127");
}

TEST_F(DxfLayerListTest, LongNamesAreCutToThirtyOneCharacters) {
  // The rule outlives a test, so it is set here instead of relying on what ran before.
  SelectTextRule(false);
  const std::string ascii(40, 'a');
  // 0xB0 0xA1 is one character under the Simplified Chinese rule.
  std::string doubleByte;
  for (int i = 0; i < 35; ++i) doubleByte += "\xB0\xA1";
  const std::string thirtyOne(31, 'b');
  // The limit counts characters, not bytes. The 40 letters are cut to 31 bytes, the 35 double-byte
  // characters (70 bytes) to 31 characters or 62 bytes, and a name of exactly 31 stays whole.
  // Names are compared after the cut, so the 44-letter name is a repeat.
  const int32_t count =
      ListText(Dxf(Concat({LayerTable({ascii, doubleByte, thirtyOne, ascii + "tail"}), kEof})));
  ASSERT_EQ(count, 3);  // the fourth cuts to the first
  EXPECT_EQ(std::string(table_.names[0]), ascii.substr(0, 31));
  EXPECT_EQ(std::string(table_.names[1]), doubleByte.substr(0, 62));
  EXPECT_EQ(std::string(table_.names[2]), thirtyOne);
}

TEST_F(DxfLayerListTest, AConversionOfJapaneseTextSelectsTheJapaneseRule) {
  // Under the Japanese rule 0xB0 is a character of its own (a half-width
  // katakana) and 0x82 starts one of two bytes.
  std::string chinese, japanese;
  for (int i = 0; i < 35; ++i) chinese += "\xB0\xA1", japanese += "\x82\x60";
  SelectTextRule(true);
  ASSERT_EQ(ListText(Dxf(Concat({LayerTable({chinese, japanese}), kEof}))), 2);
  // Every byte of the Chinese name now counts as one character, so 31 bytes remain and the cut
  // falls inside a pair. The same name keeps 62 bytes once the other rule is back.
  EXPECT_EQ(std::string(table_.names[0]), chinese.substr(0, 31));
  EXPECT_EQ(std::string(table_.names[1]), japanese.substr(0, 62));
  SelectTextRule(false);
  ASSERT_EQ(ListText(Dxf(Concat({LayerTable({chinese}), kEof}))), 1);
  EXPECT_EQ(std::string(table_.names[0]), chinese.substr(0, 62));
}

TEST_F(DxfLayerListTest, OnlyExistingDxfFilesAreRead) {
  const std::string text = Dxf(Concat({kEntities, kEof}));
  const std::filesystem::path other = folder_.path() / "drawing.txt";
  WriteFileBytes(other, text);
  // The content is a valid drawing, so the refusal comes from the file name's extension alone.
  // UPPER.DXF below shows that the extension's case does not matter.
  EXPECT_EQ(ListFile(other), -1);
  // The table is left alone when the file is refused.
  EXPECT_EQ(static_cast<unsigned char>(table_.names[0][0]), 0x5A);
  EXPECT_EQ(ListFile(folder_.path() / "absent.dxf"), -1);
  EXPECT_EQ(ListText(text, "UPPER.DXF"), 2);
  EXPECT_EQ(lib().getDxfLayerList(nullptr, &table_), -1);
  EXPECT_EQ(lib().getDxfLayerList((folder_.path() / "UPPER.DXF").c_str(), nullptr), -1);
}

TEST_F(DxfLayerListTest, AnEmptyFileHasNoLayers) {
  EXPECT_EQ(ListText(""), 0);
  // Unlike a refused file, an empty one is accepted: the count is 0 and the whole table is
  // cleared.
  EXPECT_TRUE(RestIsEmpty(0));
}

// Real drawings of other programs, binary and broken ones among them: every
// one ends in a count or -1 with a well-formed table.
TEST_F(DxfLayerListTest, PublicSampleDrawingsEndInACount) {
  const std::filesystem::path samples =
      std::filesystem::path(MARKSUITE_SOURCE_DIR) / ".." / "shared" / "samples" / "dxf";
  if (!std::filesystem::is_directory(samples)) GTEST_SKIP() << "no sample drawings beside the source";
  int files = 0, withLayers = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(samples)) {
    if (!entry.is_regular_file() || lib().getConvFileType(entry.path().c_str()) != FARROW3_FILE_DXF) continue;
    ++files;
    const int32_t count = ListFile(entry.path());
    ASSERT_GE(count, -1) << entry.path();
    ASSERT_LE(count, 128) << entry.path();
    if (count > 0) ++withLayers;
    for (int32_t i = 0; i < count; ++i) {
      EXPECT_NE(table_.names[i][0], '\0') << entry.path();
      EXPECT_LT(::strnlen(table_.names[i], FARROW3_LAYER_NAME_SIZE), std::size_t{FARROW3_LAYER_NAME_SIZE});
    }
  }
  EXPECT_GT(files, 0);
  // The division rounds down, so more than half must have layers: 3 of 5 files pass, 2 of 4 do
  // not.
  EXPECT_GT(withLayers, files / 2);
}

}  // namespace
}  // namespace farrow::testing
