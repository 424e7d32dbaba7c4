// Any bytes as a marker-font file. The reader must end with Done or
// ReadFailed without reading or allocating beyond the bytes; what it keeps
// must hold only points on the glyph square, measure consistently, and lay
// out as text without harm.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editor/model/kx_font.h"
#include "editor/model/mdl_kx_font.h"
#include "platform/code_page.h"

namespace {

using quillet::FontFileResult;
using quillet::KxFont;

constexpr std::size_t kHeaderSize = 64;
constexpr std::size_t kRecordHeaderSize = 4;
constexpr std::size_t kMaxTextLength = 8;

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckGlyphs(const KxFont& font, std::size_t size) {
  // Every glyph kept came from a whole record of at least four bytes.
  Check(font.charCount() == 0 || kHeaderSize + font.charCount() * kRecordHeaderSize <= size);
  Check(font.title().size() <= KxFont::kMaxTitleLength);
  for (std::size_t i = 0; i < font.charCount(); ++i) {
    const auto strokes = font.glyphAt(static_cast<std::ptrdiff_t>(i));
    Check(strokes.has_value());
    for (const quillet::Line& stroke : *strokes) {
      Check(!stroke.empty());
      for (const quillet::VecPoint& p : stroke) {
        Check(p.x >= 0 && p.x < quillet::kGlyphEm && p.y >= 0 && p.y < quillet::kGlyphEm && p.attribute <= 3);
      }
    }
  }
  Check(!font.glyphAt(static_cast<std::ptrdiff_t>(font.charCount())));
}

uint16_t LittleEndian16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)); }

// The character a glyph code stands for in a set of `kind`, so that lookups
// and layouts meet the glyphs the file holds; 0 when there is none.
char16_t CharacterOfCode(uint16_t code, uint8_t kind) {
  using platform::CodePage;
  std::string bytes{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  CodePage codePage = kind == 2 ? CodePage::Cp936 : CodePage::Cp932;
  if (kind == 1 && (code & 0xFF00) == 0xF000) {
    bytes.erase(0, 1);
    codePage = CodePage::Cp1252;
  }
  const std::u16string text = platform::CodePageToWide(bytes, codePage);
  return text.size() == 1 ? text[0] : 0;
}

// A text made of the characters of the first records' codes.
std::u16string TextOfRecords(const uint8_t* data, std::size_t size, uint8_t kind) {
  std::u16string text;
  if (size < kHeaderSize) return text;
  const uint16_t count = LittleEndian16(data + 32);
  std::size_t at = kHeaderSize;
  for (uint16_t i = 0; i < count && at + kRecordHeaderSize <= size && text.size() < kMaxTextLength; ++i) {
    const uint16_t recordSize = LittleEndian16(data + at);
    if (recordSize < kRecordHeaderSize) break;
    if (const char16_t c = CharacterOfCode(LittleEndian16(data + at + 2), kind)) text.push_back(c);
    at += recordSize;
  }
  return text;
}

void CheckLookups(KxFont& font, const std::u16string& text) {
  font.setMinimumWidth(512);
  for (const char16_t c : text) {
    const quillet::MeasuredGlyph measured = font.findGlyphMetrics(c);
    Check(measured.found == font.findGlyph(c).has_value());
    Check(measured.metrics.width >= 512);
  }
}

void LayOut(KxFont& font, const std::u16string& text, uint8_t style) {
  static const quillet::ModelSettings settings;
  quillet::MdlKxFont model(&settings);
  model.setMarkerFont(&font);
  quillet::ParamFont param = model.fontParam();
  param.text = text;
  param.style = style;
  param.charset = font.kind();
  (void)model.setFontParam(param);
  (void)model.hitTest({0, 0, 0}, 100);
  (void)model.updateHandles();
  Check(model.boundingBox().has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KxFont font;
  font.setKind(size > 0 ? static_cast<uint8_t>(data[size - 1] % 3) : 0);
  const FontFileResult result = font.loadBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  Check(result == FontFileResult::Done || result == FontFileResult::ReadFailed);
  CheckGlyphs(font, size);
  const std::u16string text = TextOfRecords(data, size, font.kind()) + u" ?A";
  CheckLookups(font, text);
  LayOut(font, text, static_cast<uint8_t>(size % 7));
  return 0;
}
