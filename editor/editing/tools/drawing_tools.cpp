/*
 * Turns clicks into new lines, shapes, texts and hatchings under the controller's root. Lines and
 * curves gather points until a right click, shapes until their fixed number of clicks is reached,
 * while texts and hatchings need one click. The entered points are kept in the command factory,
 * where both Preview and the create commands read them. Every creation ends in Finish, which
 * executes the command and resets the points, the click stage and the press for the next one.
 */
#include "editor/editing/tools/drawing_tools.h"

#include <cmath>

#include "editor/editing/logo_controller.h"
#include "editor/model/units.h"
#include "editor/texts/resource_data.h"

namespace quillet {
namespace {

// The status texts after each entered point of the shapes.
TextId ShapeStatus(uint8_t mode, int32_t stage) {
  // `stage` is the count before the current click. For an arc, stage 0 has just entered the centre
  // and asks for the start; stage 1 asks for the end.
  switch (mode) {
    case kRectangleMode: return TextId::StatusRectangleClickDiagonalCorner;
    case kCircleMode: return TextId::StatusCircleInputRadius;
    default: return stage == 0 ? TextId::StatusArcClickStart : TextId::StatusArcClickEnd;
  }
}

int ClicksOf(uint8_t mode) { return mode == kArcMode ? 3 : 2; }

// Differences are taken as doubles to avoid integer overflow, and the distance is cut to whole
// pixels: (100, 100) to (130, 140) gives 50, and (0, 0) to (2, 2) gives 2.
int PixelDistance(PixelPoint a, PixelPoint b) {
  return TruncateTowardZero(std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y));
}

}  // namespace

// The points entered so far, then the mouse when it is away from the last.
RubberBand DrawingTools::RunToMouse(const std::vector<VecPoint>& points, PixelPoint at, bool curved) const {
  std::vector<PixelPoint> path;
  path.reserve(points.size() + 1);
  for (const VecPoint& point : points) path.push_back(context_.ToPixel(point));
  // Skips the mouse when it is on the last point, as it is right after a click, which avoids a
  // segment of no length. `points` must not be empty, because back() needs an element; Preview
  // checks this.
  if (!(path.back() == at)) path.push_back(at);
  return RubberPath(std::move(path), curved);
}

// Relies on the mode numbers of all drawing tools lying between kLineMode and kHatchMode.
bool IsDrawingMode(uint8_t mode) { return mode >= kLineMode && mode <= kHatchMode; }

void DrawingTools::Press(uint8_t mode, MouseButton button, PixelPoint at, const VecPoint& click) {
  // Lines and curves are handled before the button check, because they also use the right button,
  // which the other tools ignore.
  if (mode == kLineMode || mode == kCurveMode) {
    PressLine(mode, button, at, click);
    return;
  }
  if (button != MouseButton::Left) return;
  switch (mode) {
    case kRectangleMode:
    case kCircleMode:
    case kArcMode: PressShape(mode, ClicksOf(mode), at, click); break;
    case kMarkerTextMode:
    case kTrueTypeTextMode: PressText(mode, click); break;
    case kHatchMode: PressHatch(click); break;
    default: break;
  }
}

void DrawingTools::EnterPoint(const VecPoint& click, TextId nextStatus) {
  LogoController& controller = context_.controller;
  controller.factory().AddPoint(click);
  controller.SetClickStage(controller.clickStage() + 1);
  context_.director.ShowStatusText(Text(nextStatus));
}

void DrawingTools::PressLine(uint8_t mode, MouseButton button, PixelPoint at, const VecPoint& click) {
  LogoController& controller = context_.controller;
  if (button == MouseButton::Right) {
    // The right click only ends the run; its own position is not added as a point.
    Finish(controller.factory().CreateLine(controller.root(), mode == kCurveMode));
    return;
  }
  if (button != MouseButton::Left) return;
  context_.press.click = at;
  EnterPoint(click,
             mode == kCurveMode ? TextId::StatusCurveRightClickToEnd : TextId::StatusLineRightClickToEnd);
  Preview(mode, at);
}

void DrawingTools::PressShape(uint8_t mode, int clicks, PixelPoint at, const VecPoint& click) {
  LogoController& controller = context_.controller;
  const int32_t stage = controller.clickStage();
  // The click that completes the shape skips this branch. An arc needs 3 clicks, so stages 0 and 1
  // store a point and stage 2 creates it; a rectangle or circle is created at stage 1.
  if (stage + 1 < clicks) {
    if (stage == 0) context_.press.click = at;
    EnterPoint(click, ShapeStatus(mode, stage));
    return;
  }
  controller.factory().AddPoint(click);
  Finish(CreateShape(mode));
}

CommandOutcome DrawingTools::CreateShape(uint8_t mode) {
  LogoController& controller = context_.controller;
  CommandFactory& factory = controller.factory();
  switch (mode) {
    case kRectangleMode: return factory.CreateRect(controller.root());
    case kCircleMode: return factory.CreateCircle(controller.root());
    default: return factory.CreateArc(controller.root());
  }
}

void DrawingTools::PressText(uint8_t mode, const VecPoint& click) {
  LogoController& controller = context_.controller;
  CommandFactory& factory = controller.factory();
  factory.AddPoint(click);
  const bool created = Finish(mode == kMarkerTextMode ? factory.CreateKxFont(controller.root())
                                                      : factory.CreateTtFont(controller.root()));
  // The user types the text into the property panel at once.
  if (created) context_.director.FocusTextField();
}

void DrawingTools::PressHatch(const VecPoint& click) {
  LogoController& controller = context_.controller;
  GuiFeedback& director = context_.director;
  // The main form takes no input while the area is being hatched, so the user cannot edit the
  // document that the hatching is reading. It is enabled again before Finish executes the result.
  director.EnableMainForm(false);
  FillProgress& progress = director.FillProgressWindow();
  progress.begin();
  CommandOutcome hatching =
      controller.factory().HatchArea(click, HatchOf(controller.hatchParameters()), controller.root(),
                                     progress, Text(TextId::HatchGroupName));
  director.EnableMainForm(true);
  progress.end();
  Finish(std::move(hatching));
}

bool DrawingTools::Finish(CommandOutcome outcome) {
  LogoController& controller = context_.controller;
  const bool created = controller.Execute(std::move(outcome));
  if (created) controller.SetSelection(controller.factory().resultObjects());
  // The resets also run when the command failed, so the user starts again from the first point.
  // They come after the command has been executed and its result objects selected.
  controller.SetClickStage(0);
  controller.factory().ClearPoints();
  controller.ReturnToArrow();
  context_.press.inProgress = false;
  controller.Refresh();
  return created;
}

void DrawingTools::Preview(uint8_t mode, PixelPoint at) {
  const std::vector<VecPoint>& points = context_.controller.factory().points();
  // Nothing is drawn before the first click, and front() and back() below need at least one point.
  if (points.empty()) return;
  const PixelPoint first = context_.ToPixel(points.front());
  const PixelPoint last = context_.ToPixel(points.back());
  std::optional<RubberBand> band;
  switch (mode) {
    case kLineMode:
    case kCurveMode: band = RunToMouse(points, at, mode == kCurveMode); break;
    case kRectangleMode: band = RubberRectangle(first, at); break;
    case kCircleMode: band = RubberCircle(first, PixelDistance(first, at)); break;
    // With only the centre entered, a line to the mouse stands for the radius. Once the start is
    // known too, `last` is the start and the mouse marks the end of the arc.
    case kArcMode: band = points.size() == 1 ? RubberLine(first, at) : RubberArc(first, last, at); break;
    default: break;
  }
  if (band) context_.preview.Show(context_.viewer(), *band);
}

}  // namespace quillet
