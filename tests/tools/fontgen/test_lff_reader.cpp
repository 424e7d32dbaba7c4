/*
 * Runs ReadLff on small font texts and inspects the glyphs, the error and the skipped count with
 * its reasons. A line of vertices makes one stroke, and a C line inserts the strokes of another
 * glyph, which may stand later in the text. Damage to one glyph leaves that glyph out and is
 * recorded in skipped while read.ok() stays true; too many points make the whole read fail.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/fontgen/lff_reader.h"

namespace fontgen {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

SourceStroke Stroke(std::initializer_list<SourcePoint> points) { return points; }

// Points into read.glyphs, so read must outlive the result; null when the character is missing.
const SourceGlyph* Find(const SourceReadResult& read, char32_t character) {
  const auto found = std::find_if(read.glyphs.begin(), read.glyphs.end(),
                                  [character](const SourceGlyph& g) { return g.character == character; });
  return found == read.glyphs.end() ? nullptr : &*found;
}

std::string Characters(const SourceReadResult& read) {
  std::string characters;
  // The cast keeps the character only below 128, which holds for the glyphs expected by the tests
  // that call this.
  for (const SourceGlyph& glyph : read.glyphs) characters += static_cast<char>(glyph.character);
  return characters;
}

TEST(LffReader, ReadsPolylinesOfEachGlyphAfterTheHeaderComments) {
  const SourceReadResult read = ReadLff(
      "# Format: LibreCAD Font 1\r\n"
      " # License: indented comment\r\n"
      "\r\n"
      "[0041] A\r\n"
      "0,0;3,9;6,0\r\n"
      "1.5,3;4.5,3;\r\n"
      "\r\n"
      "[#002e]\r\n"
      "# a comment inside a glyph\r\n"
      ".5,-1.\r\n");
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.skipped.count, 0u);
  ASSERT_EQ(read.glyphs.size(), 2u);
  EXPECT_EQ(read.glyphs[0].character, U'A');
  EXPECT_THAT(read.glyphs[0].strokes,
              ElementsAre(Stroke({{0, 0}, {3, 9}, {6, 0}}), Stroke({{1.5, 3}, {4.5, 3}})));
  EXPECT_FALSE(read.glyphs[0].advance.has_value());
  EXPECT_EQ(read.glyphs[1].character, U'.');
  // A lone vertex is kept as a stroke of one point, and a number may lack digits on either side of
  // its point: .5 is 0.5 and -1. is -1.
  EXPECT_THAT(read.glyphs[1].strokes, ElementsAre(Stroke({{0.5, -1}})));
}

TEST(LffReader, TurnsABulgeVertexIntoPointsOnTheArc) {
  // Bulge 1 is a half circle; positive runs counter-clockwise, so going from
  // (0,0) to (2,0) it passes below the chord through (1,-1). The comma before
  // "A" may be missing, as in one distributed font.
  for (const char* text : {"[006f] o\n0,0;2,0,A1\n", "[006f] o\n0,0;2,0A1\n"}) {
    const SourceReadResult read = ReadLff(text);
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.glyphs.size(), 1u);
    const SourceStroke& arc = read.glyphs[0].strokes.at(0);
    ASSERT_GT(arc.size(), 3u);
    EXPECT_EQ(arc.front(), (SourcePoint{0, 0}));
    EXPECT_EQ(arc.back(), (SourcePoint{2, 0}));
    for (const SourcePoint& p : arc) {
      // The chord from (0,0) to (2,0) is a diameter, so the centre is (1,0) and the radius 1.
      EXPECT_NEAR(std::hypot(p.x - 1, p.y), 1, 1e-9);
      EXPECT_LE(p.y, 1e-9);
    }
    // This needs an odd number of points: with nine, index 4 is the middle one, at the bottom
    // (1,-1).
    EXPECT_NEAR(arc[arc.size() / 2].y, -1, 1e-9);
  }
}

TEST(LffReader, ReplacesAReferenceByTheStrokesOfTheGlyphItNames) {
  // The reference comes before the glyph it names and is nested twice.
  const SourceReadResult read = ReadLff(
      "[00C9] É\nC0045\n2,10;4,11\n\n"
      "[0045] E\nC004C\n0,9;6,9\n\n"
      "[004C] L\n0,9;0,0;6,0\n");
  ASSERT_TRUE(read.ok()) << read.error;
  const SourceGlyph* accented = Find(read, U'É');
  ASSERT_NE(accented, nullptr);
  // Strokes keep the order of the lines: E starts with L's stroke and adds its bar, and É starts
  // with both and adds its accent.
  EXPECT_THAT(accented->strokes, ElementsAre(Stroke({{0, 9}, {0, 0}, {6, 0}}), Stroke({{0, 9}, {6, 9}}),
                                             Stroke({{2, 10}, {4, 11}})));
  EXPECT_EQ(Find(read, U'E')->strokes.size(), 2u);
}

TEST(LffReader, LeavesOutAReferenceCycleAndKeepsTheOtherGlyphs) {
  const SourceReadResult read = ReadLff(
      "[0061] a\nC0062\n\n"
      "[0062] b\n0,0;1,1\nC0063\n\n"
      "[0063] c\nC0061\n\n"
      "[0073] s\nC0073\n\n"
      "[0078] x\n0,0;1,1\n\n"
      "[0079] y\nC0078\nC0078\n");
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(Characters(read), "xy");
  EXPECT_EQ(Find(read, U'y')->strokes.size(), 2u);
  // a, b and c form a ring and s names itself, which makes 4. b goes although it has a stroke of
  // its own, while y may use x twice, since a repeat is not a cycle.
  EXPECT_EQ(read.skipped.count, 4u);
  EXPECT_THAT(read.skipped.reasons, Contains(HasSubstr("glyph U+0073 refers back to itself")));
}

TEST(LffReader, LeavesOutMalformedGlyphsAndReportsTheirLines) {
  const SourceReadResult read = ReadLff(
      "0,0;1,1\n\n"                    // data before any glyph
      "[zz] ?\n0,0;1,1\n\n"            // bad header
      "[0031] 1\n0,0;1,1\n8.;7,1\n\n"  // vertex without y
      "[0032] 2\n0,0;1e999,1\n\n"      // number out of range
      "[0033] 3\n0,0;1,1,B2\n\n"       // unknown vertex option
      "[0034] 4\nC0099\n\n"            // missing reference target
      "[0035] 5\nC0031\n\n"            // reference to a broken glyph
      "[0036] 6\n0,0;nan,1\n\n"
      "[0037] 7\n0,0;1,1\n");
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(Characters(read), "7");
  // The stray data, the bad header and the glyphs 1 to 6 make 8. The data under the bad header is
  // not counted again.
  EXPECT_EQ(read.skipped.count, 8u);
  EXPECT_THAT(read.skipped.reasons, Contains(HasSubstr("line 1: glyph data outside a glyph")));
  EXPECT_THAT(read.skipped.reasons, Contains(HasSubstr("line 3: a glyph header")));
  EXPECT_THAT(read.skipped.reasons, Contains(HasSubstr("line 8: a vertex needs x and y (glyph U+0031)")));
  EXPECT_THAT(read.skipped.reasons, Contains(HasSubstr("refers to the missing glyph U+0099")));
  EXPECT_THAT(read.skipped.reasons, Contains(HasSubstr("refers to the broken glyph U+0031")));
}

TEST(LffReader, RefusesAFontThatMultipliesIntoTooManyPoints) {
  // Each level doubles the one below: 2^24 copies of a two-point stroke.
  std::string text = "[0100]\n0,0;1,1\n\n";
  // Level 24 would hold 2^24 × 2 = 33,554,432 points from a text of only 25 short glyphs, so the
  // size of the text says nothing about the size of the result.
  for (int level = 1; level <= 24; ++level) {
    text +=
        fmt::format("[{:04x}]\nC{:04x}\nC{:04x}\n\n", 0x100 + level, 0x100 + level - 1, 0x100 + level - 1);
  }
  const SourceReadResult read = ReadLff(text);
  EXPECT_THAT(read.error, HasSubstr("more points than allowed"));
  EXPECT_THAT(read.glyphs, IsEmpty());
}

}  // namespace
}  // namespace fontgen
