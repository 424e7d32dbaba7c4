#pragma once
// The fonts of the editor's windows. The catalogue names Windows families
// ("MS UI Gothic", "Tahoma", ...); they stay the requested families, and
// fontconfig picks the installed family that serves each one best for the
// display language, which Qt then substitutes.
#include <QFont>
#include <QString>

class QWidget;

namespace quillet {

// The installed family fontconfig matches to `family` for the language of
// the catalogue's character set.
QString MatchedFamily(const QString& family, int charSet);

// Registers the substitutions for the current catalogue's two font names.
void RegisterCatalogueFonts();

// The catalogue's user-interface and fixed-pitch fonts, by their catalogue names.
QFont CatalogueUiFont();
QFont CatalogueFixedFont();

// Gives `widget` (and so its children) the catalogue's user-interface font.
void ApplyCatalogueFont(QWidget& widget);

}  // namespace quillet
