/*
 * Turns parsed options and a marker field into the flat record the conversion library takes. The
 * record is zeroed first and then filled, so fields without an assignment stay zero, and values
 * are passed on in the units the option parser already produced.
 */
#include "tools/farrow_convert/conversion_request.h"

#include <cstring>
#include <string>

namespace farrow_convert {
namespace {

// The option parser has checked that every text fits its field.
void CopyText(char* field, std::size_t fieldSize, const std::string& text) {
  // Clearing the field and copying at most fieldSize - 1 bytes keeps the text zero-terminated;
  // anything longer would be cut without notice.
  std::memset(field, 0, fieldSize);
  std::memcpy(field, text.data(), std::min(text.size(), fieldSize - 1));
}

}  // namespace

TMcParam BuildParam(const ConvertOptions& options, const MarkerField& field, TMcLayerTable& layers) {
  TMcParam param;
  std::memset(&param, 0, sizeof param);
  CopyText(param.path, sizeof param.path, options.input.string());
  param.spotSize = field.spotSize;
  param.workSize = field.workSize;
  param.areaPixel = field.areaPixel;
  param.sizeX = options.sizeX;
  param.sizeY = options.sizeY;
  param.offsetX = options.offsetX;
  param.offsetY = options.offsetY;
  param.rotation = options.rotation;
  param.originType = options.originType;
  param.ratioType = options.ratioType.value_or(FARROW3_RATIO_FREE);
  param.orderType = options.orderType;
  param.fontLocale = options.japaneseText ? 1 : 0;
  // Without layer names the caller's table is not touched and layerNames stays null. Otherwise the
  // table is cleared, so slots after the last name are empty strings.
  if (!options.layers.empty()) {
    std::memset(&layers, 0, sizeof layers);
    for (std::size_t i = 0; i < options.layers.size() && i < FARROW3_LAYER_COUNT; ++i) {
      CopyText(layers.names[i], FARROW3_LAYER_NAME_SIZE, options.layers[i]);
    }
    param.layerNames = &layers;
  }
  CopyText(param.strFontPath, sizeof param.strFontPath, options.strokeFonts[0].string());
  CopyText(param.jis1FontPath, sizeof param.jis1FontPath, options.strokeFonts[1].string());
  CopyText(param.jis2FontPath, sizeof param.jis2FontPath, options.strokeFonts[2].string());
  // One pitch and, below, one direction serve both picture scan lines and area fills.
  param.fillPitch = param.linePitch = options.pitch;
  param.fillAxis = param.scanDirection = options.scanDirection;
  param.joinDxf = param.joinHpgl = options.Joining() ? 1 : 0;
  param.imageMode = options.imageMode;
  param.imageDpi = options.imageDpi;
  param.threshold = options.threshold;
  param.invert = options.invert ? 1 : 0;
  param.traceOption = options.simplifyOutlines ? 1 : 0;
  return param;
}

}  // namespace farrow_convert
