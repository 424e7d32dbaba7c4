#pragma once
// A marker-font set: the glyphs of up to three .FON files loaded one after
// another, looked up by the code that a typed character has in the set's code
// space. Text objects refer to sets without owning them.
// The file layout is formats/fon's; titles are code page 932.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "editor/model/kx_char.h"

namespace quillet {

enum class FontFileResult : uint8_t {
  Done = 0,
  CannotOpen = 1,
  // Not a ".FON" path, a header or record cut short, or a record too small
  // to hold its own size and code.
  ReadFailed = 2,
};

struct FontTitle {
  FontFileResult result = FontFileResult::Done;
  std::u16string title;
};

// A glyph looked up with its metrics. When it is missing, `strokes` is empty
// and `metrics` are those of a missing glyph, widened all the same.
struct MeasuredGlyph {
  bool found = false;
  StrokeList strokes;
  GlyphMetrics metrics;
};

class KxFont {
 public:
  // Titles are cut to this many UTF-16 units.
  static constexpr std::size_t kMaxTitleLength = 50;

  KxFont() = default;
  virtual ~KxFont();
  KxFont(const KxFont&) = default;
  KxFont& operator=(const KxFont&) = default;
  KxFont(KxFont&&) = default;
  KxFont& operator=(KxFont&&) = default;

  // Glyphs narrower than `value` font units measure as `value` wide, centred
  // on their own width. Every placement sets it before its lookups.
  virtual void setMinimumWidth(uint32_t value);

  // Removes every glyph; the title becomes empty.
  void clear();

  // Appends the glyphs of a ".FON" file (extension compared without regard to
  // case) and takes its title. On ReadFailed the glyphs read before the fault
  // stay.
  FontFileResult loadFile(const std::filesystem::path& path);
  // The same for the bytes of a file: Done or ReadFailed.
  FontFileResult loadBytes(std::string_view bytes);

  // The title in a file's header, whatever the path's extension.
  static FontTitle readTitle(const std::filesystem::path& path);

  std::size_t charCount() const { return chars_.size(); }
  // The strokes of glyph `index` in file order; none outside 0..count-1.
  std::optional<StrokeList> glyphAt(std::ptrdiff_t index) const;
  const std::u16string& title() const { return title_; }
  // 0 Japanese, 1 Western, 2 Simplified Chinese; other values act as 0.
  uint8_t kind() const { return kind_; }
  void setKind(uint8_t kind) { kind_ = kind; }
  uint32_t minimumWidth() const { return minimumWidth_; }

  // The strokes of the first glyph with the character's code; none when the
  // character has no code in this set or no glyph carries it.
  std::optional<StrokeList> findGlyph(char16_t character) const;
  // The same glyph with its metrics, widened to the minimum width.
  MeasuredGlyph findGlyphMetrics(char16_t character) const;

 private:
  const KxChar* glyphOf(char16_t character) const;
  void append(KxChar glyph);

  std::vector<KxChar> chars_;
  // code -> index of the first glyph with it, so an earlier file wins.
  std::unordered_map<uint16_t, std::size_t> firstIndexOfCode_;
  std::u16string title_;
  uint8_t kind_ = 0;
  uint32_t minimumWidth_ = 0;
};

}  // namespace quillet
