// The catalogue's font names resolve to installed families that can write
// the display language, and the windows keep asking for the catalogue's names.
#include "editor/shell/desktop/ui_fonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "tests/editor/shell/desktop/window/modal_script.h"
#include "tests/support/scoped_display_language.h"

namespace quillet {
namespace {

using testing::ScopedDisplayLanguage;

TEST(UiFonts, JapaneseFontNameResolvesToAnInstalledJapaneseFamily) {
  // The family that comes back depends on the fonts installed on the machine, so the test asks
  // only that it is installed and can write Japanese, and names none itself.
  const QString family = MatchedFamily(QStringLiteral("MS UI Gothic"), 128);
  EXPECT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
  EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese))
      << family.toStdString();
}

TEST(UiFonts, CatalogueFontsAreRequestedByNameAndServedByTheMatch) {
  // Japanese is selected before the fonts are registered and fetched, since the names expected
  // below are the Japanese ones.
  ScopedDisplayLanguage japanese(DisplayLanguage::Japanese);
  RegisterCatalogueFonts();
  const QFont ui = CatalogueUiFont();
  // QFont::family gives the name that was asked for, QFontInfo the family that really serves it.
  // The first must stay the catalogue's name and the second must be the match.
  EXPECT_EQ(ui.family(), QStringLiteral("MS UI Gothic"));
  EXPECT_EQ(QFontInfo(ui).family(), MatchedFamily(QStringLiteral("MS UI Gothic"), 128));
  EXPECT_EQ(CatalogueFixedFont().family(), QStringLiteral("MS Gothic"));
  EXPECT_TRUE(QFontDatabase::writingSystems(QFontInfo(CatalogueFixedFont()).family())
                  .contains(QFontDatabase::Japanese));
}

TEST(UiFonts, WesternFontNamesResolveToLatinFamilies) {
  // These names go with 0 as the second argument, the Japanese one with 128.
  for (const char* name : {"Tahoma", "Courier New"}) {
    const QString family = MatchedFamily(QString::fromLatin1(name), 0);
    EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin)) << name;
  }
}

}  // namespace
}  // namespace quillet
