/*
 * Picks one of four stored texts by an atomic process-wide language, which Localise reads afresh
 * on each call, so a change shows only in texts fetched afterwards.
 */
#include "editor/shell/localised_text.h"

#include <atomic>

namespace quillet {
namespace {

std::atomic<DisplayLanguage> currentLanguage{DisplayLanguage::English};

}  // namespace

std::u16string_view LocalisedText::In(DisplayLanguage language) const {
  switch (language) {
    case DisplayLanguage::Japanese: return japanese;
    case DisplayLanguage::English: return english;
    case DisplayLanguage::Chinese: return chinese;
    case DisplayLanguage::German: return german;
  }
  return english;
}

void SetDisplayLanguage(int languageNumber) {
  // Checked before the cast, so currentLanguage always holds one of the four enumerators.
  if (languageNumber < 0 || languageNumber > 3) return;
  currentLanguage = static_cast<DisplayLanguage>(languageNumber);
}

DisplayLanguage CurrentDisplayLanguage() { return currentLanguage; }

std::u16string_view Localise(const LocalisedText& text) { return text.In(CurrentDisplayLanguage()); }

}  // namespace quillet
