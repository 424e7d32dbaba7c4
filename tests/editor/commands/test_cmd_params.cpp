// Parameter blocks, bold and hatch settings and names through the factory.
#include <gtest/gtest.h>

#include "editor/commands/cmd_mod_param_block.h"
#include "editor/commands/command_codes.h"
#include "tests/editor/commands/command_fixture.h"
#include "tests/editor/model/shape_fixture.h"

namespace quillet {
namespace {

using testing::BoldWithState;
using testing::CommandTest;
using testing::ScopedBoldGenerator;
using testing::Stroke;

class ParamTest : public CommandTest {};

// Pins the limit from both sides: 21 characters are refused and the old name stays, 20 are
// accepted. The snapshot for undo is taken after the refusal, with the name still "old".
TEST_F(ParamTest, RenamingToTwentyOneCharactersIsRefused) {
  MdlLines* line = AddLine(Stroke({{0, 0, 0}, {1, 1, 0}}), u"old");
  EXPECT_EQ(factory.ModObjName(*line, u"abcdefghijklmnopqrstu").code(), kCodeNameTooLong);
  EXPECT_EQ(line->name(), u"old");

  const std::string before = Document();
  std::unique_ptr<Command> command = Succeeded(factory.ModObjName(*line, u"abcdefghijklmnopqrst"));
  EXPECT_EQ(line->name(), u"abcdefghijklmnopqrst");
  ExpectUndoRedo(*command, before, Document());
}

// The last two answers share code 60, so the code alone does not tell them apart.
TEST(ParamFailureCode, TranslatesTheSettersAnswers) {
  EXPECT_EQ(ParamFailureCode(ModelResult::OutOfArea), 62);
  EXPECT_EQ(ParamFailureCode(ModelResult::BadParam), 63);
  EXPECT_EQ(ParamFailureCode(ModelResult::BoldFailed), 210);
  EXPECT_EQ(ParamFailureCode(ModelResult::NotApplicable), 60);
  EXPECT_EQ(ParamFailureCode(ModelResult::BoldUnsupported), 60);
}

TEST_F(ParamTest, ARefusedBlockLeavesTheShapeAsItWas) {
  MdlRect* rect = AddRect(root, ParamRect{0, 0, 1000, 1000, 0}, u"r");
  const std::string before = Document();
  // A rectangle that starts on the edge of the area and is 1000 wide must reach outside it. The
  // next one lies inside but has a zero width, which gets a different code.
  EXPECT_EQ(factory.ModParamRect(*rect, ParamRect{settings.HalfEditSize(), 0, 1000, 1000, 0}).code(),
            kCodeParamOutOfArea);
  EXPECT_EQ(factory.ModParamRect(*rect, ParamRect{0, 0, 0, 1000, 0}).code(), kCodeParamOutOfRange);
  EXPECT_EQ(factory.ModParamCircle(*rect, ParamCircle{}).code(), kCodeParamFailed) << "wrong kind";
  // One snapshot from before the three attempts covers them together, so a partial change by any
  // of them would show here.
  EXPECT_EQ(Document(), before);
}

TEST_F(ParamTest, ABlockUndoesAndRedoes) {
  MdlArc* arc = AddArc(root, ParamArc{0, 0, 5000, 0, 90000}, u"a");
  const std::string before = Document();
  std::unique_ptr<Command> command =
      Succeeded(factory.ModParamArc(*arc, ParamArc{100, 100, 3000, 0, 180000}));
  EXPECT_EQ(arc->arcParam().radius, 3000);
  ExpectUndoRedo(*command, before, Document());
  // Reads the old radius because ExpectUndoRedo leaves the command undone.
  EXPECT_EQ(arc->arcParam().radius, 5000);
}

// Undo gives each member of the group its own former settings back, which
// the group's setter could not do (it passes one block to all).
TEST_F(ParamTest, BoldOfAGroupUndoesToEachMembersOwnSettings) {
  // Declared before the command, so it is destroyed after it and the generator stays installed for
  // every undo and redo in the test.
  ScopedBoldGenerator generator(settings);
  MdlGroup* group = AddGroup(root, u"g");
  MdlLines* plain = AddLine(*group, Stroke({{0, 0, 0}, {1000, 0, 0}}), u"plain");
  MdlLines* bold = AddLine(*group, Stroke({{0, 500, 0}, {1000, 500, 0}}), u"bold");
  // Set directly on the line and not through the factory, so the members differ before the command
  // exists: plain has state 0, bold has state 1.
  ASSERT_EQ(bold->setBoldParam(BoldWithState(1)), ModelResult::Ok);

  std::unique_ptr<Command> command = Succeeded(factory.ModParamBold(*group, BoldWithState(0)));
  EXPECT_EQ(bold->boldParam().state(), 0);
  // State 0 leaves one marking stroke where state 1 gives two, so the stroke count shows whether
  // the strokes were regenerated along with the settings.
  EXPECT_EQ(bold->markingStrokes().size(), 1u);
  command->undo();
  EXPECT_EQ(plain->boldParam().state(), 0);
  EXPECT_EQ(bold->boldParam().state(), 1);
  EXPECT_EQ(bold->markingStrokes().size(), 2u) << "rebuilt through the generator";
  command->redo();
  EXPECT_EQ(bold->boldParam().state(), 0);
}

TEST_F(ParamTest, AFailedBoldGenerationRestoresTheOldSettings) {
  ScopedBoldGenerator generator(settings);
  MdlLines* line = AddLine(Stroke({{0, 0, 0}, {1000, 0, 0}}), u"l");
  const std::string before = Document();
  // Switched on only after the line exists, so the failure hits the factory call alone. Settings,
  // strokes and document text must then all match the state before it.
  generator->fail = true;
  EXPECT_EQ(factory.ModParamBold(*line, BoldWithState(1)).code(), kCodeBoldFailed);
  EXPECT_EQ(line->boldParam().state(), 0);
  EXPECT_EQ(line->markingStrokes().size(), 1u);
  EXPECT_EQ(Document(), before);
}

TEST_F(ParamTest, HatchSettingsOfALineAreRefused) {
  MdlLines* line = AddLine(Stroke({{0, 0, 0}, {1000, 0, 0}}), u"l");
  ParamHatch hatch;
  hatch.flags = 1;
  EXPECT_EQ(factory.ModParamHatch(*line, hatch).code(), kCodeParamFailed);

  MdlCircle* circle = AddCircle(root, ParamCircle{0, 0, 1000, 1000, 0}, u"c");
  // The very block that the line refused is accepted here, so the refusal depends on the kind of
  // object and not on the block's values.
  std::unique_ptr<Command> command = Succeeded(factory.ModParamHatch(*circle, hatch));
  EXPECT_EQ(circle->hatchParam().state(), 1);
  command->undo();
  EXPECT_EQ(circle->hatchParam().state(), 0);
}

}  // namespace
}  // namespace quillet
