#pragma once
// The stroke fonts that drawing text is written with: up to three marker
// font files (".FON"), each held whole in memory, looked up in order by a
// character's double-byte code.
//
// A file: a 64-byte header with the number of characters (uint16, little
// endian) at offset 32, then one record per character: its size in bytes
// (uint16, the four bytes of size and code included), its code (uint16) and
// (size - 4) / 3 points of three bytes b0, b1, f: x = b0·4 + (f >> 6),
// y = b1·4 + ((f >> 4) & 3), the stroke attribute f & 0x0F.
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
  struct TGlyphRecord {
    const std::string* bytes;
    std::size_t offset;  // of the first point
    std::size_t count;
  };
  bool Load(std::string_view path);

  std::vector<std::unique_ptr<std::string>> files_;
  std::unordered_map<uint16_t, TGlyphRecord> glyphs_;  // the first font's and the first record's win
  int32_t status_ = 0;
};

}  // namespace farrow
