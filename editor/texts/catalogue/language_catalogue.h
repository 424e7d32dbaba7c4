#pragma once
// One display language of the message catalogue: its font settings and a
// text for every slot. Each language lists its slots in its own file as
// (slot, text) pairs; MakeSlotTexts turns the list into a table indexed by
// slot and refuses, at compile time, a list that misses or repeats a slot.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "editor/texts/text_id.h"

namespace quillet {

struct CatalogueEntry {
  TextId id;
  // None: not translated yet; the English text stands in. An empty text is
  // a text of its own (the slot shows empty in that language).
  std::optional<std::u16string_view> text;
};

// A slot whose translation is still to come.
constexpr CatalogueEntry AsEnglish(TextId id) { return {id, std::nullopt}; }

using SlotTexts = std::array<std::optional<std::u16string_view>, kTextCount>;

enum class Stand { Complete, EnglishMayStandIn };

// Compile-time failures name the fault: a slot out of range, a slot listed
// twice, or a stand-in where the language must be complete. Together with
// the entry count equal to the slot count they prove every slot is listed.
template <std::size_t N>
consteval SlotTexts MakeSlotTexts(const CatalogueEntry (&entries)[N], Stand stand) {
  static_assert(N == kTextCount, "a language table must list every slot exactly once");
  SlotTexts texts{};
  std::array<bool, kTextCount> listed{};
  for (const CatalogueEntry& entry : entries) {
    const std::size_t slot = SlotIndex(entry.id);
    if (slot >= kTextCount) throw "slot out of range";
    if (listed[slot]) throw "slot listed twice";
    if (!entry.text && stand == Stand::Complete) throw "this language needs its own text in every slot";
    listed[slot] = true;
    texts[slot] = entry.text;
  }
  return texts;
}

struct LanguageCatalogue {
  uint8_t charSet;
  std::string_view uiFontName;
  std::string_view fixedFontName;
  SlotTexts texts;
};

const LanguageCatalogue& JapaneseCatalogue();
const LanguageCatalogue& EnglishCatalogue();
const LanguageCatalogue& ChineseCatalogue();
const LanguageCatalogue& GermanCatalogue();

}  // namespace quillet
