#pragma once
// The stroke fonts that drawing text is written with: up to three marker
// font files (".FON"), each held whole in memory, looked up in order by a
// character's double-byte code.
//
// The file layout is formats/fon's; a glyph point's attribute here is the
// low nibble of its flag byte (place in the stroke and attribute).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace farrow {

struct TGlyphPoint {
  int32_t x = 0;  // 0..1023
  int32_t y = 0;
  uint8_t attribute = 0;
};

class TFontFile {
 public:
  // Larger files are taken as unreadable.
  static constexpr std::size_t kMaxFileBytes = std::size_t{64} * 1024 * 1024;

  // Loads the files of the non-empty paths (narrow paths, found as the
  // library finds its source files).
  explicit TFontFile(const std::array<std::string_view, 3>& paths);

  bool AnyLoaded() const { return !files_.empty(); }
  // What loading gave: 0, FARROW3_STATUS_DXF_NO_FONT when all paths are
  // empty, FARROW3_STATUS_DXF_FONT_UNREADABLE when a file is missing, not
  // ".FON" or cannot be read whole (that file is left out).
  int32_t LoadStatus() const { return status_; }

  // The points of the glyph of `code` in the first font that has it, false
  // when none has.
  bool FindGlyph(uint16_t code, std::vector<TGlyphPoint>& points) const;

 private:
  bool Load(std::string_view path);

  std::vector<std::unique_ptr<std::string>> files_;
  // A glyph's packed points in its file's bytes; the first font's and the
  // first record's win.
  std::unordered_map<uint16_t, std::string_view> glyphs_;
  int32_t status_ = 0;
};

}  // namespace farrow
