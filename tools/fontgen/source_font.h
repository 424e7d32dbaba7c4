#pragma once
// Glyphs as a stroke-font source describes them, before they are placed in
// the marker font's em: floating-point coordinates in the source's own units,
// y pointing up, the character as a Unicode code point.
#include <optional>
#include <string>
#include <vector>

namespace fontgen {

struct SourcePoint {
  double x = 0;
  double y = 0;

  friend bool operator==(const SourcePoint&, const SourcePoint&) = default;
};

using SourceStroke = std::vector<SourcePoint>;

// The horizontal extent a glyph advances over, when the source defines one.
struct AdvanceBox {
  double left = 0;
  double right = 0;

  friend bool operator==(const AdvanceBox&, const AdvanceBox&) = default;
};

struct SourceGlyph {
  char32_t character = 0;
  std::vector<SourceStroke> strokes;
  std::optional<AdvanceBox> advance;
};

// Glyphs in file order; a character may appear more than once.
using SourceFont = std::vector<SourceGlyph>;

// Malformed glyphs a reader left out while keeping the rest of the font.
struct SkippedGlyphs {
  static constexpr std::size_t kMaxReasons = 10;

  std::size_t count = 0;
  std::vector<std::string> reasons;  // the first kMaxReasons, each naming its line

  void add(std::string reason) {
    ++count;
    if (reasons.size() < kMaxReasons) reasons.push_back(std::move(reason));
  }
};

// What a source reader gives back: the glyphs, or the problem that made the
// whole file unusable.
struct SourceReadResult {
  SourceFont glyphs;
  std::string error;  // empty on success; names the line of the problem
  SkippedGlyphs skipped;

  bool ok() const { return error.empty(); }
};

}  // namespace fontgen
