#include "tools/fontgen/fon_writer.h"

#include <fmt/core.h>

#include <stdexcept>

#include "tools/fontgen/point_limit.h"

namespace fontgen {
namespace {

constexpr int32_t kMaxUnit = 1023;
constexpr std::size_t kCountOffset = 32;

void AppendUint16(std::string& out, std::size_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// x and y are 10 bits each: the high 8 in their own bytes, the low 2 of each
// in the top nibble of the flag byte next to the position and attribute.
void AppendPoint(std::string& out, const quillet::VecPoint& p, uint8_t position) {
  if (p.x < 0 || p.x > kMaxUnit || p.y < 0 || p.y > kMaxUnit) {
    throw std::invalid_argument(fmt::format("point ({}, {}) lies outside the em", p.x, p.y));
  }
  const auto x = static_cast<unsigned>(p.x);
  const auto y = static_cast<unsigned>(p.y);
  out.push_back(static_cast<char>(x >> 2));
  out.push_back(static_cast<char>(y >> 2));
  out.push_back(static_cast<char>(((x & 3) << 6) | ((y & 3) << 4) | position | (p.attribute & 3)));
}

void AppendStroke(std::string& out, const quillet::Line& stroke) {
  if (stroke.empty()) return;
  AppendPoint(out, stroke.front(), kFonFirstPoint);
  for (std::size_t i = 1; i + 1 < stroke.size(); ++i) AppendPoint(out, stroke[i], kFonInteriorPoint);
  AppendPoint(out, stroke.back(), kFonLastPoint);
}

void AppendRecord(std::string& out, const FonGlyph& glyph) {
  const quillet::StrokeList strokes = LimitPoints(glyph.strokes, kFonMaxRecordPoints);
  AppendUint16(out, kFonRecordHead + kFonPointSize * RecordPointCount(strokes));
  AppendUint16(out, glyph.code);
  for (const quillet::Line& stroke : strokes) AppendStroke(out, stroke);
}

}  // namespace

std::string EncodeFon(std::string_view title, const std::vector<FonGlyph>& glyphs) {
  if (title.size() > kFonTitleBytes) throw std::invalid_argument("the title takes more than 31 bytes");
  if (glyphs.size() > kFonMaxGlyphs) throw std::invalid_argument("more glyphs than a font can count");
  std::string out(kFonHeaderSize, '\0');
  out.replace(0, title.size(), title);
  out[kCountOffset] = static_cast<char>(glyphs.size() & 0xFF);
  out[kCountOffset + 1] = static_cast<char>(glyphs.size() >> 8);
  for (const FonGlyph& glyph : glyphs) AppendRecord(out, glyph);
  return out;
}

}  // namespace fontgen
