#pragma once
// What a handle drag of the editing tools does to each kind's geometry. The
// drag is given in model axes; the box handles of a tilted shape or text act
// on its own axes, so the drag is projected onto them first. Only the sides
// that meet at the dragged handle move (the middle handles move one side),
// the opposite sides stay where they are.
#include <cstdint>
#include <optional>

#include "editor/model/param_font.h"
#include "editor/model/shape_params.h"
#include "editor/model/vec_point.h"

namespace quillet {

inline constexpr int kRotationHandle = 4;
inline constexpr int kBodyHandle = 8;

struct HandleDrag {
  // 0..7 the box handles of the model (4 turns shapes and text), 8 the body
  // (moves the whole object), 9, 10, 11 an arc's start, middle and end.
  int handle = kBodyHandle;
  int32_t dx = 0;  // the drag in model axes, µm
  int32_t dy = 0;
  int32_t angle = 0;  // the rotation handle of shapes and text: the new tilt, 0.001°
};

// Body: the stroke moved. Box handles: the stroke scaled about the side of
// its bounding box opposite the handle. None for another handle or an empty
// stroke.
std::optional<Line> DraggedStroke(const Line& stroke, const HandleDrag& drag);

// Body: the start corner moved. Rotation handle: the tilt set. Other box
// handles: the moved sides change width and height; the start corner
// follows a moved left or bottom side.
std::optional<ParamRect> DraggedRect(const ParamRect& rect, const HandleDrag& drag);

// As a rectangle on the ellipse's box: a moved side changes its radius by
// half the drag and moves the centre by the other half.
std::optional<ParamCircle> DraggedCircle(const ParamCircle& circle, const HandleDrag& drag);

// Body: the position moved. Rotation handle: the tilt set. Other box
// handles scale height by (height ± drag) / height and width and spacing by
// (length ± drag) / length on the text's frame of `totalLength`; a moved
// left or bottom side carries the position with it.
std::optional<ParamFont> DraggedText(const ParamFont& text, int32_t totalLength, const HandleDrag& drag);

// Body: the centre moved. The start (9) and end (11) handles set the angle
// of the dragged point about the centre, the middle handle (10) the radius
// to it. `stroke` is the arc's source stroke, where the handles lie.
std::optional<ParamArc> DraggedArc(const ParamArc& arc, const Line& stroke, const HandleDrag& drag);

}  // namespace quillet
