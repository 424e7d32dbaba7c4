// farrow-convert run as users run it: a separate process that loads the
// conversion library from beside its folder, on plot and vector files, with
// the field given or read from a small environment of setup-software files.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/convlib/bmp_writer.h"
#include "tests/convlib/stroke_font_fixture.h"
#include "tests/convlib/vec_fixture.h"
#include "tests/platform/scratch_folder.h"
#include "tests/support/program_run.h"

namespace farrow_convert {
namespace {

using farrow::testing::kFirst;
using farrow::testing::kInner;
using farrow::testing::kLast;
using farrow::testing::P;
using farrow::testing::WriteStrokeFont;
using marksuite::testing::ProgramRun;
using platform::testing::ReadFileBytes;
using platform::testing::WriteFileBytes;
using ::testing::HasSubstr;

// A .VEC file with a title.
std::string VecFile(const std::string& title, const std::vector<TMcVect>& points) {
  return farrow::testing::VecBytes(points).replace(0, title.size(), title);
}

// The record of one point.
std::string Record(const TMcVect& point) { return farrow::testing::VecBytes({point}).substr(64); }

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

// Two strokes: a right angle of 10 mm sides and a 10 mm upright.
constexpr char kPlot[] = "IN;SP1;PU0,0;PD400,0,400,400;PU;PU800,0;PD800,400;PU;SP0;";
// The field of 100 mm with 10,000 counts, 1:1, the drawing's own origin.
constexpr char kOneToOne[] =
    "--work-size 100000 --area-pixel 10000 --spot-size 100 --ratio one --origin own ";

class FarrowConvertTest : public ::testing::Test {
 protected:
  FarrowConvertTest() { WriteFileBytes(Path("plot.plt"), kPlot); }

  ProgramRun Convert(const std::string& arguments, const std::filesystem::path& home = {}) {
    // An empty folder as the environment unless one is given: the user's own never counts.
    const std::filesystem::path environment = home.empty() ? Path("no-environment") : home;
    std::filesystem::create_directories(environment);
    return marksuite::testing::RunProgram("MARKSUITE_HOME='" + environment.string() +
                                          "' MARKSUITE_REGISTRY= '" + FARROW_CONVERT_PROGRAM + "' " +
                                          arguments);
  }

  std::filesystem::path Path(const char* name) const { return scratch_.path() / name; }
  std::string Quoted(const char* name) const { return "'" + Path(name).string() + "' "; }

  // ToolsInfo.ini, the registry file and the setup software's model list
  // with two models of a 100 mm field: A with 10,000 counts, B (selected)
  // with 20,000.
  std::filesystem::path MakeEnvironment() {
    const std::filesystem::path home = Path("env");
    const std::filesystem::path setup = home / "kelvane";
    std::filesystem::create_directories(setup / "A");
    std::filesystem::create_directories(setup / "B");
    WriteFileBytes(home / "ToolsInfo.ini", "[General]\nRegistryKelv=SOFTWARE\\ORVA\\Kelvane\n");
    WriteFileBytes(home / "registry.ini", "[SOFTWARE\\ORVA\\Kelvane]\nAppDataPath=" + setup.string() + "/\n");
    WriteFileBytes(setup / "Kelvane.ini", "[SupportModel]\nModelCnt=2\nModel1=A\nModel2=B\nSelectModel=B\n");
    WriteFileBytes(setup / "A" / "Ostrel.ini",
                   "[System]\nHeadType=1\n[HeadType1]\nWorkSize=100000\nWorkPixel=10000\nSpotSize=100\n");
    WriteFileBytes(setup / "B" / "Ostrel.ini",
                   "[System]\nHeadType=2\n[HeadType2]\nWorkSize=100000\nWorkPixel=20000\nSpotSize=150\n");
    return home;
  }

  platform::testing::ScratchFolder scratch_;
};

TEST_F(FarrowConvertTest, WritesThePlotAsAVectorFileAndAnSvg) {
  const ProgramRun run = Convert(std::string(kOneToOne) + "--comment 'Test logo' -o " + Quoted("out.VEC") +
                                 "--svg " + Quoted("out.svg") + Quoted("plot.plt"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(ReadFileBytes(Path("out.VEC")),
            VecFile("Test logo", {P(0, 0, kFirst), P(1000, 0, kInner), P(1000, 1000, kLast),
                                  P(2000, 0, kFirst), P(2000, 1000, kLast)}));
  const std::string svg = ReadFileBytes(Path("out.svg"));
  EXPECT_EQ(Occurrences(svg, "<polyline"), 2u);
  EXPECT_THAT(svg, HasSubstr("points=\"0,0 1000,0 1000,1000\""));
  EXPECT_THAT(run.output, HasSubstr("(HPGL)"));
  EXPECT_THAT(run.output, HasSubstr("status:  0 (converted)"));
  EXPECT_THAT(run.output, HasSubstr("points:  5 in 2 strokes, 20000 x 10000 um"));
  EXPECT_THAT(run.output, HasSubstr("convert "));
}

TEST_F(FarrowConvertTest, AVectorFileOfTheSameFieldComesBackUnchanged) {
  const std::vector<TMcVect> records = {P(-300, 20, kFirst), P(700, 20, kInner), P(700, -900, kLast),
                                        P(5, 5, kFirst), P(6, 9, kLast)};
  WriteFileBytes(Path("in.vec"), VecFile("source", records));
  const ProgramRun run = Convert(std::string(kOneToOne) + "-o " + Quoted("copy.VEC") + Quoted("in.vec"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(ReadFileBytes(Path("copy.VEC")), VecFile("", records));
}

TEST_F(FarrowConvertTest, TheFieldComesFromTheSelectedModel) {
  const std::filesystem::path home = MakeEnvironment();
  const std::string oneToOne = "--ratio one --origin own ";
  // B, selected: 20,000 counts across 100 mm.
  ProgramRun run = Convert(oneToOne + "-o " + Quoted("b.VEC") + Quoted("plot.plt"), home);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("field:   100000 um, 20000 counts, spot 150 um (model B)"));
  EXPECT_EQ(ReadFileBytes(Path("b.VEC")).substr(64 + 5, 5), Record(P(2000, 0, kInner)));
  // A by name.
  run = Convert(oneToOne + "--model A -o " + Quoted("a.VEC") + Quoted("plot.plt"), home);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(ReadFileBytes(Path("a.VEC")).substr(64 + 5, 5), Record(P(1000, 0, kInner)));
  // A value given on the command line wins over the model's.
  run = Convert(oneToOne + "--area-pixel 5000 -o " + Quoted("c.VEC") + Quoted("plot.plt"), home);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(ReadFileBytes(Path("c.VEC")).substr(64 + 5, 5), Record(P(500, 0, kInner)));
  // A model that is not in the list is a bad value.
  run = Convert("--model C " + Quoted("plot.plt"), home);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.output, HasSubstr("the model C is not in"));
}

TEST_F(FarrowConvertTest, AModelFileWithoutItsFieldTakesTheEditorsDefaultsWithAWarning) {
  const std::filesystem::path home = MakeEnvironment();
  const std::filesystem::path data = home / "kelvane" / "B" / "Ostrel.ini";
  WriteFileBytes(data, "[System]\nHeadType=2\n[HeadType2]\nSpotSize=150\n");
  const ProgramRun run = Convert("--ratio one --origin own -o " + Quoted("b.VEC") + Quoted("plot.plt"), home);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("farrow-convert: warning: " + data.string() +
                                    " lacks values, defaults taken: [HeadType2] WorkSize=110000, "
                                    "WorkPixel=55000"));
  EXPECT_THAT(run.output, HasSubstr("field:   110000 um, 55000 counts, spot 150 um (model B)"));
  // 10 mm at 55,000 counts across 110 mm.
  EXPECT_EQ(ReadFileBytes(Path("b.VEC")).substr(64 + 5, 5), Record(P(5000, 0, kInner)));
  // A field written as nothing usable is still refused.
  WriteFileBytes(data, "[System]\nHeadType=2\n[HeadType2]\nWorkSize=0\nWorkPixel=55000\n");
  const ProgramRun refused = Convert(Quoted("plot.plt"), home);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_THAT(refused.output, HasSubstr("give no marking field"));
}

TEST_F(FarrowConvertTest, WithoutEnvironmentOrFieldItSaysWhatIsMissing) {
  const ProgramRun run = Convert(Quoted("plot.plt"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.output, HasSubstr("names no RegistryKelv"));
  EXPECT_FALSE(std::filesystem::exists(Path("plot.VEC")));
}

TEST_F(FarrowConvertTest, GarbageOnTheCommandLineExitsWithTwo) {
  for (const std::string arguments :
       {"--dpi abc", "--size 10", "--order zigzag", "--frobnicate 1", "--threshold"}) {
    SCOPED_TRACE(arguments);
    const ProgramRun run = Convert(std::string(kOneToOne) + Quoted("plot.plt") + arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.output, HasSubstr("farrow-convert: "));
    EXPECT_THAT(run.output, HasSubstr("--help"));
  }
  EXPECT_FALSE(std::filesystem::exists(Path("plot.VEC")));
}

TEST_F(FarrowConvertTest, AFailedConversionWritesNothing) {
  WriteFileBytes(Path("bad.plt"), "PU0,0;PD1.2.3,4;");
  ProgramRun run = Convert(std::string(kOneToOne) + Quoted("bad.plt"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.output, HasSubstr("status:  50 (HPGL error"));
  EXPECT_FALSE(std::filesystem::exists(Path("bad.VEC")));

  run = Convert(std::string(kOneToOne) + Quoted("missing.plt"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.output, HasSubstr("status:  1 (source file not found)"));
}

TEST_F(FarrowConvertTest, TheInputIsNeverItsOwnOutputUnderAnotherName) {
  std::filesystem::create_hard_link(Path("plot.plt"), Path("same.plt"));
  std::filesystem::create_directory(Path("sub"));
  for (const std::string& output :
       {Quoted("same.plt"), "'" + (Path("sub") / ".." / "plot.plt").string() + "' "}) {
    SCOPED_TRACE(output);
    const ProgramRun run = Convert(std::string(kOneToOne) + "-o " + output + Quoted("plot.plt"));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.output, HasSubstr("the output would replace the input"));
    EXPECT_EQ(ReadFileBytes(Path("plot.plt")), kPlot);
  }
}

TEST_F(FarrowConvertTest, MessagesThatCannotBeWrittenAreLostNotFatal) {
  // "; exit $?" keeps the helper's own "2>&1" away from the program.
  ProgramRun run = Convert("--bogus 2>/dev/full; exit $?");
  EXPECT_EQ(run.exitCode, 2);
  run = Convert(std::string(kOneToOne) + Quoted("plot.plt") + ">/dev/full 2>/dev/full; exit $?");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(ReadFileBytes(Path("plot.VEC")).size(), 64u + 5 * 5);
}

TEST_F(FarrowConvertTest, AWarningStillWritesTheResult) {
  // 60 mm from the centre lies outside the 100 mm field.
  WriteFileBytes(Path("wide.plt"), "PU0,0;PD2400,0;PU;");
  const ProgramRun run = Convert(std::string(kOneToOne) + Quoted("wide.plt"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_THAT(run.output, HasSubstr("status:  4 (warning"));
  EXPECT_EQ(ReadFileBytes(Path("wide.VEC")), VecFile("", {P(0, 0, kFirst), P(6000, 0, kLast)}));
}

TEST_F(FarrowConvertTest, ADrawingConvertsTheLayersAskedFor) {
  // A square on layer A, a diagonal on layer B, a dashed line on A, a
  // point (not converted). Fill pitch and axis and the stroke fonts are
  // handed over; nothing here is filled or written in a font. Polylines
  // come after lines: curves are drawn once the drawing's size is known.
  const std::string entities =
      "0\nLWPOLYLINE\n8\nA\n90\n4\n70\n1\n10\n0\n20\n0\n10\n10\n20\n0\n10\n10\n20\n10\n10\n0\n20\n10\n"
      "0\nLINE\n8\nB\n10\n0\n20\n0\n11\n10\n21\n10\n"
      "0\nLINE\n8\nA\n6\nDASHED\n10\n0\n20\n20\n11\n10\n21\n20\n"
      "0\nPOINT\n8\nA\n10\n1\n20\n1\n";
  const std::string tables =
      "0\nTABLE\n2\nLTYPE\n0\nLTYPE\n2\nDASHED\n73\n2\n49\n4\n49\n-2\n0\nENDTAB\n"
      "0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nA\n6\nCONTINUOUS\n0\nLAYER\n2\nB\n6\nCONTINUOUS\n0\nENDTAB\n";
  WriteFileBytes(Path("logo.dxf"), "0\nSECTION\n2\nTABLES\n" + tables +
                                       "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entities +
                                       "0\nENDSEC\n0\nEOF\n");
  const ProgramRun run =
      Convert(std::string(kOneToOne) + "--layer A --pitch 0.1 --scan-direction columns --font " +
              Quoted("missing.fon") + "--jis1-font " + Quoted("missing1.fon") + "--jis2-font " +
              Quoted("missing2.fon") + "-o " + Quoted("logo.VEC") + Quoted("logo.dxf"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("(DXF)"));
  EXPECT_THAT(run.output, HasSubstr("status:  36 (warning: DXF entity type not converted"));
  EXPECT_THAT(run.output, HasSubstr("entity:  POINT not converted"));
  EXPECT_EQ(ReadFileBytes(Path("logo.VEC")),
            VecFile("", {P(0, 2000, kFirst), P(400, 2000, kLast), P(600, 2000, kFirst), P(1000, 2000, kLast),
                         P(0, 0, kFirst), P(1000, 0, kInner), P(1000, 1000, kInner), P(0, 1000, kInner),
                         P(0, 0, kLast | 1)}));
}

TEST_F(FarrowConvertTest, ADrawingIsFilledAndLetteredAsAsked) {
  // A SOLID square filled with vertical lines 2 mm apart, and an "A" in
  // the second stroke font (a stroke from the cell's corner to its centre).
  WriteStrokeFont(scratch_.path(), "second.fon", {farrow::testing::Rising(0x8260)});
  const std::string drawing =
      "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nSTYLE\n0\nSTYLE\n2\nSTANDARD\n41\n1\n0\nENDTAB\n0\nENDSEC\n"
      "0\nSECTION\n2\nENTITIES\n"
      "0\nSOLID\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n12\n0\n22\n10\n13\n10\n23\n10\n"
      "0\nTEXT\n8\n0\n10\n3\n20\n3\n40\n4\n1\nA\n0\nENDSEC\n0\nEOF\n";
  WriteFileBytes(Path("filled.dxf"), drawing);
  const ProgramRun run =
      Convert(std::string(kOneToOne) + "--pitch 2 --scan-direction columns --text japanese " +
              "--jis1-font " + Quoted("second.fon") + "-o " + Quoted("filled.VEC") + Quoted("filled.dxf"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("status:  0 (converted)"));
  constexpr uint8_t kFillFirst = kFirst | 1, kFillLast = kLast | 1;
  EXPECT_EQ(ReadFileBytes(Path("filled.VEC")),
            VecFile("", {P(0, 0, kFirst), P(1000, 0, kInner), P(1000, 1000, kInner), P(0, 1000, kInner),
                         P(0, 0, kLast | 1), P(300, 300, kFirst), P(500, 500, kLast),
                         P(200, 1000, kFillFirst), P(200, 0, kFillLast), P(400, 0, kFillFirst),
                         P(400, 1000, kFillLast), P(600, 1000, kFillFirst), P(600, 0, kFillLast),
                         P(800, 0, kFillFirst), P(800, 1000, kFillLast)}));
}

// A wide scan with a thin dark line across most of it: 945 × 211 pixels,
// the line 700 × 2 (or, turned, a tall one).
std::string ThinLinePicture(bool tall) {
  const int width = tall ? 211 : 945, height = tall ? 945 : 211;
  farrow::testing::TestPicture picture = farrow::testing::Filled(width, height, farrow::testing::kWhite);
  for (int along = 100; along < 800; ++along) {
    for (int across = 100; across < 102; ++across) {
      const int x = tall ? across : along, y = tall ? along : across;
      picture.pixels[static_cast<std::size_t>(y) * width + x] = farrow::testing::kBlack;
    }
  }
  return farrow::testing::BmpBytes(picture, farrow::testing::BmpFormat{});
}

// The field of the bundled model: 110 mm in 55,000 counts.
constexpr char kModelField[] = "--work-size 110000 --area-pixel 55000 --spot-size 180 ";

TEST_F(FarrowConvertTest, APictureKeepsItsProportionsAsLargeAsFitsTheSize) {
  WriteFileBytes(Path("wide.bmp"), ThinLinePicture(false));
  WriteFileBytes(Path("tall.bmp"), ThinLinePicture(true));
  // Stretched to 90 × 90 mm the line's two pixel rows would need more
  // working pixels than allowed; by default the picture keeps its shape.
  // The two pixels across the line come out a fraction of a millimetre thick.
  ProgramRun run = Convert(std::string(kModelField) + Quoted("wide.bmp"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("status:  0 (converted)"));
  EXPECT_THAT(run.output, HasSubstr("strokes, 90000 x 200 um"));
  run = Convert(std::string(kModelField) + Quoted("tall.bmp"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("strokes, 257 x 90000 um"));
}

TEST_F(FarrowConvertTest, APictureThatDoesNotFitSaysWhichOptionToChange) {
  WriteFileBytes(Path("wide.bmp"), ThinLinePicture(false));
  ProgramRun run = Convert(std::string(kModelField) + "--ratio free " + Quoted("wide.bmp"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.output, HasSubstr("status:  7"));
  EXPECT_THAT(run.output,
              HasSubstr("hint:    the picture stretched to --size needs too many working pixels"));
  // 700 pixels at 96 dpi are 185 mm: beyond the counts of a 110 mm field.
  run = Convert(std::string(kModelField) + "--ratio one " + Quoted("wide.bmp"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.output,
              HasSubstr("hint:    at --ratio one the picture is as large as its pixels at --dpi"));
  run = Convert(std::string(kModelField) + "--ratio one --dpi 600 " + Quoted("wide.bmp"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(std::filesystem::exists(Path("missing.VEC")));
}

// A drawing whose ENTITIES insert block `entry`, with `blocks` as its
// BLOCKS section.
std::string BlockDrawing(const std::string& blocks, const std::string& entry) {
  return "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\n" +
         entry + "\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n";
}

std::string DxfBlock(const std::string& name, const std::string& entities) {
  return "0\nBLOCK\n8\n0\n2\n" + name + "\n70\n0\n10\n0\n20\n0\n" + entities + "0\nENDBLK\n8\n0\n";
}

std::string DxfInsert(const std::string& name) { return "0\nINSERT\n8\n0\n2\n" + name + "\n10\n1\n20\n0\n"; }

constexpr char kDxfLine[] = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n5\n";

// 65 blocks, each inserting the next: one reference deeper than allowed.
std::string DeepBlocks() {
  std::string blocks;
  for (int i = 0; i < 65; ++i) {
    blocks += DxfBlock("B" + std::to_string(i), i == 64 ? kDxfLine : DxfInsert("B" + std::to_string(i + 1)));
  }
  return blocks;
}

TEST_F(FarrowConvertTest, BlocksThatCannotBeDrawnSayWhy) {
  const struct {
    const char* name;
    std::string drawing;
    const char* status;
    const char* hint;
  } cases[] = {
      {"missing", BlockDrawing(DxfBlock("A", kDxfLine), "B"), "(DXF block reference to a missing block)",
       "its BLOCKS section does not define"},
      {"itself", BlockDrawing(DxfBlock("A", kDxfLine + DxfInsert("A")), "A"),
       "(DXF block inserts itself, directly or through other blocks)", "remove that INSERT"},
      {"circle", BlockDrawing(DxfBlock("A", DxfInsert("B")) + DxfBlock("B", DxfInsert("A")), "A"),
       "(DXF block inserts itself, directly or through other blocks)", "remove that INSERT"},
      {"deep", BlockDrawing(DeepBlocks(), "B0"), "(DXF block references nested deeper than 64)",
       "explode some of the nested blocks"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(Path("blocks.dxf"), c.drawing);
    const ProgramRun run = Convert(std::string(kOneToOne) + Quoted("blocks.dxf"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr(std::string("status:  34 ") + c.status));
    EXPECT_THAT(run.output, ::testing::ContainsRegex(std::string("hint: +[^\n]*") + c.hint)) << run.output;
    EXPECT_FALSE(std::filesystem::exists(Path("blocks.VEC")));
  }
}

TEST_F(FarrowConvertTest, HelpListsTheOptions) {
  const ProgramRun run = Convert("--help");
  EXPECT_EQ(run.exitCode, 0);
  for (const char* option : {"--output", "--svg", "--model", "--size", "--offset", "--rotation", "--origin",
                             "--ratio", "--order", "--join", "--picture-mode", "--dpi", "--threshold",
                             "--pitch", "--invert", "--font", "--jis1-font", "--jis2-font", "--layer"}) {
    EXPECT_THAT(run.output, HasSubstr(option));
  }
}

}  // namespace
}  // namespace farrow_convert
