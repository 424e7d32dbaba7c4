/*
 * Checks the data part of requests, as the editor writes it and as the receiving side reads it:
 * directory queries, the start of a copy, its blocks and the end mark. Remote files live under the
 * fixed prefix "./CAD\", and the parsers accept only a plain name behind it. Failures come back as
 * nullopt or as an error text beside the parsed values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/transfer/protocol/request_data.h"

namespace quillet::transfer {
namespace {

TEST(RequestData, DirectoryQueriesCarryTheRemotePath) {
  EXPECT_EQ(DirectoryQueryData(RemotePath("LOGO1.VEC")), "0./CAD\\LOGO1.VEC");
  EXPECT_EQ(ListingQueryData(), "0./CAD\\*.VEC");
  EXPECT_EQ(DirectoryQueryPath("0./CAD\\*.VEC"), "./CAD\\*.VEC");
  EXPECT_EQ(DirectoryQueryPath("1./CAD\\*.VEC"), std::nullopt);
}

TEST(RequestData, CopyStartRoundTrips) {
  const CopyStart start{.size = 0x1A2B,
                        .stamp = {.year = 2023, .month = 11, .day = 5, .hour = 8, .minute = 30, .second = 0},
                        .name = "\x83\x8D\x83\x53.VEC"};  // a CP932 name
  const std::optional<std::string> data = CopyStartData(start);
  ASSERT_TRUE(data);
  // The parts are the "02" prefix, the size as eight hex digits, the stamp with 2023 written as
  // 43, and the path.
  EXPECT_EQ(*data, "0200001A2B431105083000./CAD\\\x83\x8D\x83\x53.VEC");
  const ParsedCopyStart parsed = ParseCopyStartData(*data);
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.start.size, start.size);
  EXPECT_EQ(parsed.start.stamp, start.stamp);
  EXPECT_EQ(parsed.start.name, start.name);
}

TEST(RequestData, NamesNeverLeaveTheLogoFolder) {
  // The last path is built with its length of 9, six for the prefix and three for the name, so
  // that the zero byte inside the name is really tested.
  for (const std::string& path : std::vector<std::string>{
           "./CAD\\", "./CAD\\..\\x.VEC", "./CAD\\a/b.VEC", "./CAD/x.VEC", "CAD\\x.VEC", "./CAD\\x\t.VEC",
           "./CAD\\" + std::string(261, 'n'), std::string("./CAD\\a\0b", 9)})
    EXPECT_EQ(RemoteName(path), std::nullopt) << path;
  EXPECT_EQ(RemoteName("./CAD\\\x83"), std::nullopt);  // a lead byte without its trail byte
  // The trail byte of a two-byte character may be the separator's byte.
  EXPECT_EQ(RemoteName("./CAD\\\x83\x5C.VEC"), "\x83\x5C.VEC");
  EXPECT_EQ(RemoteName("./CAD\\.."), "..");  // a plain name to the folder; the store refuses it
  // 260 bytes is the longest name accepted; the list above holds one of 261.
  EXPECT_EQ(RemoteName("./CAD\\" + std::string(260, 'n')), std::string(260, 'n'));
}

TEST(RequestData, DamagedCopyStartsSayWhy) {
  EXPECT_NE(ParseCopyStartData("02").error, "");
  EXPECT_NE(ParseCopyStartData("0300001A2B431105083000./CAD\\A.VEC").error, "");
  EXPECT_NE(ParseCopyStartData("0200001A2G431105083000./CAD\\A.VEC").error, "");
  EXPECT_NE(ParseCopyStartData("0200001A2B43110508300X./CAD\\A.VEC").error, "");
  EXPECT_NE(ParseCopyStartData("0200001A2B431105083000./CAD\\").error, "");
}

struct BlockCase {
  std::string data;
  bool end;
  std::string base64;
  bool ok;
};

class BlockCases : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BlockCases, Parse) {
  const ParsedBlock block = ParseBlockData(GetParam().data);
  EXPECT_EQ(block.error.empty(), GetParam().ok) << GetParam().data;
  // After an error the remaining fields have no defined meaning, so they are not compared.
  if (!GetParam().ok) return;
  EXPECT_EQ(block.end, GetParam().end);
  EXPECT_EQ(block.base64, GetParam().base64);
}

// The four hex digits must equal the number of characters that follow: "Zm9v" passes with 0004 and
// fails with 0005 or 0003. FFFF is the end mark instead of a length and allows no text after it,
// while 0000 is an empty block and not the end. Digits may be in either case.
INSTANTIATE_TEST_SUITE_P(
    Blocks, BlockCases,
    ::testing::Values(BlockCase{"0004Zm9v", false, "Zm9v", true}, BlockCase{"0000", false, "", true},
                      BlockCase{"FFFF", true, "", true}, BlockCase{"ffff", true, "", true},
                      BlockCase{"0c00" + std::string(3072, 'A'), false, std::string(3072, 'A'), true},
                      BlockCase{"0005Zm9v", false, "", false}, BlockCase{"0003Zm9v", false, "", false},
                      BlockCase{"FFFFZm9v", true, "", false}, BlockCase{"00", false, "", false},
                      BlockCase{"00X4Zm9v", false, "", false}));

TEST(RequestData, BlockRequestsAreLengthThenText) {
  // 3072 is 0xC00. The length counts base64 characters, not the bytes they decode to.
  EXPECT_EQ(BlockData(std::string(3072, 'A')).substr(0, 4), "0C00");
  EXPECT_EQ(BlockData(""), "0000");
  EXPECT_EQ(EndOfFileData(), "FFFF");
  EXPECT_EQ(CopyReadData("A.VEC"), "02./CAD\\A.VEC");
  EXPECT_EQ(ParseCopyReadData("02./CAD\\A.VEC").name, "A.VEC");
  EXPECT_NE(ParseCopyReadData("./CAD\\A.VEC").error, "");
  EXPECT_NE(ParseCopyReadData("02./CAD\\..\\A.VEC").error, "");
}

}  // namespace
}  // namespace quillet::transfer
