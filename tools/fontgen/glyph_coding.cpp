/*
 * Decides which source glyph is stored under which code. Sources are visited in order, twice each:
 * first for characters with a code of their own, then for those that borrow one. Both passes fill
 * one shared map from code to placed strokes, and a code that is taken stays taken. The map's key
 * order gives the ascending codes of the result.
 */
#include "tools/fontgen/glyph_coding.h"

#include <map>

#include "platform/code_page.h"

namespace fontgen {
namespace {

bool IsGb2312Byte(unsigned byte) { return byte >= 0xA1 && byte <= 0xFE; }

// Characters a font can draw: BMP characters other than C0/C1 controls,
// DEL and lone surrogates.
bool IsDrawable(char32_t character) {
  if (character < 0x20 || (character >= 0x7F && character <= 0x9F)) return false;
  if (character >= 0xD800 && character <= 0xDFFF) return false;
  return character <= 0xFFFF;
}

platform::CodePage CodePageOf(quillet::FontCodeSpace space) {
  switch (space) {
    case quillet::FontCodeSpace::Western: return platform::CodePage::Cp1252;
    // Code page 936 reaches beyond GB2312, so KeepsCode later drops codes outside the GB2312 rows.
    case quillet::FontCodeSpace::SimplifiedChinese: return platform::CodePage::Cp936;
    case quillet::FontCodeSpace::Japanese: break;
  }
  return platform::CodePage::Cp932;
}

using CodedGlyphs = std::map<uint16_t, quillet::StrokeList>;

// Adds the source's glyphs of one kind of code to the codes still free.
void TakeGlyphs(const PlacedSource& source, quillet::FontCodeSpace space, CodeKind kind, CodedGlyphs& coded) {
  for (const SourceGlyph& glyph : source.glyphs) {
    if (!IsDrawable(glyph.character)) continue;
    const auto character = static_cast<char16_t>(glyph.character);
    if (KindOfCode(character, space) != kind) continue;
    const uint16_t code = quillet::CharacterToCode(character, space);
    if (!KeepsCode(code, space) || coded.contains(code)) continue;
    coded.emplace(code, PlaceInEm(glyph, source.metrics));
  }
}

}  // namespace

bool KeepsCode(uint16_t code, quillet::FontCodeSpace space) {
  if (code == 0) return false;
  if (space != quillet::FontCodeSpace::SimplifiedChinese) return true;
  return IsGb2312Byte(code >> 8) && IsGb2312Byte(code & 0xFF);
}

CodeKind KindOfCode(char16_t character, quillet::FontCodeSpace space) {
  const std::string bytes = platform::WideToCodePage(std::u16string_view(&character, 1), CodePageOf(space));
  // The conversion answers a character it cannot hold with '?'.
  if (bytes.empty() || (bytes == "?" && character != u'?')) return CodeKind::None;
  // Western codes are single bytes, so the upper half marks an own code and ASCII "A" (0x41)
  // counts as borrowed. Elsewhere the length decides: two bytes are an own code, one byte is
  // borrowed.
  const bool own = space == quillet::FontCodeSpace::Western ? static_cast<unsigned char>(bytes[0]) >= 0x80
                                                            : bytes.size() == 2;
  return own ? CodeKind::Own : CodeKind::Borrowed;
}

std::vector<FonGlyph> CodeGlyphs(const std::vector<PlacedSource>& sources, quillet::FontCodeSpace space) {
  CodedGlyphs coded;
  for (const PlacedSource& source : sources) {
    // Both passes run before the next source, so an earlier source's borrowed "A" keeps the code
    // even if a later one has the full-width form.
    TakeGlyphs(source, space, CodeKind::Own, coded);
    TakeGlyphs(source, space, CodeKind::Borrowed, coded);
  }
  std::vector<FonGlyph> glyphs;
  glyphs.reserve(coded.size());
  for (auto& [code, strokes] : coded) glyphs.push_back({code, std::move(strokes)});
  return glyphs;
}

}  // namespace fontgen
