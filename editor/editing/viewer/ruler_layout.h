#pragma once
// The ticks and labels of the rulers beside the drawing area. In the
// editor's origin mode the ticks count millimetres outwards from the canvas
// centre; in the lower-left modes they count model units from the corner.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/editing/viewer/view_transform.h"

namespace quillet {

inline constexpr int kLongTick = 15;
inline constexpr int kMiddleTick = 5;
inline constexpr int kShortTick = 2;

// Model units between ticks, middle ticks and long (labelled) ticks.
struct RulerSteps {
  int32_t tick = 0;
  int32_t middle = 0;
  int32_t label = 0;
};

struct RulerTick {
  int position = 0;   // pixel along the ruler
  int length = 0;     // kLongTick, kMiddleTick or kShortTick
  std::string label;  // long ticks only

  friend bool operator==(const RulerTick&, const RulerTick&) = default;
};

RulerSteps RulerStepsAt(OriginMode mode, int zoom);

// The ticks between pixel 0 and `extent` of a ruler whose pixel `origin`
// shows the canvas centre (origin mode 0) or the model origin. `upwards`:
// positive values lie towards smaller pixels (the left ruler).
std::vector<RulerTick> LayOutRuler(const ViewTransform& transform, int origin, int extent, bool upwards);

}  // namespace quillet
