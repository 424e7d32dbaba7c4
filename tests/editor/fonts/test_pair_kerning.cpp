// Pair kerning of installed faces: WenQuanYi Micro Hei kerns only through
// its OpenType positioning (no `kern` table), DejaVu Sans through its `kern`
// table. Expected amounts are HarfBuzz's (hb-shape with kerning on and off)
// and the `kern` table's, in design units scaled to the 1024-unit cell.
#include <gtest/gtest.h>

#include "editor/fonts/freetype_engine.h"
#include "editor/fonts/true_type_services.h"
#include "editor/model/mdl_tt_font.h"
#include "editor/model/tt_font.h"
#include "tests/editor/model/model_fixture.h"

namespace quillet {
namespace {

constexpr char16_t kPositionedFamily[] = u"WenQuanYi Micro Hei";

struct PairCase {
  char16_t first;
  char16_t second;
  int32_t amount;  // font units
};

TEST(PairKerning, FaceWithoutKernTableKernsByItsPositioningRules) {
  FreeTypeEngine engine;
  ASSERT_EQ(engine.selectFace(kPositionedFamily, false, false, u""), kPositionedFamily);
  EXPECT_TRUE(engine.kerningPairs().empty());
  // Cell 1918 + 483 design units: AV -123, To -82, AA not kerned.
  const PairCase cases[] = {{u'A', u'V', -52}, {u'T', u'o', -35}, {u'A', u'A', 0}, {u'A', u'\uE000', 0}};
  for (const PairCase& c : cases) {
    EXPECT_EQ(engine.pairKerning(c.first, c.second), c.amount) << char(c.first) << int(c.second);
  }
}

TEST(PairKerning, TtFontTakesTheAnswerScaledByTheWidth) {
  TtFont font(MakeFreeTypeEngine());
  font.setSize(1000, 2048);
  font.selectFace(kPositionedFamily);
  EXPECT_EQ(font.pairKerning(u'A', u'V'), -104);
  EXPECT_EQ(font.pairKerning(u'V', u'V'), 0);
}

TEST(PairKerning, KernTableFaceKeepsTheTablesAmount) {
  TtFont font(MakeFreeTypeEngine());
  font.setSize(1024, 1024);
  ASSERT_EQ(font.selectFace(u"DejaVu Sans"), u"DejaVu Sans");
  // AV -131 and To -348 of a 2384-unit cell.
  EXPECT_EQ(font.pairKerning(u'A', u'V'), -56);
  EXPECT_EQ(font.pairKerning(u'T', u'o'), -149);
}

TEST(PairKerning, ProportionalTextInThePositionedFaceIsKerned) {
  ModelSettings settings = testing::DefaultModelSettings();
  settings.trueType = MakeTrueTypeServices();
  ParamFont param;
  param.text = u"AV";
  param.fontName = kPositionedFamily;
  param.height = 10240;
  param.width = 10240;
  param.spacing = 0;
  param.style = 1;
  const auto lengthOf = [&](uint8_t kerning) {
    MdlTtFont text(&settings);
    param.ttKerning = kerning;
    EXPECT_EQ(text.setFontParam(param), ModelResult::Ok);
    return text.totalLength();
  };
  EXPECT_EQ(lengthOf(1) - lengthOf(0), -520);
}

}  // namespace
}  // namespace quillet
