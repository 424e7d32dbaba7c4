#pragma once
// Writer of marker fonts (".FON", formats/fon): the generator's glyph strokes
// as the font's records.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/vec_point.h"
#include "formats/bytes/stroke_position.h"
#include "formats/fon/fon_file.h"

namespace fontgen {

inline constexpr std::size_t kFonHeaderSize = formats::fon::kHeaderSize;
inline constexpr std::size_t kFonTitleBytes = formats::fon::kTitleBytes;  // the 32nd is the terminator
inline constexpr std::size_t kFonRecordHead = formats::fon::kRecordHead;
inline constexpr std::size_t kFonPointSize = formats::fon::kPointSize;
// The most points a record's uint16 size leaves room for.
inline constexpr std::size_t kFonMaxRecordPoints = formats::fon::kMaxRecordPoints;
inline constexpr std::size_t kFonMaxGlyphs = formats::fon::kMaxGlyphs;

// Position of a point in its stroke, bits 2-3 of its flag byte.
inline constexpr uint8_t kFonFirstPoint = formats::kPositionFirst;
inline constexpr uint8_t kFonInteriorPoint = formats::kPositionInterior;
inline constexpr uint8_t kFonLastPoint = formats::kPositionLast;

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
