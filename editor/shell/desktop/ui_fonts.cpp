/*
 * Turns the catalogue's font names into fonts Qt can show. RegisterCatalogueFonts sends each name
 * through MatchedFamily and stores the answer in Qt's application-wide substitution table; the
 * font builders go on asking for the catalogue name and are redirected by that table. The names
 * are read from ResourceData at each call, so a change of catalogue calls for a new registration.
 */
#include "editor/shell/desktop/ui_fonts.h"

#include <fontconfig/fontconfig.h>

#include <QWidget>
#include <memory>

#include "editor/texts/resource_data.h"

namespace quillet {
namespace {

constexpr uint8_t kShiftJisCharSet = 128;
constexpr uint8_t kGb2312CharSet = 134;

const char* LanguageOfCharSet(int charSet) {
  switch (charSet) {
    case kShiftJisCharSet: return "ja";
    case kGb2312CharSet: return "zh-cn";
    default: return "en";
  }
}

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

QString FromCatalogueName(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

QString MatchedFamily(const QString& family, int charSet) {
  Pattern pattern(FcPatternCreate());
  const QByteArray name = family.toUtf8();
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
  FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(LanguageOfCharSet(charSet)));
  // FcFontMatch expects a pattern that has been through both steps: the configuration's rules
  // first, then defaults for what is still unset.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  FcChar8* matched = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &matched) != FcResultMatch) return family;
  // The string belongs to `match`, so it is copied into a QString before `match` is destroyed.
  return QString::fromUtf8(reinterpret_cast<const char*>(matched));
}

void RegisterCatalogueFonts() {
  const TResourceData& catalogue = ResourceData();
  for (std::string_view name : {catalogue.uiFontName(), catalogue.fixedFontName()}) {
    const QString requested = FromCatalogueName(name);
    const QString installed = MatchedFamily(requested, catalogue.charSet());
    // insertSubstitution appends to the name's list, so an entry from an earlier call would stay
    // ahead of the new one.
    QFont::removeSubstitutions(requested);
    if (installed != requested) QFont::insertSubstitution(requested, installed);
  }
}

QFont CatalogueUiFont() {
  QFont font(FromCatalogueName(ResourceData().uiFontName()));
  font.setPointSize(9);
  return font;
}

QFont CatalogueFixedFont() {
  QFont font(FromCatalogueName(ResourceData().fixedFontName()));
  font.setPointSize(9);
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

void ApplyCatalogueFont(QWidget& widget) { widget.setFont(CatalogueUiFont()); }

}  // namespace quillet
