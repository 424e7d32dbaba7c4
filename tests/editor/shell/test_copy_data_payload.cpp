// The payloads of the window messages the main window takes from other
// programs: texts with their terminator and the fault marker's position.
#include "editor/shell/copy_data_payload.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(CopyDataText, RoundTripCarriesTerminatorAndSize) {
  const std::u16string text = u"/opt/quillet \"/tmp/ロゴ 1.VEC\"";
  const std::string payload = CopyDataTextPayload(text);
  EXPECT_EQ(payload.size(), 2 * text.size() + 2);
  EXPECT_EQ(payload.substr(payload.size() - 2), std::string(2, '\0'));
  EXPECT_EQ(CopyDataText(payload), text);
}

TEST(CopyDataText, StopsAtFirstNulAndIgnoresOddByte) {
  EXPECT_EQ(CopyDataText(std::string("a\0b\0\0\0c\0", 8)), u"ab");
  EXPECT_EQ(CopyDataText(std::string("a\0b", 3)), u"a");
  EXPECT_EQ(CopyDataText(std::string()), u"");
}

TEST(FaultMarker, ReadsLittleEndianPositionOfTwelveBytes) {
  std::string payload;
  for (int32_t value : {-1500, 70000, 42}) {
    for (int i = 0; i < 4; ++i)
      payload.push_back(static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF));
  }
  const auto marker = FaultMarkerOf(payload);
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->x, -1500);
  EXPECT_EQ(marker->y, 70000);
  EXPECT_FALSE(FaultMarkerOf(payload.substr(0, 11)));
}

}  // namespace
}  // namespace quillet
