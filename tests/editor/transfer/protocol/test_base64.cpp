/*
 * Checks the base64 encoder and decoder against fixed pairs, over the full byte range, and on
 * incomplete or foreign text. Decoding yields an optional: it ends quietly at padding or at the
 * end of the text, while a character outside the alphabet before that point gives nullopt, which
 * is not the same as the empty string decoded from empty text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/transfer/protocol/base64.h"

namespace quillet::transfer {
namespace {

struct Base64Case {
  std::string bytes;
  std::string text;
};

// The reference vectors of the standard alphabet, padding included.
class Base64Vectors : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64Vectors, EncodeAndDecode) {
  EXPECT_EQ(EncodeBase64(GetParam().bytes), GetParam().text);
  EXPECT_EQ(DecodeBase64(GetParam().text), GetParam().bytes);
}

// The last case takes an explicit length, because its zero byte would otherwise end the string.
// Its sextets are 62, 63, 60 and 0, which reaches '+' and '/'.
INSTANTIATE_TEST_SUITE_P(Standard, Base64Vectors,
                         ::testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="},
                                           Base64Case{"fo", "Zm8="}, Base64Case{"foo", "Zm9v"},
                                           Base64Case{"foob", "Zm9vYg=="}, Base64Case{"fooba", "Zm9vYmE="},
                                           Base64Case{"foobar", "Zm9vYmFy"},
                                           Base64Case{std::string("\xFB\xFF\x00", 3), "+/8A"}));

TEST(Base64, EveryByteValueRoundTrips) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += char(i);
  EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), bytes);
}

TEST(Base64, DecodingStopsAtPaddingOrTheEnd) {
  // Characters after '=' are not read, even outside the alphabet.
  EXPECT_EQ(DecodeBase64("Zm8=*!"), "fo");
  // Unpadded last groups give what their bits hold; a lone character nothing.
  EXPECT_EQ(DecodeBase64("Zm8"), "fo");
  EXPECT_EQ(DecodeBase64("Zg"), "f");
  // The lone 'Z' holds six bits, less than a byte, and is dropped.
  EXPECT_EQ(DecodeBase64("Zm9vZ"), "foo");
}

TEST(Base64, CharacterOutsideTheAlphabetDecodesToNothing) {
  for (const std::string& text :
       std::vector<std::string>{"Zm9v*m9v", "Zm9v\r\n", "Zm 9v", std::string("Zm\0v", 4), "Zm9v\x80"}) {
    EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
    EXPECT_FALSE(IsBase64Text(text));
  }
}

}  // namespace
}  // namespace quillet::transfer
