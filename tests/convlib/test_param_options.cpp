// The caller's record read into the typed options: the raw values each
// choice documents, and the fallback of every value outside its list.
#include <gtest/gtest.h>

#include <cstring>

#include "convlib/param_options.h"

namespace farrow {
namespace {

// Clears the whole record, path arrays included, so each test sets just the fields it is about and
// the rest read as 0 or as empty strings.
TMcParam Zeroed() {
  TMcParam param;
  std::memset(&param, 0, sizeof param);
  return param;
}

TEST(ParamOptions, EveryChoiceOutsideItsListTakesItsFallback) {
  TMcParam param = Zeroed();
  param.originType = 5;
  param.ratioType = -1;
  param.orderType = 6;
  param.fontLocale = -1;
  param.fillAxis = 2;
  param.imageMode = 4;
  param.scanDirection = 2;
  const TConvOptions options = OptionsFromParam(param);
  // A fallback need not be the choice that 0 selects: imageMode 4 gives None where 0 gives
  // ScanLines, and scanDirection 2 gives Columns where 0 gives Rows.
  EXPECT_EQ(options.origin, OriginType::Drawing);
  EXPECT_EQ(options.ratio, RatioType::Kept);
  EXPECT_EQ(options.order.type, OrderType::File);
  // Orders 6 and 0 both end as File; only this flag tells them apart, being false for 0.
  EXPECT_TRUE(options.order.requested);
  EXPECT_EQ(options.textLocale, TextLocale::Japanese);
  EXPECT_EQ(options.fillAxis, TFillAxis::Horizontal);
  EXPECT_EQ(options.imageMode, ImageMode::None);
  EXPECT_EQ(options.scanDirection, ScanDirection::Columns);
}

TEST(ParamOptions, ZeroesAreTheFirstChoices) {
  const TConvOptions options = OptionsFromParam(Zeroed());
  EXPECT_EQ(options.origin, OriginType::Centre);
  EXPECT_EQ(options.ratio, RatioType::Free);
  EXPECT_EQ(options.order.type, OrderType::File);
  EXPECT_FALSE(options.order.requested);
  EXPECT_EQ(options.textLocale, TextLocale::SimplifiedChinese);
  EXPECT_EQ(options.imageMode, ImageMode::ScanLines);
  EXPECT_EQ(options.scanDirection, ScanDirection::Rows);
}

TEST(ParamOptions, PathFieldsEndAtTheirFirstNulOrTheirLastByte) {
  TMcParam param = Zeroed();
  // Leaves no NUL in the array, so the reader has to stop at the array's size; the expected string
  // has exactly that length.
  std::memset(param.path, 'a', sizeof param.path);
  std::strcpy(param.jis1FontPath, "fonts/jis1.fon");
  const TConvOptions options = OptionsFromParam(param);
  EXPECT_EQ(options.path, std::string(sizeof param.path, 'a'));
  // Still zeroed, so its first byte ends it.
  EXPECT_EQ(options.fontPaths[0], "");
  EXPECT_EQ(options.fontPaths[1], "fonts/jis1.fon");
}

}  // namespace
}  // namespace farrow
