#pragma once
// What the caller asks of a conversion, as the internals take it: lengths
// and counts as given, every small choice of TMcParam as an enum, the paths
// as text. The driver makes the options once, where the caller's record
// enters the library (OptionsFromParam); a raw value outside a choice's
// list maps to what the library has always made of it.
#include <array>
#include <cstdint>
#include <string>

#include "convlib/farrow3.h"
#include "convlib/strokes/stroke_list.h"
#include "convlib/strokes/text_code_page.h"

namespace farrow {

// TMcParam.originType: the point of the drawing's extents that lands on
// the offset. Any other raw value: the drawing's own origin (0, 0).
enum class OriginType { Centre, MinXMinY, MaxXMinY, MinXMaxY, MaxXMaxY, Drawing };

// TMcParam.ratioType: how the drawing is scaled to the requested size. Any
// other raw value keeps the drawing's millimetres (1:1).
enum class RatioType { Free, ByWidth, ByHeight, Kept };

// TMcParam.orderType. An unknown raw value orders as the file does, but
// (unlike FARROW3_ORDER_FILE) still runs the ordering step, which puts the
// fill lines first.
struct TStrokeOrder {
  OrderType type = OrderType::File;
  bool requested = false;  // any raw value but FARROW3_ORDER_FILE
};

// TMcParam.fillAxis: only 1 asks for vertical fill lines.
enum class TFillAxis : uint8_t {
  Horizontal,  // lines along X, stepped along Y
  Vertical,    // lines along Y, stepped along X
};

// TMcParam.imageMode. Any other raw value converts nothing.
enum class ImageMode { ScanLines, Outlines, OrderedDither, DiffusionDither, None };

// TMcParam.scanDirection: zero along rows, any other value along columns.
enum class ScanDirection { Rows, Columns };

struct TConvOptions {
  std::string path;  // the source path bytes

  // The marking field and the placement (micrometres unless noted).
  int32_t spotSize = 0;
  int32_t workSize = 0;
  int32_t areaPixel = 0;  // counts across the field
  int32_t sizeX = 0;
  int32_t sizeY = 0;
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  int32_t rotation = 0;  // hundredths of a degree
  OriginType origin = OriginType::Centre;
  RatioType ratio = RatioType::Free;
  TStrokeOrder order;

  // DXF drawings (and the join of plot files).
  TextLocale textLocale = TextLocale::SimplifiedChinese;
  const TMcLayerTable* layerNames = nullptr;  // the caller's, during the call; null: every layer
  std::array<std::string, 3> fontPaths;       // stroke font, JIS level 1, JIS level 2
  int32_t fillPitch = 0;
  TFillAxis fillAxis = TFillAxis::Horizontal;
  bool joinDxf = false;
  bool joinHpgl = false;

  // Pictures.
  ImageMode imageMode = ImageMode::ScanLines;
  int32_t imageDpi = 0;
  int32_t threshold = 0;  // grey level 0..255
  int32_t linePitch = 0;
  ScanDirection scanDirection = ScanDirection::Rows;
  bool invert = false;            // light pixels are marked
  bool simplifyOutlines = false;  // traced outlines are simplified
};

}  // namespace farrow
