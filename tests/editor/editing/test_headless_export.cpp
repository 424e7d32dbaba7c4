// The batch export of the editor program, run as users run it: a separate
// process on a copy of the bundled environment.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "editor/files/file_io.h"
#include "editor/fonts/true_type_services.h"
#include "editor/geometry/bold/bold_maker_generator.h"
#include "editor/model/mdl_lines.h"
#include "editor/model/mdl_rect.h"
#include "editor/model/mdl_tt_font.h"
#include "editor/settings/machine_models.h"
#include "tests/convlib/vec_fixture.h"
#include "tests/editor/editing/controller_fixture.h"
#include "tests/support/program_run.h"

namespace quillet::test {
namespace {

using marksuite::testing::ProgramRun;
using ::testing::HasSubstr;

// Each test works on its own copy of the environment inside a scratch folder, so it may change or
// delete files there without touching the others. The program runs as a child process, and its
// results are judged by exit code, printed output and the files it leaves.
class HeadlessExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = scratch_.path() / "env";
    CopyEnvironment(home_);
  }

  // The command is a shell line: MARKSUITE_HOME is set for this one run and points the program at
  // the copied environment. Paths inside the arguments must already be quoted, and Quoted only
  // works for paths that contain no single quote.
  ProgramRun Export(const std::string& arguments) {
    return marksuite::testing::RunProgram("MARKSUITE_HOME='" + home_.string() + "' '" + QUILLET_PROGRAM +
                                          "' " + arguments);
  }
  std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }
  std::filesystem::path Sample(const char* name) const { return home_ / "samples" / name; }
  std::filesystem::path Out(const char* name) const { return scratch_.path() / name; }

  // Reads a written file back as the editor does.
  std::size_t ObjectsIn(const std::filesystem::path& path, std::u16string* title = nullptr) {
    // The settings are declared first because the reader and the root group receive a pointer to
    // them. Locals are destroyed in reverse order, so the settings outlive both.
    ModelSettings settings;
    LoadMachineModels(settings.machine, home_ / "kelvane");
    TFileIo io(&settings);
    TFileInfo info;
    info.path = path;
    MdlGroup root(&settings);
    // A failed read is only recorded and the count is still returned, because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    EXPECT_EQ(io.read(info, root), FileResult::Done);
    if (title) *title = info.title;
    // Only the top level is counted; a group counts as one object whatever it contains.
    return root.children()->size();
  }

  // Every stroke of the file's objects.
  std::size_t StrokesIn(const std::filesystem::path& path) {
    ModelSettings settings;
    LoadMachineModels(settings.machine, home_ / "kelvane");
    TFileIo io(&settings);
    TFileInfo info;
    info.path = path;
    MdlGroup root(&settings);
    EXPECT_EQ(io.read(info, root), FileResult::Done);
    std::size_t strokes = 0;
    for (const auto& child : *root.children()) strokes += child->sourceStrokes().size();
    return strokes;
  }

  platform::testing::ScratchFolder scratch_;
  std::filesystem::path home_;
};

// Fields not set here keep the defaults of ParamBold. The state must be switched on as well as the
// count and interval given, so that the object is bold.
ParamBold ParallelLines(int16_t count, int16_t interval) {
  ParamBold bold;
  bold.setState(1);
  bold.lineCount = count;
  bold.interval = interval;
  return bold;
}

// The extension of the output path selects the format, and the lower case ".logo" is accepted like
// the upper case one. The title must survive both conversions.
TEST_F(HeadlessExportTest, ConvertsLogoToVecAndBack) {
  const ProgramRun toVec = Export("--export " + Quoted(Out("a.VEC")) + " " + Quoted(Sample("sample.LOGO")));
  ASSERT_EQ(toVec.exitCode, 0) << toVec.output;
  std::u16string title;
  EXPECT_GT(ObjectsIn(Out("a.VEC"), &title), 0u);
  EXPECT_EQ(title, u"Sample logo");

  const ProgramRun toLogo = Export("--export " + Quoted(Out("b.logo")) + " " + Quoted(Out("a.VEC")));
  ASSERT_EQ(toLogo.exitCode, 0) << toLogo.output;
  // Only the first call receives the title pointer, so the title checked next is that of the
  // converted logo and not that of the VEC file.
  EXPECT_EQ(ObjectsIn(Out("b.logo"), &title), ObjectsIn(Out("a.VEC")));
  EXPECT_EQ(title, u"Sample logo");
}

TEST_F(HeadlessExportTest, BoldObjectsAreWrittenWithTheirBoldStrokes) {
  // A logo with a bold polyline (three parallel lines) and a bold rectangle
  // (two), saved with the real generator: the export must mark all five.
  ModelSettings settings;
  ASSERT_TRUE(LoadMachineModels(settings.machine, home_ / "kelvane"));
  settings.boldGenerator = std::make_shared<BoldMakerGenerator>(nullptr);
  MdlGroup root(&settings);
  auto line = std::make_unique<MdlLines>(&settings);
  ASSERT_EQ(line->setStroke(Line{{-10000, 0, 0}, {0, 0, 0}, {0, 8000, 0}}), ModelResult::Ok);
  ASSERT_EQ(line->setBoldParam(ParallelLines(3, 300)), ModelResult::Ok);
  auto rect = std::make_unique<MdlRect>(&settings);
  ASSERT_EQ(rect->setRectParam(ParamRect{5000, -10000, 6000, 8000, 0}), ModelResult::Ok);
  ASSERT_EQ(rect->setBoldParam(ParallelLines(2, 400)), ModelResult::Ok);
  // The strokes are counted before the objects move into the root, since the two pointers are
  // empty afterwards.
  const std::size_t boldStrokes = line->markingStrokes().size() + rect->markingStrokes().size();
  ASSERT_EQ(boldStrokes, 5u);
  root.addChild(std::move(line));
  root.addChild(std::move(rect));
  TFileIo io(&settings);
  TFileInfo info;
  info.path = Out("bold.LOGO");
  info.kind = FileKind::Logo;
  info.title = u"Bold";
  // The file carries the current model's name. A logo made for a different model would make the
  // export ask a question and stop, as the model option test shows.
  info.machine = settings.machine.CurrentModelName();
  ASSERT_EQ(io.write(info, root), FileResult::Done);

  const ProgramRun run = Export("--export " + Quoted(Out("bold.VEC")) + " " + Quoted(Out("bold.LOGO")));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // In the VEC file the bold lines have become ordinary strokes, so its source strokes are
  // compared with the marking strokes of the logo. An export of the bare centre lines would give
  // fewer than five.
  EXPECT_EQ(StrokesIn(Out("bold.VEC")), boldStrokes);
}

TEST_F(HeadlessExportTest, TrueTypeTextsAreWrittenWithTheirOutlinesAndHatchLines) {
  // A hatched Latin text and a Japanese text in two installed faces, and one
  // in a face that is not installed: the export marks every stroke of each
  // and names the missing face.
  ModelSettings settings;
  ASSERT_TRUE(LoadMachineModels(settings.machine, home_ / "kelvane"));
  settings.trueType = MakeTrueTypeServices();
  MdlGroup root(&settings);
  std::size_t strokes = 0;
  // Builds one text object, adds its marking strokes to the running total and hands it to the
  // root. The hatch is set before the font parameters, and the strokes are counted before the
  // object is moved away.
  const auto add = [&](std::u16string text, std::u16string face, int32_t y, bool hatched) {
    auto object = std::make_unique<MdlTtFont>(&settings);
    ParamHatch hatch = object->hatchParam();
    hatch.flags = hatched ? 1 : 0;
    hatch.interval = 400;
    object->restoreHatch(hatch);
    ParamFont param = object->fontParam();
    param.text = std::move(text);
    param.fontName = std::move(face);
    param.height = param.width = 8000;
    param.x = -20000;
    param.y = y;
    // A failed ASSERT here leaves only the lambda, not the test. The object would then be missing
    // from both the total and the root.
    ASSERT_EQ(object->setFontParam(param), ModelResult::Ok);
    strokes += object->markingStrokes().size();
    root.addChild(std::move(object));
  };
  add(u"Logo", u"DejaVu Sans", 10000, true);
  add(u"\u65E5\u672C\u8A9E", u"IPAGothic", 0, false);
  add(u"Gone", u"No Such Face 3", -10000, false);
  TFileIo io(&settings);
  TFileInfo info;
  info.path = Out("tt.LOGO");
  info.kind = FileKind::Logo;
  info.title = u"TrueType";
  info.machine = settings.machine.CurrentModelName();
  ASSERT_EQ(io.write(info, root), FileResult::Done);

  const ProgramRun run = Export("--export " + Quoted(Out("tt.VEC")) + " " + Quoted(Out("tt.LOGO")));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // A missing face is reported but does not fail the export: the exit code above is still 0.
  EXPECT_THAT(run.output, HasSubstr("Cannot find the font( No Such Face 3 )"));
  // Without this lower bound, the comparison below would also pass if no text had produced any
  // outline, with zero strokes on both sides.
  EXPECT_GT(strokes, 20u);
  EXPECT_EQ(StrokesIn(Out("tt.VEC")), strokes);
}

// A file that cannot be read gives exit code 1 with the message in the output, and no output file
// may be left behind.
TEST_F(HeadlessExportTest, DamagedInputFailsWithTheEditorsMessage) {
  platform::testing::WriteFileBytes(Out("bad.LOGO"), "not a logo at all");
  const ProgramRun run = Export("--export " + Quoted(Out("x.VEC")) + " " + Quoted(Out("bad.LOGO")));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.output,
              HasSubstr("Cannot read this file. This is not Logo file or unsupported machine type."));
  EXPECT_FALSE(std::filesystem::exists(Out("x.VEC")));
}

TEST_F(HeadlessExportTest, APipeOrDeviceAsInputFailsAtOnce) {
  // Without the regular-file check the export waited for a writer forever
  // (the pipe) or read without end (the device).
  const std::filesystem::path pipe = Out("pipe.LOGO");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // The link gives the device a name with a valid extension, so the refusal has to come from the
  // kind of file and not from its name. Exit code 1 also sets it apart from a usage error, which
  // gives 2.
  std::filesystem::create_symlink("/dev/zero", Out("zero.LOGO"));
  for (const std::filesystem::path& input : {pipe, Out("zero.LOGO")}) {
    SCOPED_TRACE(input.filename().string());
    const ProgramRun run = Export("--export " + Quoted(Out("x.VEC")) + " " + Quoted(input));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(Out("x.VEC")));
  }
}

TEST_F(HeadlessExportTest, QuestionsStopTheExportUnlessAnsweredYes) {
  // KX-615's field is ±27500 counts; this file reaches 30000.
  platform::testing::WriteFileBytes(Out("wide.VEC"), farrow::testing::VecBytes({{0, 0, 4}, {30000, 0, 12}}));
  // Nobody can answer in a batch run, so a question counts as refused: its text is printed, the
  // exit code is 1 and nothing is written.
  const ProgramRun asked = Export("--export " + Quoted(Out("w.LOGO")) + " " + Quoted(Out("wide.VEC")));
  EXPECT_EQ(asked.exitCode, 1);
  EXPECT_THAT(asked.output,
              HasSubstr("Some points are out of area. Do you want to continue with changing scale?"));
  EXPECT_FALSE(std::filesystem::exists(Out("w.LOGO")));

  // With --yes the same question is accepted. The point at 30000 lies 2500 counts outside the
  // field, so the export goes on with a changed scale and still writes the one object.
  const ProgramRun answered =
      Export("--yes --export " + Quoted(Out("w.LOGO")) + " " + Quoted(Out("wide.VEC")));
  ASSERT_EQ(answered.exitCode, 0) << answered.output;
  EXPECT_EQ(ObjectsIn(Out("w.LOGO")), 1u);
}

TEST_F(HeadlessExportTest, ModelOptionSelectsTheMarkerModelFirst) {
  // The model chosen on the command line is stored in the written logo; the next two runs depend
  // on that.
  const ProgramRun written =
      Export("--model KX-630 --export " + Quoted(Out("m.LOGO")) + " " + Quoted(Sample("sample.VEC")));
  ASSERT_EQ(written.exitCode, 0) << written.output;
  // Opening a KX-630 logo under the default model asks about the model.
  const ProgramRun asked = Export("--export " + Quoted(Out("n.VEC")) + " " + Quoted(Out("m.LOGO")));
  EXPECT_EQ(asked.exitCode, 1);
  EXPECT_THAT(asked.output, HasSubstr("This file is for KX-630. Do you want to change the machine?"));
  // The same file opens without a question once the option names its model, so --yes is not
  // needed.
  const ProgramRun matched =
      Export("--model KX-630 --export " + Quoted(Out("n.VEC")) + " " + Quoted(Out("m.LOGO")));
  EXPECT_EQ(matched.exitCode, 0) << matched.output;
}

// Exit code 2 is kept for command lines that cannot be carried out: a missing input path, an
// output extension that is not known, an unknown model and an unknown option. Failures during the
// export itself give 1.
TEST_F(HeadlessExportTest, WrongCommandLinesAreUsageErrors) {
  EXPECT_EQ(Export("--export only-one.VEC").exitCode, 2);
  EXPECT_EQ(Export("--export out.txt " + Quoted(Sample("sample.VEC"))).exitCode, 2);
  // Both paths are valid here, so only the model name can cause the error.
  EXPECT_EQ(Export("--model NO-SUCH --export " + Quoted(Out("o.VEC")) + " " + Quoted(Sample("sample.VEC")))
                .exitCode,
            2);
  EXPECT_EQ(Export("--frobnicate").exitCode, 2);
}

TEST_F(HeadlessExportTest, IncompleteEnvironmentFailsAtStartUp) {
  // Only this test's copy loses the file, so the bundled environment stays complete. The start-up
  // failure has its own exit code 3, and the input sample itself is intact.
  std::filesystem::remove(home_ / "registry.ini");
  const ProgramRun run = Export("--export " + Quoted(Out("o.VEC")) + " " + Quoted(Sample("sample.VEC")));
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_THAT(run.output, HasSubstr("(1)"));
}

}  // namespace
}  // namespace quillet::test
