#pragma once
// The tools that draw new objects (tool modes 1 to 8): lines and curves
// click by click up to a right click, rectangles and circles from two
// clicks, arcs from three, text from one, and the hatching of the enclosed
// area under a click. Each click adds its point to the factory's entered
// points and moves the tool to its next stage; the last one creates the
// object, which becomes the selection.
#include <cstdint>
#include <vector>

#include "editor/commands/command_outcome.h"
#include "editor/editing/gui_feedback.h"
#include "editor/editing/tools/tool_context.h"
#include "editor/texts/text_id.h"

namespace quillet {

inline constexpr uint8_t kLineMode = 1;
inline constexpr uint8_t kCurveMode = 2;
inline constexpr uint8_t kRectangleMode = 3;
inline constexpr uint8_t kCircleMode = 4;
inline constexpr uint8_t kArcMode = 5;
inline constexpr uint8_t kMarkerTextMode = 6;
inline constexpr uint8_t kTrueTypeTextMode = 7;
inline constexpr uint8_t kHatchMode = 8;

bool IsDrawingMode(uint8_t mode);

class DrawingTools {
 public:
  explicit DrawingTools(ToolContext& context) : context_(context) {}

  void Press(uint8_t mode, MouseButton button, PixelPoint at, const VecPoint& click);
  // The rubber shape from the points entered so far to the mouse: for
  // lines and curves the whole run through them.
  void Preview(uint8_t mode, PixelPoint at);

 private:
  void PressLine(uint8_t mode, MouseButton button, PixelPoint at, const VecPoint& click);
  // One more point of a shape with `clicks` points; the last creates it.
  void PressShape(uint8_t mode, int clicks, PixelPoint at, const VecPoint& click);
  void PressText(uint8_t mode, const VecPoint& click);
  void PressHatch(const VecPoint& click);
  CommandOutcome CreateShape(uint8_t mode);
  RubberBand RunToMouse(const std::vector<VecPoint>& points, PixelPoint at, bool curved) const;
  // Takes a point and shows the status text of the next stage.
  void EnterPoint(const VecPoint& click, TextId nextStatus);
  // Records the new object and selects it, then starts over; true when it
  // was created.
  bool Finish(CommandOutcome outcome);

  ToolContext& context_;
};

}  // namespace quillet
