// Real drawings written by other programs (the shared sample folder: many
// versions, blocks, splines, hatches, text, comments, preview pictures and
// data stores): every one an independent reader reads is drawn, with its
// text and fills, in well-formed strokes; binary ones are refused; and the
// extents of what is drawn agree with the independent reader's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "convlib/dxf/dxf_lines.h"
#include "platform/full_width_code.h"
#include "tests/convlib/dxf_fixture.h"
#include "tests/convlib/stroke_font_fixture.h"
#include "tests/support/program_run.h"

namespace farrow::testing {
namespace {

const std::filesystem::path kSamples =
    std::filesystem::path(MARKSUITE_SOURCE_DIR).parent_path() / "shared" / "samples" / "dxf";
const std::filesystem::path kExtentsScript =
    std::filesystem::path(MARKSUITE_SOURCE_DIR) / "tests/convlib/dxf_extents.py";

std::vector<std::filesystem::path> SampleDrawings() {
  std::vector<std::filesystem::path> drawings;
  if (!std::filesystem::is_directory(kSamples)) return drawings;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSamples)) {
    if (entry.is_regular_file() && entry.path().extension() == ".dxf") drawings.push_back(entry.path());
  }
  std::sort(drawings.begin(), drawings.end());
  return drawings;
}

bool WellFormedStrokes(const TMcResult& result) {
  if (result.points == nullptr || result.count <= 0) return false;
  bool inside = false;
  for (int32_t i = 0; i < result.count; ++i) {
    const int position = (result.points[i].attribute >> 2) & 3;
    if (position == 0 || (position == 1) == inside) return false;
    inside = position != 3;
  }
  return !inside;
}

class DxfSamplesTest : public DxfTest {
 protected:
  void SetUp() override {
    DxfTest::SetUp();
    drawings_ = SampleDrawings();
    if (drawings_.empty()) GTEST_SKIP() << "no sample drawings at " << kSamples;
  }
  std::vector<std::filesystem::path> drawings_;
};

// A stroke font with a glyph (a box) for every letter, digit, symbol and
// half-width katakana the Japanese rule turns into a full-width code.
std::filesystem::path WriteBoxFont(const std::filesystem::path& folder) {
  std::vector<fontgen::FonGlyph> glyphs;
  for (int b = 0x21; b <= 0xDF; ++b) {
    if (b > 0x7E && b < 0xA1) continue;
    glyphs.push_back(Glyph(platform::FullWidthShiftJisCode(static_cast<uint8_t>(b)),
                           {{200, 204, 0}, {800, 204, 0}, {800, 900, 0}, {200, 900, 0}, {200, 204, 0}}));
  }
  return WriteStrokeFont(folder, "box.fon", glyphs);
}

// The drawings as the independent reader takes them: whether it reads each
// one as it is.
std::vector<bool> ReadableByTheIndependentReader(const std::vector<std::filesystem::path>& drawings) {
  std::string arguments;
  for (const std::filesystem::path& drawing : drawings) arguments += " '" + drawing.string() + "'";
  const marksuite::testing::ProgramRun reader =
      marksuite::testing::RunProgram("/usr/bin/python3 '" + kExtentsScript.string() + "' --readable" + arguments);
  EXPECT_EQ(reader.exitCode, 0) << reader.output;
  std::istringstream lines(reader.output);
  std::vector<bool> readable;
  for (std::string line; std::getline(lines, line);) readable.push_back(line == "readable");
  EXPECT_EQ(readable.size(), drawings.size()) << reader.output;
  readable.resize(drawings.size(), false);
  return readable;
}

// Drawings that hold nothing the library draws: none at all, points, 3D
// faces, a dimension and tables (types it does not convert), circles
// without radius.
const std::set<std::string> kNothingToDraw = {
    "empty.dxf",          "Minimal_DXF_AC1009.dxf", "Minimal_DXF_AC1021.dxf",     "points.dxf",
    "threeDFaces.dxf",    "dimension-vertical.dxf", "acad_table_simple.dxf",      "acad_table_with_blk_ref.dxf",
    "circle_radius_le_0.dxf"};
TEST_F(DxfSamplesTest, EveryReadableDrawingIsDrawnInWellFormedStrokes) {
  if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "no /usr/bin/python3";
  // Text is drawn (characters other than the font's are missing, 39) and
  // areas are filled at half a millimetre on the output. Drawn means no
  // status or a stored warning.
  const std::set<int32_t> drawn = {0, 4, 33, 35, 36, 39};
  const std::filesystem::path font = WriteBoxFont(folder_.path());
  const std::vector<bool> readable = ReadableByTheIndependentReader(drawings_);
  std::map<int32_t, int> byStatus;
  for (std::size_t i = 0; i < drawings_.size(); ++i) {
    SCOPED_TRACE(drawings_[i].filename().string());
    TMcParam param = DefaultParam(drawings_[i]);
    param.ratioType = FARROW3_RATIO_BY_WIDTH;
    param.originType = FARROW3_ORIGIN_CENTRE;
    param.sizeX = 60000;
    param.fillPitch = 500;
    param.fontLocale = 1;
    std::strncpy(param.strFontPath, font.c_str(), sizeof param.strFontPath - 1);
    const int32_t status = Convert(param);
    ++byStatus[status];
    const std::string name = drawings_[i].filename().string();
    if (kNothingToDraw.contains(name)) {
      EXPECT_EQ(status, FARROW3_STATUS_NOTHING);
    } else if (readable[i]) {
      EXPECT_TRUE(drawn.contains(status)) << status;
    }
    if (drawn.contains(status)) {
      EXPECT_TRUE(WellFormedStrokes(result_));
      // The type not converted is named, though an earlier warning may be the status.
      if (status == 36) {
        EXPECT_NE(Unsupported(), "");
      } else if (status == 0) {
        EXPECT_EQ(Unsupported(), "");
      }
    }
  }
  std::ostringstream summary;
  for (const auto& [status, count] : byStatus) summary << " status " << status << ": " << count;
  RecordProperty("statuses", summary.str());
  std::cout << drawings_.size() << " drawings," << summary.str() << "\n";
}

TEST_F(DxfSamplesTest, BinaryDrawingsAreSyntaxErrors) {
  // Each drawing's groups in binary form: the sentinel, then two-byte codes
  // and NUL-terminated values.
  for (std::size_t i = 0; i < drawings_.size(); i += 10) {
    SCOPED_TRACE(drawings_[i].filename().string());
    const std::string text = platform::testing::ReadFileBytes(drawings_[i]);
    std::string binary("AutoCAD Binary DXF\r\n\x1a\0", 22);
    TDxfLineReader lines(text);
    std::string_view code, value;
    while (lines.Next(code) && lines.Next(value)) {
      const int number = std::atoi(std::string(code).c_str());
      binary += static_cast<char>(number & 0xFF);
      binary += static_cast<char>(number >> 8);
      binary += std::string(value) + '\0';
    }
    EXPECT_EQ(ConvertText(binary), FARROW3_STATUS_DXF_SYNTAX);
  }
}

struct Extents {
  double minX, minY, maxX, maxY, tolerance;
};

TEST_F(DxfSamplesTest, ExtentsAgreeWithAnIndependentReader) {
  if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "no /usr/bin/python3";
  std::string arguments;
  for (const std::filesystem::path& drawing : drawings_) arguments += " '" + drawing.string() + "'";
  const marksuite::testing::ProgramRun reader =
      marksuite::testing::RunProgram("/usr/bin/python3 '" + kExtentsScript.string() + "'" + arguments);
  ASSERT_EQ(reader.exitCode, 0) << reader.output;
  std::istringstream lines(reader.output);
  int compared = 0;
  for (const std::filesystem::path& drawing : drawings_) {
    std::string line;
    ASSERT_TRUE(std::getline(lines, line)) << reader.output;
    std::istringstream fields(line);
    Extents expected{};
    if (!(fields >> expected.minX >> expected.minY >> expected.maxX >> expected.maxY >> expected.tolerance))
      continue;
    SCOPED_TRACE(drawing.filename().string() + ": " + line);
    // 1:1 in a field wide enough for the drawing around its own origin.
    const double reach = std::max({std::fabs(expected.minX), std::fabs(expected.minY),
                                   std::fabs(expected.maxX), std::fabs(expected.maxY), 1.0});
    TMcParam param = DefaultParam(drawing);
    param.spotSize = 1;
    param.areaPixel = 65534;
    param.workSize = static_cast<int32_t>(std::ceil(reach * 2200));
    // No stroke font and no fill pitch: text and fills, which the
    // independent reader does not measure, are left out (37: text without a
    // font).
    const int32_t status = Convert(param);
    ASSERT_TRUE(status == 0 || status == 35 || status == 36 || status == 37) << status;
    const double millimetres = static_cast<double>(param.workSize) / param.areaPixel / 1000;
    const auto [minX, maxX] =
        std::minmax_element(extPoints_.begin(), extPoints_.begin() + extCount_,
                            [](const TMcExtVect& a, const TMcExtVect& b) { return a.x < b.x; });
    const auto [minY, maxY] =
        std::minmax_element(extPoints_.begin(), extPoints_.begin() + extCount_,
                            [](const TMcExtVect& a, const TMcExtVect& b) { return a.y < b.y; });
    const double tolerance = expected.tolerance + millimetres;
    EXPECT_NEAR(minX->x * millimetres, expected.minX, tolerance);
    EXPECT_NEAR(minY->y * millimetres, expected.minY, tolerance);
    EXPECT_NEAR(maxX->x * millimetres, expected.maxX, tolerance);
    EXPECT_NEAR(maxY->y * millimetres, expected.maxY, tolerance);
    ++compared;
  }
  // Most sample drawings are plain enough to compare.
  EXPECT_GE(compared, 40);
}

}  // namespace
}  // namespace farrow::testing
