// The engine chooses only faces it can draw: a family whose face has cubic
// outlines, or whose file is damaged, gets the best TrueType face of the
// configuration, and the family returned tells the caller so. Each test runs
// on a fontconfig configuration of its own holding copies of installed faces.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "editor/fonts/freetype_engine.h"
#include "editor/fonts/true_type_services.h"
#include "editor/model/mdl_tt_font.h"
#include "platform/code_page.h"
#include "tests/editor/fonts/private_font_config.h"
#include "tests/editor/model/model_fixture.h"

namespace quillet {
namespace {

struct InstalledFace {
  std::filesystem::path file;
  std::u16string family;
};

// An installed regular face of the font format, by fontconfig's name of it.
std::optional<InstalledFace> FindInstalled(const char* format, const char* family = nullptr) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>(format));
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  if (family) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_FAMILY, FC_WIDTH, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  std::optional<InstalledFace> found;
  for (int i = 0; fonts && i < fonts->nfont && !found; ++i) {
    FcChar8* file = nullptr;
    FcChar8* name = nullptr;
    int width = FC_WIDTH_NORMAL;
    FcPatternGetInteger(fonts->fonts[i], FC_WIDTH, 0, &width);
    if (width != FC_WIDTH_NORMAL || FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &name) != FcResultMatch) {
      continue;
    }
    found = InstalledFace{reinterpret_cast<char*>(file), platform::Utf8ToUtf16(reinterpret_cast<char*>(name))};
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

std::filesystem::path CopyInto(const testing::PrivateFontConfig& config, const std::filesystem::path& file) {
  const std::filesystem::path copy = config.fonts() / file.filename();
  std::filesystem::copy_file(file, copy);
  return copy;
}

class FaceSubstitutionTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    sans_ = FindInstalled("TrueType", "DejaVu Sans");
    serif_ = FindInstalled("TrueType", "DejaVu Serif");
    ASSERT_TRUE(sans_ && serif_);
  }
  std::optional<InstalledFace> sans_;
  std::optional<InstalledFace> serif_;
};

class CubicFaceTest : public FaceSubstitutionTest {};

TEST_P(CubicFaceTest, IsPassedOverForTheTrueTypeFaceAndIsNotListed) {
  const std::optional<InstalledFace> cubic = FindInstalled(GetParam());
  if (!cubic) GTEST_SKIP() << "no installed face of format " << GetParam();
  testing::PrivateFontConfig config;
  CopyInto(config, cubic->file);
  CopyInto(config, sans_->file);
  config.Use();
  FreeTypeEngine engine;
  EXPECT_EQ(engine.selectFace(cubic->family, false, false, u""), u"DejaVu Sans");
  const auto outline = engine.outline(u'A');
  ASSERT_TRUE(outline);
  EXPECT_FALSE(outline->empty());
  EXPECT_EQ(InstalledTrueTypeFamilies(), std::vector<std::u16string>{u"DejaVu Sans"});
}

INSTANTIATE_TEST_SUITE_P(Formats, CubicFaceTest, ::testing::Values("CFF", "Type 1"));

// A face damaged after fontconfig listed it: cut to a few lengths, through
// its table directory, its glyph outlines and its last table.
class DamagedFaceTest : public FaceSubstitutionTest {
 protected:
  static void Cut(const std::filesystem::path& file, std::uintmax_t length) {
    std::filesystem::resize_file(file, std::min(length, std::filesystem::file_size(file)));
  }
};

TEST_F(DamagedFaceTest, CutFaceGivesTheSubstituteUnlessOnlyItsLastTableIsCut) {
  struct Case {
    std::uintmax_t length;
    std::u16string chosen;
  };
  // DejaVu Sans: table directory in the first 332 bytes, outlines from
  // 56 648 to 614 156, glyph names (`post`) from 696 284 to 758 336.
  const Case cases[] = {{0, u"DejaVu Serif"},
                        {100, u"DejaVu Serif"},
                        {60000, u"DejaVu Serif"},
                        {300000, u"DejaVu Serif"},
                        {700000, u"DejaVu Sans"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    testing::PrivateFontConfig config;
    const std::filesystem::path damaged = CopyInto(config, sans_->file);
    CopyInto(config, serif_->file);
    config.Use();
    Cut(damaged, c.length);
    FreeTypeEngine engine;
    EXPECT_EQ(engine.selectFace(u"DejaVu Sans", false, false, u""), c.chosen);
    for (char16_t character : std::u16string(u"AVgO")) {
      const auto outline = engine.outline(character);
      ASSERT_TRUE(outline);
      EXPECT_FALSE(outline->empty());
      EXPECT_TRUE(engine.raster(character, 1536, 256));
    }
  }
}

TEST_F(DamagedFaceTest, OnlyFaceCutShortLeavesTheTextWithoutGlyphsAndTheCallerTold) {
  testing::PrivateFontConfig config;
  const std::filesystem::path damaged = CopyInto(config, sans_->file);
  config.Use();
  Cut(damaged, 300000);
  ModelSettings settings = quillet::testing::DefaultModelSettings();
  settings.trueType = MakeTrueTypeServices();
  MdlTtFont text(&settings);
  ParamFont param;
  param.text = u"AV";
  param.fontName = u"DejaVu Sans";
  EXPECT_EQ(text.setFontParam(param), ModelResult::Ok);
  EXPECT_TRUE(text.chosenFamily().empty());
  EXPECT_TRUE(text.sourceStrokes().empty());
}

}  // namespace
}  // namespace quillet
