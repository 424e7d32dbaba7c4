#pragma once
// Small marker-font files built in memory: a writer for the .FON record
// format, glyphs made of strokes, and a font set loaded from them. Free of
// GoogleTest so the font benchmark can use it too.
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/model/kx_char.h"
#include "editor/model/kx_char_code.h"
#include "editor/model/kx_font.h"

namespace quillet::testing {

// Positions of a point in its stroke, as the file's flag byte holds them.
inline constexpr uint8_t kFonFirst = kPositionFirst;  // 4
inline constexpr uint8_t kFonLast = kPositionLast;    // 12
inline constexpr uint8_t kFonInner = 0x00;
inline constexpr uint8_t kFonInnerToo = 0x08;

struct FonPoint {
  int32_t x = 0;  // 0..1023
  int32_t y = 0;
  uint8_t position = kFonInner;
  uint8_t attribute = 0;
};

struct FonGlyph {
  uint16_t code = 0;
  std::vector<FonPoint> points;
};

inline void PutLittleEndian16(std::string& out, uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

// x = b0·4 + (f >> 6), y = b1·4 + ((f >> 4) & 3), then position and attribute.
inline std::string PackPoint(const FonPoint& p) {
  if (p.x < 0 || p.x >= kGlyphEm || p.y < 0 || p.y >= kGlyphEm)
    throw std::out_of_range("glyph point off the em");
  const auto f = static_cast<uint8_t>(((p.x & 3) << 6) | ((p.y & 3) << 4) | p.position | (p.attribute & 3));
  return {static_cast<char>(p.x >> 2), static_cast<char>(p.y >> 2), static_cast<char>(f)};
}

inline std::string FonRecord(const FonGlyph& glyph) {
  std::string record;
  PutLittleEndian16(record, static_cast<uint16_t>(4 + 3 * glyph.points.size()));
  PutLittleEndian16(record, glyph.code);
  for (const FonPoint& p : glyph.points) record += PackPoint(p);
  return record;
}

// The 64-byte header: the title bytes (code page 932, at most 31) and the
// number of records, by default the number of glyphs given.
inline std::string FonHeader(std::string_view titleBytes, uint16_t count) {
  std::string header(64, '\0');
  header.replace(0, titleBytes.size(), titleBytes);
  header[32] = static_cast<char>(count & 0xFF);
  header[33] = static_cast<char>(count >> 8);
  return header;
}

inline std::string FonBytes(std::string_view titleBytes, const std::vector<FonGlyph>& glyphs) {
  std::string bytes = FonHeader(titleBytes, static_cast<uint16_t>(glyphs.size()));
  for (const FonGlyph& glyph : glyphs) bytes += FonRecord(glyph);
  return bytes;
}

// The points of whole strokes: each stroke's first point is marked first,
// its last point last, the rest interior (straight).
using StrokeSpec = std::vector<std::pair<int32_t, int32_t>>;
inline std::vector<FonPoint> StrokePoints(std::initializer_list<StrokeSpec> strokes) {
  std::vector<FonPoint> points;
  for (const StrokeSpec& stroke : strokes) {
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      const uint8_t position = i == 0 ? kFonFirst : i + 1 == stroke.size() ? kFonLast : kFonInner;
      points.push_back({stroke[i].first, stroke[i].second, position, 0});
    }
  }
  return points;
}

inline uint16_t CodeIn(uint8_t kind, char16_t character) {
  return CharacterToCode(character, CodeSpaceOfKind(kind));
}

// A font set of `kind` holding `glyphs`, read through the file format.
inline KxFont MakeFontSet(uint8_t kind, const std::vector<FonGlyph>& glyphs) {
  KxFont font;
  font.setKind(kind);
  font.loadBytes(FonBytes("fixture", glyphs));
  return font;
}

}  // namespace quillet::testing
