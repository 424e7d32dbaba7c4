/*
 * Keeps the current language's texts as a flat table of views, which SetLanguage refills from one
 * catalogue, with English in the slots still untranslated. ResourceData creates the shared
 * instance on first use, already in English. Text and FormatCatalogueText read through it, so a
 * language switch reaches later lookups.
 */
#include "editor/texts/resource_data.h"

#include "editor/texts/catalogue/language_catalogue.h"
#include "platform/text_format.h"

namespace quillet {
namespace {

const LanguageCatalogue* CatalogueOf(int languageNumber) {
  switch (languageNumber) {
    case static_cast<int>(DisplayLanguage::Japanese): return &JapaneseCatalogue();
    case static_cast<int>(DisplayLanguage::English): return &EnglishCatalogue();
    case static_cast<int>(DisplayLanguage::Chinese): return &ChineseCatalogue();
    case static_cast<int>(DisplayLanguage::German): return &GermanCatalogue();
    default: return nullptr;
  }
}

}  // namespace

TResourceData::TResourceData() { SetLanguage(static_cast<int>(DisplayLanguage::English)); }

void TResourceData::SetLanguage(int languageNumber) {
  // Stored before the lookup, so after an unlisted number such as 7 language() returns 7 while the
  // texts stay as they were.
  language_ = languageNumber;
  const LanguageCatalogue* catalogue = CatalogueOf(languageNumber);
  if (catalogue == nullptr) return;
  charSet_ = catalogue->charSet;
  uiFontName_ = catalogue->uiFontName;
  fixedFontName_ = catalogue->fixedFontName;
  const SlotTexts& english = EnglishCatalogue().texts;
  for (std::size_t slot = 0; slot < kTextCount; ++slot) {
    // The argument of value_or is evaluated even when the slot has its own text, so English must
    // hold a text in every slot.
    texts_[slot] = catalogue->texts[slot].value_or(*english[slot]);
  }
}

std::u16string_view TResourceData::text(TextId id) const {
  const std::size_t slot = SlotIndex(id);
  return slot < kTextCount ? texts_[slot] : std::u16string_view();
}

TResourceData& ResourceData() {
  static TResourceData catalogue;
  return catalogue;
}

std::u16string_view Text(TextId id) { return ResourceData().text(id); }

std::u16string FormatCatalogueText(TextId id, std::u16string_view arg1) {
  return platform::FormatText(Text(id), arg1);
}

std::u16string FormatCatalogueText(TextId id, std::u16string_view arg1, std::u16string_view arg2) {
  return platform::FormatText(Text(id), arg1, arg2);
}

}  // namespace quillet
