/*
 * Writes values with ByteWriter, compares the bytes with a literal and reads them back with
 * ByteReader, then checks that reading past the end throws FileDamage.
 */
#include "formats/bytes/byte_reader.h"

#include <gtest/gtest.h>

#include "formats/bytes/byte_writer.h"

namespace formats {
namespace {

using namespace std::string_literals;

// -100000 is 0xFFFE7960, stored as 60 79 FE FF. Field cuts "abcdef" to four bytes and fills "ab"
// with two zeros.
TEST(ByteReader, ReadsLittleEndianValuesWrittenByTheWriter) {
  ByteWriter out;
  out.U8(0xAB);
  out.I16(-2);
  out.U16(0xBEEF);
  out.I32(-100000);
  out.U32(0xDEADBEEF);
  out.Field("abcdef", 4);
  out.Field("ab", 4);
  EXPECT_EQ(out.bytes(), "\xAB\xFE\xFF\xEF\xBE\x60\x79\xFE\xFF\xEF\xBE\xAD\xDE"s + "abcdab\0\0"s);
  ByteReader in(out.bytes());
  EXPECT_EQ(in.U8(), 0xAB);
  EXPECT_EQ(in.I16(), -2);
  EXPECT_EQ(in.U16(), 0xBEEF);
  EXPECT_EQ(in.I32(), -100000);
  EXPECT_EQ(in.U32(), 0xDEADBEEFu);
  EXPECT_EQ(TerminatedField(in.Take(4)), "abcd");
  EXPECT_EQ(TerminatedField(in.Take(4)), "ab");
  EXPECT_EQ(in.remaining(), 0u);
}

// A failed read leaves the position, so U16 still gets the first two bytes. One byte then remains;
// 2 + SIZE_MAX would wrap to 1 and seem to fit.
TEST(ByteReader, ThrowsAtTheEndWithoutMoving) {
  const std::string bytes = "\x01\x02\x03";
  ByteReader in(bytes);
  EXPECT_THROW(in.U32(), FileDamage);
  EXPECT_EQ(in.position(), 0u);
  EXPECT_EQ(in.U16(), 0x0201);
  EXPECT_THROW(in.I16(), FileDamage);
  EXPECT_THROW(in.Take(SIZE_MAX), FileDamage);
  EXPECT_NO_THROW(in.RequireItems(1, 1));
  EXPECT_THROW(in.RequireItems(2, 1), FileDamage);
  EXPECT_THROW(in.RequireItems(UINT64_MAX, 5), FileDamage);
}

}  // namespace
}  // namespace formats
