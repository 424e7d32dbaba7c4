/*
 * Checks how a character becomes the 16-bit code under which a marker font stores its glyph, in
 * the Japanese, Western and Chinese code spaces. ExpectCodes runs a table of characters through
 * CharacterToCode for one space; two further tests check the byte table behind FullWidthCode and
 * the choice of a space by font kind. The spaces differ in what they give for a character they
 * lack: 0 in Japanese and Chinese, the ideographic space in Western.
 */
#include "editor/model/kx_char_code.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillet {
namespace {

struct CodeCase {
  char16_t character;
  uint16_t code;
};

// The tables ask for some of the same characters in different spaces, so a remembered answer has
// to be kept per space: 'A' is 0x8260 in Japanese but 0xA3C1 in Chinese.
void ExpectCodes(FontCodeSpace space, const std::vector<CodeCase>& cases) {
  for (const CodeCase& c : cases) {
    EXPECT_EQ(CharacterToCode(c.character, space), c.code)
        << "U+" << std::hex << static_cast<int>(c.character);
    // A second lookup answers the same (the answer is remembered).
    EXPECT_EQ(CharacterToCode(c.character, space), c.code);
  }
}

// Characters with a single byte in the code page are widened: U+FF71 is byte 0xB1 there, and
// FullWidthCode(0xB1) gives 0x8341. A tab ends up at 0x8140, while a character outside the code
// page gives 0.
TEST(KxCharCodeTest, JapaneseCodesComeFromCodePage932WithSingleBytesInFullWidth) {
  ExpectCodes(FontCodeSpace::Japanese, {
                                           {u'A', 0x8260},  // full-width Ａ
                                           {u'z', 0x829A},
                                           {u'0', 0x824F},
                                           {u'"', 0x8168},   // ” rather than the IBM ＂
                                           {u'\'', 0x8166},  // ’
                                           {u'\\', 0x818F},  // ￥
                                           {u'`', 0x8165},   // ‘
                                           {u'~', 0x8150},   // ￣
                                           {u'!', 0x8149},
                                           {u' ', 0x8140},  // the ideographic space
                                           {u'\t', 0x8140},
                                           {u'\uFF71', 0x8341},                 // half-width ｱ → ア
                                           {u'\uFF61', 0x8142},                 // ｡ → 。
                                           {u'\uFF70', 0x815B},                 // ｰ → ー
                                           {u'\uFF9E', 0x814A},                 // ﾞ → ゛
                                           {u'\uFF9F', 0x814B},                 // ﾟ → ゜
                                           {u'\u3042', 0x82A0},                 // あ
                                           {u'\u6F22', 0x8ABF},                 // 漢
                                           {u'\uFF21', 0x8260},                 // Ａ typed in full width
                                           {u'\u0E01', 0},                      // Thai: not in code page 932
                                           {static_cast<char16_t>(0xD800), 0},  // a lone surrogate
                                       });
}

// A byte from 0x80 up is added to 0xF000: é is byte 0xE9, so its code is 0xF0E9. A character
// without a byte gets 0x8140 and cannot be told from a space by its code.
TEST(KxCharCodeTest, WesternCodesUseFullWidthBelow128And0xF000Above) {
  ExpectCodes(FontCodeSpace::Western, {
                                          {u'A', 0x8260},
                                          {u'"', 0x8168},
                                          {u'?', 0x8148},  // a real question mark
                                          {u' ', 0x8140},
                                          {u'\u00E9', 0xF0E9},  // é
                                          {u'\u00FF', 0xF0FF},  // ÿ
                                          {u'\u20AC', 0xF080},  // € is 0x80 in code page 1252
                                          {u'\u00A0', 0xF0A0},
                                          {u'\u4E2D', 0x8140},  // no byte: byte 0, the ideographic space
                                      });
}

// 'A' first becomes U+FF21, whose GB2312 code is 0xA3C1. A tab has no such form and gives 0,
// unlike in Japanese, where it gives 0x8140.
TEST(KxCharCodeTest, ChineseCodesAreGb2312AndAsciiGoesThroughItsFullWidthForm) {
  ExpectCodes(FontCodeSpace::SimplifiedChinese, {
                                                    {u'\u4E2D', 0xD6D0},  // 中
                                                    {u'\u6C49', 0xBABA},  // 汉
                                                    {u'\u3042', 0xA4A2},  // あ is in GB2312 too
                                                    {u'\u00E9', 0xA8A6},  // é (pinyin)
                                                    {u'A', 0xA3C1},       // through Ａ
                                                    {u'\uFF21', 0xA3C1},
                                                    {u'"', 0xA3A2},  // through ＂
                                                    {u' ', 0xA1A1},  // through U+3000
                                                    {u'\t', 0},      // no full-width form
                                                    {u'\u4E02', 0},  // GBK, outside GB2312
                                                    {u'\u0E01', 0},
                                                });
}

// The bytes sit on both sides of the table's borders: 0x20 and 0x21, 0x7E and 0x7F, 0xA0 and 0xA1,
// 0xDF and 0xE0. Outside the two ranges the answer is 0x8140, not 0.
TEST(KxCharCodeTest, FullWidthTableCoversAsciiAndHalfWidthKanaOnly) {
  const std::vector<std::pair<int, uint16_t>> cases{
      {0x00, 0x8140}, {0x20, 0x8140}, {0x21, 0x8149}, {0x41, 0x8260}, {0x7E, 0x8150},
      {0x7F, 0x8140}, {0xA0, 0x8140}, {0xA1, 0x8142}, {0xB1, 0x8341}, {0xDD, 0x8393},
      {0xDF, 0x814B}, {0xE0, 0x8140}, {0xFF, 0x8140}};
  // The byte is held as an int so that a failure prints a number; a uint8_t would be streamed as a
  // character.
  for (const auto& [byte, code] : cases) EXPECT_EQ(FullWidthCode(static_cast<uint8_t>(byte)), code) << byte;
}

// A kind without a space of its own falls back instead of failing: 3 and 255 give the same answer
// as 0.
TEST(KxCharCodeTest, KindsOtherThanWesternAndChineseAreJapanese) {
  EXPECT_EQ(CodeSpaceOfKind(0), FontCodeSpace::Japanese);
  EXPECT_EQ(CodeSpaceOfKind(1), FontCodeSpace::Western);
  EXPECT_EQ(CodeSpaceOfKind(2), FontCodeSpace::SimplifiedChinese);
  EXPECT_EQ(CodeSpaceOfKind(3), FontCodeSpace::Japanese);
  EXPECT_EQ(CodeSpaceOfKind(255), FontCodeSpace::Japanese);
}

}  // namespace
}  // namespace quillet
