#pragma once
// The editor's message catalogue: every user-visible text by slot, in the
// display language, with that language's character set and font names.
// One process-wide instance; it starts in English and start-up switches it
// to the display language of "ToolsInfo.ini".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/texts/text_id.h"

namespace quillet {

// The language numbers SetLanguage accepts.
enum class DisplayLanguage : uint8_t { Japanese = 0, English = 1, Chinese = 2, German = 3 };

class TResourceData {
 public:
  TResourceData();  // English

  // Stores the number; 0..3 also replace the character set, both font names
  // and every text by that language's. Any other number keeps them.
  void SetLanguage(int languageNumber);

  int language() const { return language_; }
  uint8_t charSet() const { return charSet_; }
  std::string_view uiFontName() const { return uiFontName_; }
  std::string_view fixedFontName() const { return fixedFontName_; }

  // The slot's text; an empty text where the language leaves it empty.
  std::u16string_view text(TextId id) const;

 private:
  int language_ = 0;
  uint8_t charSet_ = 0;
  std::string_view uiFontName_;
  std::string_view fixedFontName_;
  std::array<std::u16string_view, kTextCount> texts_{};
};

TResourceData& ResourceData();

// ResourceData().text(id).
std::u16string_view Text(TextId id);

// The slot's text with its "%s" fields filled in order (platform::FormatText).
std::u16string FormatCatalogueText(TextId id, std::u16string_view arg1);
std::u16string FormatCatalogueText(TextId id, std::u16string_view arg1, std::u16string_view arg2);

}  // namespace quillet
