/*
 * Translates the caller's raw record field by field into typed options. Integer codes become enum
 * values, with a fallback for unknown codes instead of a failure, and paths become strings of
 * their own. Plain numbers pass through unchanged, so code using the options must be ready for any
 * value.
 */
#include "convlib/param_options.h"

#include "convlib/strokes/file_utils_w.h"

namespace farrow {
namespace {

OriginType OriginFrom(int32_t raw) {
  switch (raw) {
    case FARROW3_ORIGIN_CENTRE: return OriginType::Centre;
    case FARROW3_ORIGIN_MIN_X_MIN_Y: return OriginType::MinXMinY;
    case FARROW3_ORIGIN_MAX_X_MIN_Y: return OriginType::MaxXMinY;
    case FARROW3_ORIGIN_MIN_X_MAX_Y: return OriginType::MinXMaxY;
    case FARROW3_ORIGIN_MAX_X_MAX_Y: return OriginType::MaxXMaxY;
    default: return OriginType::Drawing;
  }
}

RatioType RatioFrom(int32_t raw) {
  switch (raw) {
    case FARROW3_RATIO_FREE: return RatioType::Free;
    case FARROW3_RATIO_BY_WIDTH: return RatioType::ByWidth;
    case FARROW3_RATIO_BY_HEIGHT: return RatioType::ByHeight;
    // An unknown code lands here too; the driver then demands neither a width nor a height.
    default: return RatioType::Kept;
  }
}

ImageMode ImageModeFrom(int32_t raw) {
  switch (raw) {
    case 0: return ImageMode::ScanLines;
    case 1: return ImageMode::Outlines;
    case 2: return ImageMode::OrderedDither;
    case 3: return ImageMode::DiffusionDither;
    default: return ImageMode::None;
  }
}

// Returns an owned string, so the options do not refer to the caller's path buffer.
std::string PathText(const char* field, std::size_t size) { return std::string(PathField(field, size)); }

}  // namespace

TConvOptions OptionsFromParam(const TMcParam& param) {
  TConvOptions options;
  // The limit comes from sizeof, so the path fields must stay arrays; for a pointer it would give
  // the pointer's size.
  options.path = PathText(param.path, sizeof param.path);

  options.spotSize = param.spotSize;
  options.workSize = param.workSize;
  options.areaPixel = param.areaPixel;
  options.sizeX = param.sizeX;
  options.sizeY = param.sizeY;
  options.offsetX = param.offsetX;
  options.offsetY = param.offsetY;
  options.rotation = param.rotation;
  options.origin = OriginFrom(param.originType);
  options.ratio = RatioFrom(param.ratioType);
  // Any code but FARROW3_ORDER_FILE counts as a request for ordering, even one OrderTypeFrom does
  // not know.
  options.order = {OrderTypeFrom(param.orderType), param.orderType != FARROW3_ORDER_FILE};

  options.textLocale = param.fontLocale != 0 ? TextLocale::Japanese : TextLocale::SimplifiedChinese;
  options.layerNames = param.layerNames;
  options.fontPaths = {PathText(param.strFontPath, sizeof param.strFontPath),
                       PathText(param.jis1FontPath, sizeof param.jis1FontPath),
                       PathText(param.jis2FontPath, sizeof param.jis2FontPath)};
  options.fillPitch = param.fillPitch;
  // Unlike the flags tested against 0, just the value 1 selects vertical here; 2 gives horizontal.
  options.fillAxis = param.fillAxis == 1 ? TFillAxis::Vertical : TFillAxis::Horizontal;
  options.joinDxf = param.joinDxf != 0;
  options.joinHpgl = param.joinHpgl != 0;

  options.imageMode = ImageModeFrom(param.imageMode);
  options.imageDpi = param.imageDpi;
  options.threshold = param.threshold;
  options.linePitch = param.linePitch;
  options.scanDirection = param.scanDirection != 0 ? ScanDirection::Columns : ScanDirection::Rows;
  options.invert = param.invert != 0;
  options.simplifyOutlines = param.traceOption != 0;
  return options;
}

}  // namespace farrow
