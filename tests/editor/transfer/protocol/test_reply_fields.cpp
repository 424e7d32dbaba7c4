/*
 * Checks the readers and writers for the data part of replies: the type information, a one-byte
 * flag, file counts and the file header. Readers that can fail return nullopt, except the flag,
 * which gives a zero byte for empty data.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/transfer/protocol/reply_fields.h"

namespace quillet::transfer {
namespace {

TEST(ReplyFields, TypeInfoTakesTheFirstAndThirdField) {
  EXPECT_EQ(ParseTypeInfo("QX-R7\tV2.10\tLINE-3\t"), (TypeInfo{.model = "QX-R7", .secondName = "LINE-3"}));
  EXPECT_EQ(ParseTypeInfo("QX-R7\t\t\tmore\t"), (TypeInfo{.model = "QX-R7", .secondName = ""}));
  EXPECT_EQ(ParseTypeInfo(TypeInfoData("M", "x", "S")), (TypeInfo{.model = "M", .secondName = "S"}));
  // Names are kept to their 20 bytes.
  EXPECT_EQ(ParseTypeInfo(std::string(30, 'M') + "\t\t" + std::string(25, 'S') + "\t"),
            (TypeInfo{.model = std::string(20, 'M'), .secondName = std::string(20, 'S')}));
}

TEST(ReplyFields, TypeInfoNeedsThreeTerminatedFields) {
  EXPECT_EQ(ParseTypeInfo(""), std::nullopt);
  EXPECT_EQ(ParseTypeInfo("QX-R7\tV2\t"), std::nullopt);
  // The third field has its text but not its closing tab, so it does not count as complete.
  EXPECT_EQ(ParseTypeInfo("QX-R7\tV2\tLINE"), std::nullopt);
}

TEST(ReplyFields, FlagIsTheFirstDataByte) {
  EXPECT_EQ(ReplyFlag("0"), '0');
  EXPECT_EQ(ReplyFlag("1xyz"), '1');
  EXPECT_EQ(ReplyFlag(""), '\0');
}

TEST(ReplyFields, CountIsHexForListingsAndDecimalForOneFile) {
  // The same four digits give 16 or 10, so the caller must pass the base that fits the request.
  EXPECT_EQ(ParseFileCount("0010", 16), 16u);
  EXPECT_EQ(ParseFileCount("0010", 10), 10u);
  EXPECT_EQ(ParseFileCount("0001", 10), 1u);
  EXPECT_EQ(ParseFileCount("001A", 10), std::nullopt);
  EXPECT_EQ(ParseFileCount("001", 16), std::nullopt);
  EXPECT_EQ(ParseFileCount("0002trailing", 16), 2u);
  EXPECT_EQ(FileCountData(26, 16), "001A");
}

TEST(ReplyFields, FileHeaderRoundTrips) {
  const FileHeader header{.size = 70000, .stamp = {.year = 2001, .month = 12, .day = 31}};
  const std::optional<std::string> data = FileHeaderData(header);
  ASSERT_TRUE(data);
  // 70000 is 0x11170, filled to eight digits. The year 2001 is written as 21, counted from 1980.
  EXPECT_EQ(*data, "00011170211231000000");
  EXPECT_EQ(ParseFileHeader(*data), header);
  // One digit short of the 20 that a header takes.
  EXPECT_EQ(ParseFileHeader("0001117021123100000"), std::nullopt);
  EXPECT_EQ(ParseFileHeader("0001117Z211231000000"), std::nullopt);
}

}  // namespace
}  // namespace quillet::transfer
