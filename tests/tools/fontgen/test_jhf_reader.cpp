/*
 * Runs ReadJhf on short Hershey texts. A record is a five-character number, a three-character pair
 * count, then that many letter pairs, the first of which gives the margins; a coordinate is its
 * letter's distance from 'R', and the pair of space and R lifts the pen. Success yields glyphs,
 * failure an error and no glyphs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/fontgen/jhf_reader.h"

namespace fontgen {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

SourceStroke Stroke(std::initializer_list<SourcePoint> points) { return points; }

TEST(JhfReader, DecodesMarginsStrokesAndPenUps) {
  // The letter A: two legs from the apex and a crossbar, y growing downward.
  const SourceReadResult read = ReadJhf("12345  9I[RFJ[ RRFZ[ RMTWT\n", U'A');
  ASSERT_TRUE(read.ok()) << read.error;
  ASSERT_EQ(read.glyphs.size(), 1u);
  const SourceGlyph& a = read.glyphs[0];
  EXPECT_EQ(a.character, U'A');
  EXPECT_EQ(a.advance, (AdvanceBox{-9, 9}));
  EXPECT_THAT(a.strokes, ElementsAre(Stroke({{0, 12}, {-8, -9}}), Stroke({{0, 12}, {8, -9}}),
                                     Stroke({{-5, -2}, {5, -2}})));
}

TEST(JhfReader, ReadsARecordWrappedOverLines) {
  // The same record broken inside a pen-up pair and after a whole pair.
  const SourceReadResult read = ReadJhf("12345  9I[RFJ[ \r\nRRFZ[ RM\nTWT\n12345  1JZ\n", U'A');
  // The space before the first line break is half of a pen-up pair, so trailing spaces must
  // survive.
  ASSERT_TRUE(read.ok()) << read.error;
  ASSERT_EQ(read.glyphs.size(), 2u);
  EXPECT_EQ(read.glyphs[0].strokes.size(), 3u);
  EXPECT_THAT(read.glyphs[0].strokes[2], ElementsAre(SourcePoint{-5, -2}, SourcePoint{5, -2}));
  EXPECT_EQ(read.glyphs[1].character, U'B');
}

TEST(JhfReader, NumbersRecordsFromTheFirstCharacterAndSkipsBlankLines) {
  const SourceReadResult read = ReadJhf("12345  1JZ\n\n  501  2JZRR\n", U' ');
  ASSERT_TRUE(read.ok()) << read.error;
  ASSERT_EQ(read.glyphs.size(), 2u);
  EXPECT_EQ(read.glyphs[0].character, U' ');
  EXPECT_TRUE(read.glyphs[0].strokes.empty());
  // The number 501 is ignored and the blank line uses up no character, so the second record gets
  // the character right after the space.
  EXPECT_EQ(read.glyphs[1].character, U'!');
  EXPECT_THAT(read.glyphs[1].strokes, ElementsAre(Stroke({{0, 0}})));
}

struct MalformedJhf {
  const char* name;
  const char* text;
  const char* message;

  friend void PrintTo(const MalformedJhf& c, std::ostream* os) { *os << c.name; }
};

class JhfReaderErrors : public ::testing::TestWithParam<MalformedJhf> {};

TEST_P(JhfReaderErrors, NameTheLineAndKeepNoGlyphs) {
  const SourceReadResult read = ReadJhf(GetParam().text);
  EXPECT_FALSE(read.ok());
  EXPECT_THAT(read.error, HasSubstr(GetParam().message));
  // ShortHeader has a good first record, and even that is not returned.
  EXPECT_TRUE(read.glyphs.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Jhf, JhfReaderErrors,
    ::testing::Values(MalformedJhf{"ShortHeader", "12345  1JZ\n123\n", "line 2: record shorter"},
                      MalformedJhf{"CountNotANumber", "12345 x2JZRR\n", "pair count"},
                      MalformedJhf{"ZeroCount", "12345  0\n", "pair count"},
                      MalformedJhf{"EndsInsideRecord", "12345  3JZRR\n", "ends inside a record of 3 pairs"},
                      MalformedJhf{"MorePairsThanDeclared", "12345  1JZRR\n", "more than the 1 pairs"},
                      MalformedJhf{"ControlCharacter", "12345  2JZR\x01\n", "not a printable"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fontgen
