#pragma once
// The arrow tool's pick at a click point, which changes the controller's
// selection:
// 1. a point of a selected object near the click becomes the selected
//    point (the selection stays);
// 2. otherwise, a selected object under the click keeps the selection as it
//    is, without a point;
// 3. otherwise the top-level object under the click becomes the selection,
//    or joins it with the add flag (a pick never removes an object); with
//    nothing under the click the selection is emptied.
#include <cstdint>

#include "editor/model/vec_point.h"

namespace quillet {

class Controller;

enum class PickResult { Nothing, Object, Point };

struct Pick {
  PickResult result = PickResult::Nothing;
  bool endPoint = false;  // a picked point is the first or last of its stroke
};

Pick PickAt(Controller& controller, const VecPoint& click, int32_t tolerance, bool add);

}  // namespace quillet
