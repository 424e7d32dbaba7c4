// The parameter text of the setup software and of command lines: which model
// and which file a start or a hand-over names.
#include "editor/transfer/kelv_param.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using Tokens = std::vector<std::u16string>;

// Leading, doubled and trailing blanks give no empty tokens. The quotes stay on the token, so a
// quoted text can still be told from a bare one after the split.
TEST(KelvParamSplit, BlanksOutsideQuotesSeparateAndQuotesStay) {
  TKelvParam parameters;
  parameters.split(u"  -t  \"KX 615\" -f \".\\a b\\c.VEC\" ");
  EXPECT_EQ(parameters.tokens(), (Tokens{u"-t", u"\"KX 615\"", u"-f", u"\".\\a b\\c.VEC\""}));
}

// No blank follows the token here, so the end of the text has to close it.
TEST(KelvParamSplit, SingleCharacterIsOneToken) {
  TKelvParam parameters;
  parameters.split(u"x");
  EXPECT_EQ(parameters.tokens(), (Tokens{u"x"}));
}

TEST(KelvParamParse, ModelAndQuotedRelativeFile) {
  TKelvParam parameters;
  parameters.parse(u"-t KX-630 -f \".\\KX-630\\CAD\\my logo.VEC\"");
  EXPECT_TRUE(parameters.modelGiven());
  EXPECT_EQ(parameters.model(), u"KX-630");
  EXPECT_TRUE(parameters.fileInSetupFolder());
  // The first two characters stay for the environment to drop.
  EXPECT_EQ(parameters.file(), u".\\KX-630\\CAD\\my logo.VEC");
}

// The -t after the quoted file would name a model if it were read, so modelGiven() shows that
// parsing stopped at the first token.
TEST(KelvParamParse, QuotedFirstTokenIsTheFileAndNothingElseIsRead) {
  TKelvParam parameters;
  parameters.parse(u"\"/home/u/my logos/a.LOGO\" -t KX-630");
  EXPECT_EQ(parameters.file(), u"/home/u/my logos/a.LOGO");
  EXPECT_FALSE(parameters.fileInSetupFolder());
  EXPECT_FALSE(parameters.modelGiven());
}

TEST(KelvParamParse, LaterOptionOverridesEarlierAndUnknownTokensAreSkipped) {
  TKelvParam parameters;
  parameters.parse(u"-t A -x y -t B -f .\\1.VEC -f .\\2.VEC");
  EXPECT_EQ(parameters.model(), u"B");
  EXPECT_EQ(parameters.file(), u".\\2.VEC");
}

// A trailing -f has no token after it: the file stays empty and the model read before it is kept.
TEST(KelvParamParse, OptionWithoutValueChangesNothingElse) {
  TKelvParam parameters;
  parameters.parse(u"-t KX-615 -f");
  EXPECT_EQ(parameters.model(), u"KX-615");
  EXPECT_TRUE(parameters.file().empty());
  // The object still holds KX-615 from the parse above, so this passes only if a new parse drops
  // the earlier model.
  parameters.parse(u"-t");
  EXPECT_FALSE(parameters.modelGiven());
}

TEST(KelvParamParse, EmptyTextGivesNothing) {
  TKelvParam parameters;
  parameters.parse(u"   ");
  EXPECT_TRUE(parameters.tokens().empty());
  EXPECT_TRUE(parameters.file().empty());
  EXPECT_FALSE(parameters.modelGiven());
}

// The program path is dropped before parsing, quoted or bare. If it stayed, the quoted path would
// be the first token and be taken for the file. The second call also shows that the file of the
// first does not linger.
TEST(KelvParamCommandLine, ProgramPathIsSkipped) {
  TKelvParam parameters;
  parameters.parseCommandLine(u"\"/opt/q u/quillet\" \"/tmp/a b.VEC\"");
  EXPECT_EQ(parameters.file(), u"/tmp/a b.VEC");
  parameters.parseCommandLine(u"/opt/quillet");
  EXPECT_TRUE(parameters.file().empty());
  parameters.parseCommandLine(u"/opt/quillet -t KX-615 -f .\\KX-615\\CAD\\a.VEC");
  EXPECT_EQ(parameters.model(), u"KX-615");
}

// The path with a blank must come back as one token, and the empty argument must still give a
// token of its own, or three would come back instead of four. The size is asserted first because
// the loop indexes the tokens by argument.
TEST(JoinCommandLine, SplitsBackIntoTheArguments) {
  const Tokens arguments{u"/opt/quillet", u"/tmp/my logo.VEC", u"", u"-t"};
  TKelvParam parameters;
  parameters.split(JoinCommandLine(arguments));
  ASSERT_EQ(parameters.tokens().size(), arguments.size());
  for (std::size_t i = 0; i < arguments.size(); ++i)
    EXPECT_EQ(WithoutQuotes(parameters.tokens()[i]), arguments[i]);
}

}  // namespace
}  // namespace quillet
