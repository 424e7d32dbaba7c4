#pragma once
// A user-visible text in the editor's four display languages, and the
// process-wide display language that picks one of them.
#include <string_view>

namespace quillet {

enum class DisplayLanguage { Japanese = 0, English = 1, Chinese = 2, German = 3 };

struct LocalisedText {
  std::u16string_view japanese;
  std::u16string_view english;
  std::u16string_view chinese;
  std::u16string_view german;

  std::u16string_view In(DisplayLanguage language) const;
};

// English until start-up sets the language of "ToolsInfo.ini". Numbers other
// than 0..3 leave the current language in place.
void SetDisplayLanguage(int languageNumber);
DisplayLanguage CurrentDisplayLanguage();

// The text in the current display language.
std::u16string_view Localise(const LocalisedText& text);

}  // namespace quillet
