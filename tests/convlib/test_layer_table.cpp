// Layer names as the table keeps them, under both double-byte rules, and
// the selection a DXF conversion asks for.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "convlib/dxf/layer_table.h"

namespace farrow::testing {
namespace {

TEST(LayerName, TheDoubleByteRuleDecidesWhereALongNameIsCut) {
  // 0x81 leads a character under the Japanese rule but not the Chinese one;
  // 0xE0 leads under both.
  const std::string name = std::string(30, 'a') + "\x81\x40" + "\xE0\x40" + "zz";
  EXPECT_EQ(CutLayerName(name, TextLocale::Japanese), std::string(30, 'a') + "\x81\x40");
  EXPECT_EQ(CutLayerName(name, TextLocale::SimplifiedChinese), std::string(30, 'a') + "\x81");
  // 0xA0 and 0xFF lead only under the Japanese rule.
  EXPECT_TRUE(IsLeadByte(0xA0, TextLocale::Japanese));
  EXPECT_FALSE(IsLeadByte(0xA0, TextLocale::SimplifiedChinese));
  EXPECT_TRUE(IsLeadByte(0xFF, TextLocale::Japanese));
  EXPECT_FALSE(IsLeadByte(0xFF, TextLocale::SimplifiedChinese));
  EXPECT_FALSE(IsLeadByte(0x7F, TextLocale::Japanese));
  // 32 bytes but 17 characters, the last a lead byte without its partner:
  // nothing is cut, nothing read beyond the name.
  std::string pairs;
  for (int i = 0; i < 15; ++i) pairs += "\xE0\x40";
  const std::string trailing = pairs + "a\xE0";
  EXPECT_EQ(CutLayerName(trailing, TextLocale::Japanese), trailing);
}

TEST(LayerName, TheTextRuleIsProcessWideAndStartsChinese) {
  EXPECT_EQ(CurrentTextLocale(), TextLocale::SimplifiedChinese);
  SelectTextLocale(TextLocale::Japanese);
  EXPECT_EQ(CurrentTextLocale(), TextLocale::Japanese);
  SelectTextLocale(TextLocale::SimplifiedChinese);
  EXPECT_EQ(CurrentTextLocale(), TextLocale::SimplifiedChinese);
}

TEST(LayerSelection, ComparesTheCutNameWithEveryEntry) {
  TMcLayerTable table;
  TLayerTableWriter writer(table);
  writer.Add("Walls", TextLocale::SimplifiedChinese);
  writer.Add(std::string(40, 'x'), TextLocale::SimplifiedChinese);
  std::strcpy(table.names[100], "Late");  // entries are searched wherever they are

  EXPECT_TRUE(IsLayerSelected("Walls", &table, TextLocale::SimplifiedChinese));
  EXPECT_TRUE(IsLayerSelected(std::string(35, 'x'), &table, TextLocale::SimplifiedChinese));
  EXPECT_TRUE(IsLayerSelected("Late", &table, TextLocale::SimplifiedChinese));
  EXPECT_FALSE(IsLayerSelected("walls", &table, TextLocale::SimplifiedChinese));
  EXPECT_TRUE(IsLayerSelected(std::string(31, 'x'), &table, TextLocale::SimplifiedChinese));
  EXPECT_FALSE(IsLayerSelected(std::string(30, 'x'), &table, TextLocale::SimplifiedChinese));
  EXPECT_FALSE(IsLayerSelected("", &table, TextLocale::SimplifiedChinese));
  EXPECT_FALSE(IsLayerSelected(std::string("\0Walls", 6), &table, TextLocale::SimplifiedChinese));
  // Without a table every named layer is converted.
  EXPECT_TRUE(IsLayerSelected("anything", nullptr, TextLocale::SimplifiedChinese));
  EXPECT_FALSE(IsLayerSelected("", nullptr, TextLocale::SimplifiedChinese));
}

}  // namespace
}  // namespace farrow::testing
