/*
 * Feeds argument lists to ParseFontgenOptions and checks the ParsedOptions that comes back. A
 * failure is text in error, so the tests of longer valid lists assert an empty error before they
 * read options. Many lists start from Complete, which supplies a valid command line and appends
 * the arguments a test is about, so the expected message can only come from those.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/fontgen/fontgen_options.h"

namespace fontgen {
namespace {

using ::testing::HasSubstr;

// The extras come last: another --source adds a file, while a repeated --codespace or --title is
// still read, so a bad second use is reported although the first was good.
std::vector<std::string> Complete(std::vector<std::string> extra) {
  std::vector<std::string> arguments{"--source", "a.jhf",   "--source", "dir/B.LFF", "--codespace",
                                     "western",  "--title", "Roman",    "--output",  "out.FON"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return arguments;
}

TEST(FontgenOptions, ReadsAFullCommandLine) {
  const ParsedOptions parsed = ParseFontgenOptions(Complete({"--reference", "中", "--first-char", "0x21"}));
  ASSERT_EQ(parsed.error, "");
  const FontgenOptions& options = parsed.options;
  ASSERT_EQ(options.sources.size(), 2u);
  EXPECT_EQ(options.sources[0].format, SourceFormat::Jhf);
  EXPECT_EQ(options.sources[1].format, SourceFormat::Lff);  // extension compared without case
  EXPECT_EQ(options.sources[1].path, "dir/B.LFF");
  EXPECT_EQ(options.codeSpace, quillet::FontCodeSpace::Western);
  EXPECT_EQ(options.title, "Roman");
  EXPECT_EQ(options.output, "out.FON");
  EXPECT_EQ(options.reference, U'中');
  EXPECT_EQ(options.jhfFirstCharacter, U'!');
}

TEST(FontgenOptions, FormatOptionOverridesTheExtensions) {
  // noext has no extension to judge by. --format comes after the three sources and still applies
  // to them, a.jhf included, so formats can be settled only once the whole list is read.
  const ParsedOptions parsed = ParseFontgenOptions(Complete({"--source", "noext", "--format", "lff"}));
  ASSERT_EQ(parsed.error, "");
  for (const SourceFile& source : parsed.options.sources) EXPECT_EQ(source.format, SourceFormat::Lff);
}

TEST(FontgenOptions, HelpNeedsNothingElse) { EXPECT_TRUE(ParseFontgenOptions({"--help"}).options.help); }

struct BadCommandLine {
  const char* name;
  std::vector<std::string> arguments;
  const char* message;

  // GoogleTest finds this by argument-dependent lookup and shows the name instead of the raw bytes
  // of the struct when a case fails.
  friend void PrintTo(const BadCommandLine& c, std::ostream* os) { *os << c.name; }
};

class FontgenOptionErrors : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(FontgenOptionErrors, AreReported) {
  EXPECT_THAT(ParseFontgenOptions(GetParam().arguments).error, HasSubstr(GetParam().message));
}

// The names become part of the test names, so they must be unique and made of letters and digits.
// MissingValue works because its --title ends the list.
INSTANTIATE_TEST_SUITE_P(
    Fontgen, FontgenOptionErrors,
    ::testing::Values(
        BadCommandLine{
            "NoSource", {"--codespace", "japanese", "--title", "T", "--output", "o.FON"}, "no --source"},
        BadCommandLine{
            "NoCodeSpace", {"--source", "a.lff", "--title", "T", "--output", "o.FON"}, "no --codespace"},
        BadCommandLine{
            "NoTitle", {"--source", "a.lff", "--codespace", "chinese", "--output", "o.FON"}, "no --title"},
        BadCommandLine{
            "NoOutput", {"--source", "a.lff", "--codespace", "chinese", "--title", "T"}, "no --output"},
        BadCommandLine{"UnknownExtension", Complete({"--source", "font.ttf"}),
                       "cannot tell the format of font.ttf"},
        BadCommandLine{"BadCodeSpace", Complete({"--codespace", "korean"}), "--codespace: \"korean\""},
        BadCommandLine{"BadFormat", Complete({"--format", "ttf"}), "--format"},
        BadCommandLine{"TwoCharacterReference", Complete({"--reference", "HI"}), "--reference"},
        BadCommandLine{"FirstCharBeyondBmp", Complete({"--first-char", "0x10000"}), "--first-char"},
        BadCommandLine{"MissingValue", Complete({"--title"}), "--title needs a value"},
        BadCommandLine{"UnknownOption", Complete({"--size", "3"}), "unknown option --size"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fontgen
