/*
 * Builds the bytes of a font file from glyph strokes. Each glyph is first thinned to the record's
 * point limit, then flattened into one run of points in which position flags mark where strokes
 * begin and end. The encoder's refusals become exceptions, so a returned string is a complete
 * font.
 */
#include "tools/fontgen/fon_writer.h"

#include <fmt/core.h>

#include <stdexcept>

#include "formats/bytes/stroke_position.h"
#include "tools/fontgen/point_limit.h"

namespace fontgen {
namespace {

void AppendPoint(std::vector<formats::fon::Point>& out, const quillet::VecPoint& p, uint8_t position) {
  // Only the bits within kAttributeMask are taken from the point; the position comes from the
  // caller.
  out.push_back({p.x, p.y, static_cast<uint8_t>(position | (p.attribute & formats::kAttributeMask))});
}

void AppendStroke(std::vector<formats::fon::Point>& out, const quillet::Line& stroke) {
  if (stroke.empty()) return;
  AppendPoint(out, stroke.front(), kFonFirstPoint);
  // Written as i + 1 < size, so a stroke of one point skips the loop. That point is then written
  // twice, as first and as last.
  for (std::size_t i = 1; i + 1 < stroke.size(); ++i) AppendPoint(out, stroke[i], kFonInteriorPoint);
  AppendPoint(out, stroke.back(), kFonLastPoint);
}

formats::fon::Glyph RecordOf(const FonGlyph& glyph) {
  formats::fon::Glyph record{glyph.code, {}};
  for (const quillet::Line& stroke : LimitPoints(glyph.strokes, kFonMaxRecordPoints)) {
    AppendStroke(record.points, stroke);
  }
  return record;
}

}  // namespace

std::string EncodeFon(std::string_view title, const std::vector<FonGlyph>& glyphs) {
  std::vector<formats::fon::Glyph> records;
  records.reserve(glyphs.size());
  for (const FonGlyph& glyph : glyphs) records.push_back(RecordOf(glyph));
  std::string bytes;
  const formats::fon::WriteOutcome written = formats::fon::Encode(title, records, bytes);
  // Input the caller can correct raises invalid_argument; a glyph still too large after thinning
  // raises logic_error.
  switch (written.result) {
    case formats::fon::WriteResult::Done: return bytes;
    case formats::fon::WriteResult::TitleTooLong:
      throw std::invalid_argument("the title takes more than 31 bytes");
    case formats::fon::WriteResult::TooManyGlyphs:
      throw std::invalid_argument("more glyphs than a font can count");
    case formats::fon::WriteResult::PointOutsideEm:
      throw std::invalid_argument(
          fmt::format("point ({}, {}) lies outside the em", written.point.x, written.point.y));
    case formats::fon::WriteResult::TooManyPoints:
      break;  // LimitPoints thinned every glyph to a record's size
  }
  throw std::logic_error("a thinned glyph does not fit its record");
}

}  // namespace fontgen
