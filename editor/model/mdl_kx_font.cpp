#include "editor/model/mdl_kx_font.h"

#include "editor/model/units.h"

namespace quillet {
namespace {

// Font units: the text's height spans the 819.2 units above the baseline at
// 204.8, and a fixed-pitch cell the 819.2 units from 102.4 to 921.6.
constexpr double kBaseline = 204.8;
constexpr double kCellSize = 819.2;
constexpr double kCellLeft = 102.4;
constexpr double kGlyphCentre = kGlyphEm / 2.0;

// How far a glyph moves left so that the placement point is where the style
// wants it: the cell's left edge, the glyph's own left edge (proportional
// straight text) or the middle of the cell or of the glyph (arcs).
double HorizontalShift(uint8_t style, const GlyphMetrics& metrics) {
  switch (static_cast<TextStyle>(style)) {
    case TextStyle::Proportional: return -metrics.left;
    case TextStyle::ArcOutside:
    case TextStyle::ArcInside: return -kGlyphCentre;
    case TextStyle::ArcOutsideProportional:
    case TextStyle::ArcInsideProportional: return -(metrics.left + metrics.width * 0.5);
    default: return -kCellLeft;
  }
}

}  // namespace

int FontSlotOf(uint8_t charsetOrKind) {
  switch (charsetOrKind) {
    case 1:
    case 3: return 1;
    case 2: return 2;
    default: return 0;
  }
}

uint32_t MinimumWidthOfKerning(uint8_t level) {
  switch (level) {
    case 1: return 204;
    case 2: return 512;
    default: return 0;
  }
}

MdlKxFont::MdlKxFont(const ModelSettings* settings) : MdlFont(settings) {}

std::unique_ptr<Model> MdlKxFont::clone() const {
  auto copy = std::make_unique<MdlKxFont>(settings_);
  copy->copyCommonFrom(*this);
  copy->setHandleMode(handleMode_);
  copy->fonts_ = fonts_;
  copy->setFontParam(param_);
  return copy;
}

ModelResult MdlKxFont::rebuild() { return buildMarking(); }

ModelResult MdlKxFont::setFontParam(const ParamFont& param) {
  if (!acceptsParam(param)) return ModelResult::BadParam;
  layOut(param);
  return rebuild();
}

ModelResult MdlKxFont::setBoldParam(const ParamBold& param) {
  bold_ = param;
  return rebuild();
}

ModelResult MdlKxFont::setMarkerFont(KxFont* font) {
  if (!font) return ModelResult::Ok;
  fonts_[static_cast<std::size_t>(FontSlotOf(font->kind()))] = font;
  return setFontParam(param_);
}

KxFont* MdlKxFont::fontSet(int slot) const {
  if (slot < 0 || slot >= kFontSlots) return nullptr;
  return fonts_[static_cast<std::size_t>(slot)];
}

KxFont* MdlKxFont::charsetFont() const { return fontSet(FontSlotOf(param_.charset)); }

bool MdlKxFont::placeGlyph(char16_t character, const Affine& placement, bool proportional) {
  KxFont* font = charsetFont();
  if (!font) return false;
  font->setMinimumWidth(MinimumWidthOfKerning(param_.kerning));
  StrokeList strokes;
  GlyphMetrics metrics;
  if (proportional) {
    MeasuredGlyph measured = font->findGlyphMetrics(character);
    if (!measured.found) return false;
    strokes = std::move(measured.strokes);
    metrics = measured.metrics;
  } else {
    std::optional<StrokeList> found = font->findGlyph(character);
    if (!found) return false;
    strokes = std::move(*found);
  }
  const Affine toText = placement * Affine::Scaling(param_.width / kCellSize, param_.height / kCellSize) *
                        Affine::Translation(HorizontalShift(param_.style, metrics), -kBaseline);
  for (Line& stroke : strokes) {
    TransformStroke(stroke, toText);
    source_.push_back(std::move(stroke));
  }
  return true;
}

// Proportional advances use the minimum width the preceding placement set.
// At kerning level 0 a blank (or missing) glyph advances by the space width.
int32_t MdlKxFont::glyphAdvance(int index) {
  if (!isProportional()) return param_.width;
  const KxFont* font = charsetFont();
  if (!font || index < 1 || static_cast<std::size_t>(index) > param_.text.size()) return 0;
  const MeasuredGlyph measured = font->findGlyphMetrics(param_.text[static_cast<std::size_t>(index - 1)]);
  if (param_.kerning == 0 && measured.strokes.empty()) return param_.spaceWidth;
  return TruncateTowardZero(measured.metrics.width * static_cast<double>(param_.width) / kCellSize);
}

int32_t MdlKxFont::kerningAdjust(int) { return 0; }

}  // namespace quillet
