// The kerning pairs of a `kern` table: only horizontal format-0 subtables of
// a version-0 table count, and a table cut short keeps what came before.
#include "editor/fonts/kern_table.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Kerning values arrive cast to unsigned: -76 becomes 0xFFB4 and is written as FF, B4.
void U16(std::string& out, uint16_t value) {
  out.push_back(static_cast<char>(value >> 8));
  out.push_back(static_cast<char>(value & 0xFF));
}

// The body is built first because the header holds the whole length: 6 bytes of header, 8 of
// counts and 6 per pair, so 26 for two pairs. The three search fields stay 0; the pairs are read
// in sequence without them.
std::string Subtable(uint16_t coverage, const std::vector<GlyphPairKerning>& pairs) {
  std::string body;
  U16(body, static_cast<uint16_t>(pairs.size()));
  U16(body, 0), U16(body, 0), U16(body, 0);
  for (const auto& pair : pairs) {
    U16(body, pair.left), U16(body, pair.right), U16(body, static_cast<uint16_t>(pair.value));
  }
  std::string sub;
  U16(sub, 0), U16(sub, static_cast<uint16_t>(6 + body.size())), U16(sub, coverage);
  return sub + body;
}

std::string Table(const std::vector<std::string>& subtables, uint16_t version = 0) {
  std::string table;
  U16(table, version), U16(table, static_cast<uint16_t>(subtables.size()));
  for (const auto& sub : subtables) table += sub;
  return table;
}

TEST(KernTable, HorizontalFormatZeroPairsAreRead) {
  const std::vector<GlyphPairKerning> pairs{{36, 57, -76}, {57, 36, -70}};
  EXPECT_EQ(ParseKernTable(Table({Subtable(0x0001, pairs)})), pairs);
}

TEST(KernTable, OtherSubtablesAndVersionsGiveNoPairs) {
  const std::vector<GlyphPairKerning> pairs{{1, 2, 3}};
  EXPECT_TRUE(ParseKernTable(Table({Subtable(0x0000, pairs)})).empty());  // vertical
  EXPECT_TRUE(ParseKernTable(Table({Subtable(0x0003, pairs)})).empty());  // minimum values
  EXPECT_TRUE(ParseKernTable(Table({Subtable(0x0005, pairs)})).empty());  // cross-stream
  EXPECT_TRUE(ParseKernTable(Table({Subtable(0x0201, pairs)})).empty());  // format 2
  EXPECT_TRUE(ParseKernTable(Table({Subtable(0x0001, pairs)}, 1)).empty());
  // The parser has to step over an unsuitable subtable and go on to the next, not stop there.
  EXPECT_EQ(ParseKernTable(Table({Subtable(0x0000, pairs), Subtable(0x0001, pairs)})), pairs);
}

TEST(KernTable, TableCutShortKeepsTheWholePairsBeforeTheCut) {
  const std::string table = Table({Subtable(0x0001, {{1, 2, 3}, {4, 5, -6}})});
  // The table is 30 bytes long. Without the last one the second pair has 5 of its 6 bytes and is
  // dropped, although the count still says two.
  EXPECT_EQ(ParseKernTable(table.substr(0, table.size() - 1)), (std::vector<GlyphPairKerning>{{1, 2, 3}}));
  // Cuts at every length, through both headers as well, only have to return; the results are not
  // compared.
  for (std::size_t cut = 0; cut < table.size(); ++cut) ParseKernTable(table.substr(0, cut));
  EXPECT_TRUE(ParseKernTable("").empty());
}

}  // namespace
}  // namespace quillet
