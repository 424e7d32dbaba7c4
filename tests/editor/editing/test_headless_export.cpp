// The batch export of the editor program, run as users run it: a separate
// process on a copy of the bundled environment.
#include <gmock/gmock.h>

#include "editor/files/file_io.h"
#include "tests/editor/editing/controller_fixture.h"
#include "tests/support/program_run.h"
#include "tests/convlib/vec_fixture.h"

namespace quillet::test {
namespace {

using ::testing::HasSubstr;
using marksuite::testing::ProgramRun;

class HeadlessExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = scratch_.path() / "env";
    CopyEnvironment(home_);
  }

  ProgramRun Export(const std::string& arguments) {
    return marksuite::testing::RunProgram("MARKSUITE_HOME='" + home_.string() + "' '" + QUILLET_PROGRAM + "' " +
                                          arguments);
  }
  std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }
  std::filesystem::path Sample(const char* name) const { return home_ / "samples" / name; }
  std::filesystem::path Out(const char* name) const { return scratch_.path() / name; }

  // Reads a written file back as the editor does.
  std::size_t ObjectsIn(const std::filesystem::path& path, std::u16string* title = nullptr) {
    ModelSettings settings;
    settings.machine.LoadModels(home_ / "kelvane");
    TFileIo io(&settings);
    TFileInfo info;
    info.path = path;
    MdlGroup root(&settings);
    EXPECT_EQ(io.read(info, root), FileResult::Done);
    if (title) *title = info.title;
    return root.children()->size();
  }

  platform::testing::ScratchFolder scratch_;
  std::filesystem::path home_;
};

TEST_F(HeadlessExportTest, ConvertsLogoToVecAndBack) {
  const ProgramRun toVec = Export("--export " + Quoted(Out("a.VEC")) + " " + Quoted(Sample("sample.LOGO")));
  ASSERT_EQ(toVec.exitCode, 0) << toVec.output;
  std::u16string title;
  EXPECT_GT(ObjectsIn(Out("a.VEC"), &title), 0u);
  EXPECT_EQ(title, u"Sample logo");

  const ProgramRun toLogo = Export("--export " + Quoted(Out("b.logo")) + " " + Quoted(Out("a.VEC")));
  ASSERT_EQ(toLogo.exitCode, 0) << toLogo.output;
  EXPECT_EQ(ObjectsIn(Out("b.logo"), &title), ObjectsIn(Out("a.VEC")));
  EXPECT_EQ(title, u"Sample logo");
}

TEST_F(HeadlessExportTest, DamagedInputFailsWithTheEditorsMessage) {
  platform::testing::WriteFileBytes(Out("bad.LOGO"), "not a logo at all");
  const ProgramRun run = Export("--export " + Quoted(Out("x.VEC")) + " " + Quoted(Out("bad.LOGO")));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.output, HasSubstr("Cannot read this file. This is not Logo file or unsupported machine type."));
  EXPECT_FALSE(std::filesystem::exists(Out("x.VEC")));
}

TEST_F(HeadlessExportTest, QuestionsStopTheExportUnlessAnsweredYes) {
  // KX-615's field is ±27500 counts; this file reaches 30000.
  platform::testing::WriteFileBytes(Out("wide.VEC"), farrow::testing::VecBytes({{0, 0, 4}, {30000, 0, 12}}));
  const ProgramRun asked = Export("--export " + Quoted(Out("w.LOGO")) + " " + Quoted(Out("wide.VEC")));
  EXPECT_EQ(asked.exitCode, 1);
  EXPECT_THAT(asked.output, HasSubstr("Some points are out of area. Do you want to continue with changing scale?"));
  EXPECT_FALSE(std::filesystem::exists(Out("w.LOGO")));

  const ProgramRun answered = Export("--yes --export " + Quoted(Out("w.LOGO")) + " " + Quoted(Out("wide.VEC")));
  ASSERT_EQ(answered.exitCode, 0) << answered.output;
  EXPECT_EQ(ObjectsIn(Out("w.LOGO")), 1u);
}

TEST_F(HeadlessExportTest, ModelOptionSelectsTheMarkerModelFirst) {
  const ProgramRun written = Export("--model KX-630 --export " + Quoted(Out("m.LOGO")) + " " + Quoted(Sample("sample.VEC")));
  ASSERT_EQ(written.exitCode, 0) << written.output;
  // Opening a KX-630 logo under the default model asks about the model.
  const ProgramRun asked = Export("--export " + Quoted(Out("n.VEC")) + " " + Quoted(Out("m.LOGO")));
  EXPECT_EQ(asked.exitCode, 1);
  EXPECT_THAT(asked.output, HasSubstr("This file is for KX-630. Do you want to change the machine?"));
  const ProgramRun matched = Export("--model KX-630 --export " + Quoted(Out("n.VEC")) + " " + Quoted(Out("m.LOGO")));
  EXPECT_EQ(matched.exitCode, 0) << matched.output;
}

TEST_F(HeadlessExportTest, WrongCommandLinesAreUsageErrors) {
  EXPECT_EQ(Export("--export only-one.VEC").exitCode, 2);
  EXPECT_EQ(Export("--export out.txt " + Quoted(Sample("sample.VEC"))).exitCode, 2);
  EXPECT_EQ(Export("--model NO-SUCH --export " + Quoted(Out("o.VEC")) + " " + Quoted(Sample("sample.VEC"))).exitCode,
            2);
  EXPECT_EQ(Export("--frobnicate").exitCode, 2);
}

TEST_F(HeadlessExportTest, IncompleteEnvironmentFailsAtStartUp) {
  std::filesystem::remove(home_ / "registry.ini");
  const ProgramRun run = Export("--export " + Quoted(Out("o.VEC")) + " " + Quoted(Sample("sample.VEC")));
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_THAT(run.output, HasSubstr("(1)"));
}

}  // namespace
}  // namespace quillet::test
