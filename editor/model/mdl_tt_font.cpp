#include "editor/model/mdl_tt_font.h"

#include <algorithm>

#include "editor/model/units.h"
#include "platform/text_format.h"

namespace quillet {
namespace {

// The glyph raster for hatching: a square of 1536 pixels with the cell's
// top-left corner at (256, 256), so that the cell sits in its middle.
constexpr int kHatchRasterSize = 1536;
constexpr int kHatchRasterOffset = 256;

std::unique_ptr<TtFontEngine> EngineOf(const ModelSettings* settings) {
  return settings && settings->trueType ? settings->trueType->MakeEngine() : nullptr;
}

}  // namespace

MdlTtFont::MdlTtFont(const ModelSettings* settings)
    : MdlFont(settings), font_(std::make_unique<TtFont>(EngineOf(settings))) {
  // The base applied its own defaults while it was built.
  switchHatchingOff();
}

std::unique_ptr<Model> MdlTtFont::clone() const {
  auto copy = std::make_unique<MdlTtFont>(settings_);
  copy->copyCommonFrom(*this);
  copy->setHandleMode(handleMode_);
  copy->setFontParam(param_);
  return copy;
}

void MdlTtFont::applyDefaults() {
  MdlFont::applyDefaults();
  switchHatchingOff();
}

void MdlTtFont::switchHatchingOff() { hatch_.flags = static_cast<uint8_t>(hatch_.flags & ~0x03); }

ModelResult MdlTtFont::setFontParam(const ParamFont& param) {
  if (!acceptsParam(param)) return ModelResult::BadParam;
  font_->setStyle((param.styleFlags & 0x01) != 0, (param.styleFlags & 0x02) != 0);
  font_->setSize(param.height, param.width);
  chosenFamily_ = font_->selectFace(param.fontName, param.text);
  hatchOfCharacter_.clear();
  layOut(param);
  hatchOfCharacter_.clear();
  return rebuild();
}

ModelResult MdlTtFont::setBoldParam(const ParamBold& param) {
  return param.state() == 1 ? ModelResult::BoldUnsupported : ModelResult::Ok;
}

ModelResult MdlTtFont::setHatchParam(const ParamHatch& param) {
  hatch_ = param;
  return setFontParam(param_);
}

bool MdlTtFont::canBold() const { return false; }

bool MdlTtFont::faceSubstituted() const {
  return !param_.fontName.empty() && !chosenFamily_.empty() &&
         platform::CompareTextNoCase(param_.fontName, chosenFamily_) != 0;
}

ModelResult MdlTtFont::rebuild() {
  if (!source_.empty() && settings_ && settings_->trueType) settings_->trueType->CleanUpPoints(source_);
  marking_ = source_;
  return markingInsideArea() ? ModelResult::Ok : ModelResult::OutOfArea;
}

bool MdlTtFont::placeGlyph(char16_t character, const Affine& placement, bool /*proportional*/) {
  const bool outlinesOnlyHatched = hatching() && hatch_.hatchingOnly();
  StrokeList outlines;
  if (!font_->readGlyph(character, outlinesOnlyHatched ? nullptr : &outlines)) return false;
  // Arc text stands each character centred on its point of the circle.
  const Affine toText = IsArcStyle(param_.style) ? placement * Affine::Translation(-font_->advance() / 2.0, 0)
                                                 : placement;
  for (Line& stroke : outlines) {
    TransformStroke(stroke, toText);
    source_.push_back(std::move(stroke));
  }
  if (hatching()) AppendHatch(character, toText);
  return true;
}

// The raster is drawn at the face's own proportions, 1024 pixels to the
// height: the lines across it are spaced by the interval in the squeezed
// direction, and the squeeze by width / height restores the spacing.
void MdlTtFont::AppendHatch(char16_t character, const Affine& toText) {
  const Affine toCell = toText * Affine::Scaling(param_.width / static_cast<double>(param_.height), 1.0) *
                        Affine::Translation(param_.height / 2.0, param_.height / 2.0);
  for (Line segment : HatchOf(character)) {
    TransformStroke(segment, toCell);
    source_.push_back(std::move(segment));
  }
}

// Every occurrence of a character in one layout has the same segments
// around its raster's centre: each character is rasterised and scanned once.
const StrokeList& MdlTtFont::HatchOf(char16_t character) {
  auto [known, added] = hatchOfCharacter_.try_emplace(character);
  TtFontEngine* engine = font_->engine();
  if (!added || !engine || !settings_ || !settings_->trueType || param_.width <= 0) return known->second;
  const std::optional<GlyphRaster> raster = engine->raster(character, kHatchRasterSize, kHatchRasterOffset);
  if (!raster) return known->second;
  const double ratio = static_cast<double>(param_.height) / param_.width;
  const uint8_t direction = hatch_.direction();
  const bool horizontal = direction < 4;
  const int32_t interval = horizontal ? hatch_.interval : TruncateTowardZero(hatch_.interval * ratio);
  const int32_t margin = horizontal ? TruncateTowardZero(hatch_.margin * ratio) : hatch_.margin;
  known->second = settings_->trueType->HatchRaster(*raster, param_.height, direction, interval, margin);
  return known->second;
}

int32_t MdlTtFont::glyphAdvance(int index) {
  if (!isProportional()) return param_.width;
  if (index < 1 || static_cast<std::size_t>(index) > param_.text.size()) return 0;
  if (!font_->readGlyph(param_.text[static_cast<std::size_t>(index - 1)], nullptr)) return 0;
  return font_->advance();
}

int32_t MdlTtFont::kerningAdjust(int index) {
  const auto n = static_cast<int>(param_.text.size());
  if (index < 1 || index >= n) return 0;  // the last character pairs with the end of the text
  return font_->pairKerning(param_.text[static_cast<std::size_t>(index - 1)],
                            param_.text[static_cast<std::size_t>(index)]);
}

namespace {

void CollectSubstitutions(const Model& model, std::vector<FaceSubstitution>& found) {
  if (const ModelPtrList* children = model.children()) {
    for (const auto& child : *children) CollectSubstitutions(*child, found);
    return;
  }
  const auto* text = dynamic_cast<const MdlTtFont*>(&model);
  if (!text || !text->faceSubstituted()) return;
  const std::u16string& requested = text->fontParam().fontName;
  const bool listed = std::any_of(found.begin(), found.end(), [&](const FaceSubstitution& s) {
    return platform::CompareTextNoCase(s.requested, requested) == 0;
  });
  if (!listed) found.push_back({requested, text->chosenFamily()});
}

}  // namespace

std::vector<FaceSubstitution> SubstitutedFaces(const Model& tree) {
  std::vector<FaceSubstitution> found;
  CollectSubstitutions(tree, found);
  return found;
}

}  // namespace quillet
