#pragma once
// Writer of marker fonts (".FON"). Little-endian throughout: a 64-byte
// header (title as zero-terminated code-page-932 text in 32 bytes, uint16
// character count, 30 unused bytes), then one record per glyph: uint16 record
// size including its 4-byte head, uint16 code, and 3 bytes per point.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/vec_point.h"

namespace fontgen {

inline constexpr std::size_t kFonHeaderSize = 64;
inline constexpr std::size_t kFonTitleBytes = 31;  // the 32nd is the terminator
inline constexpr std::size_t kFonRecordHead = 4;
inline constexpr std::size_t kFonPointSize = 3;
// The most points a record's uint16 size leaves room for.
inline constexpr std::size_t kFonMaxRecordPoints = (0xFFFF - kFonRecordHead) / kFonPointSize;
inline constexpr std::size_t kFonMaxGlyphs = 0xFFFF;

// Position of a point in its stroke, bits 2-3 of its flag byte.
inline constexpr uint8_t kFonFirstPoint = 4;
inline constexpr uint8_t kFonInteriorPoint = 8;
inline constexpr uint8_t kFonLastPoint = 12;

struct FonGlyph {
  uint16_t code = 0;
  quillet::StrokeList strokes;  // font units 0..1023
};

// The file's bytes. `title` is already code-page-932 text of at most 31
// bytes. Glyphs with more points than a record holds are thinned; a one-point
// stroke is written as a first and a last point. Throws std::invalid_argument
// for a title that is too long, too many glyphs, or a point outside 0..1023.
std::string EncodeFon(std::string_view title, const std::vector<FonGlyph>& glyphs);

}  // namespace fontgen
