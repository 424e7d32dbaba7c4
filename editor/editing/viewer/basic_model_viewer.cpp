/*
 * Paints the document view: the background, the strokes, the grid and frames, the rulers and the
 * tools' previews. PrepareFrame fills the whole paint box, so it must come before the other
 * drawing of a frame. Strokes run from DrawGroup through DrawStroke to TraceStroke, which the path
 * preview shares with a different point mapping. DrawGroup sets the pass flag and counter that
 * DrawStroke reads for its numbering. Much of the work is cut to the canvas's visible rectangle,
 * while the numbering and counting still cover strokes outside it.
 */
#include "editor/editing/viewer/basic_model_viewer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "editor/commands/drag_geometry.h"
#include "editor/commands/tree_edit.h"
#include "editor/editing/viewer/clipped_pen.h"
#include "editor/editing/viewer/ruler_layout.h"
#include "editor/model/model.h"
#include "editor/model/stroke_curve.h"
#include "editor/model/units.h"

namespace quillet {
namespace {

constexpr int kPointSquareHalf = 2;  // 5 x 5 around each point of a selected object
constexpr int kHandleHalf = 3;       // 7 x 7 around the selection's handles
constexpr int kRotationHandleRadius = 4;
constexpr int kPointMarkerHalf = 3;
constexpr int kArcEndHalf = 2;
constexpr int kStartSquareHalf = 2;  // the 4 x 4 square at a numbered stroke's start
constexpr int kNumberOffset = 10;    // the number sits this far up and left of the start
constexpr int kMarkerOuterRadius = 8;
constexpr int kMarkerInnerRadius = 7;
// Pixels between two samples along a curve; shorter segments are drawn as one straight line.
constexpr int kCurveSampleSpacing = 5;
// How far a stroke's number and squares reach beyond its points.
constexpr int kStrokeDecorationReach = 48;
constexpr int kRulerTickInset = 2;
constexpr int kRulerLabelGap = 2;
constexpr int kRulerFontPoints = 7;
constexpr int kNumberFontPoints = 7;

// Rectangles that do not overlap give edges in the wrong order, so the caller has to test the
// result with empty().
PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

PixelRect SquareAround(PixelPoint centre, int half) {
  // The far edges are exclusive, hence the extra 1: a half of 2 around x = 10 covers 8 to 12, five
  // pixels.
  return {centre.x - half, centre.y - half, centre.x + half + 1, centre.y + half + 1};
}

int SegmentLength(PixelPoint from, PixelPoint to) {
  // The longer axis counts, not the diagonal: a step of 12 across and 30 up has length 30.
  return std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
}

PixelPoint CubicPixel(const std::array<PixelPoint, 4>& nodes, double r) {
  const std::array<double, 4> w = CubicWeights(r);
  double x = 0;
  double y = 0;
  // The sum is kept in doubles and rounded once at the end, so the four products add no rounding
  // errors of their own.
  for (std::size_t k = 0; k < 4; ++k) {
    x += w[k] * nodes[k].x;
    y += w[k] * nodes[k].y;
  }
  return {RoundHalfAwayFromZero(x), RoundHalfAwayFromZero(y)};
}

// The cubic stays within its nodes' box widened by the box's own size.
bool CurveMayShow(const ClippedPen& pen, const std::array<PixelPoint, 4>& nodes) {
  PixelPoint low = nodes[0];
  PixelPoint high = nodes[0];
  for (const PixelPoint& node : nodes) {
    low = {std::min(low.x, node.x), std::min(low.y, node.y)};
    high = {std::max(high.x, node.x), std::max(high.y, node.y)};
  }
  // Nodes spanning x from 10 to 30 have w = 20, so the range tested is -10 to 50.
  const int w = high.x - low.x;
  const int h = high.y - low.y;
  return pen.MayShow({low.x - w, low.y - h}, {high.x + w, high.y + h});
}

bool HasCurvePoint(const Line& stroke) {
  // Only inner points are looked at, so a stroke of fewer than three points has no curve. Writing
  // i + 1 < size() instead of size() - 1 keeps an empty stroke from wrapping round.
  for (std::size_t i = 1; i + 1 < stroke.size(); ++i) {
    if (stroke[i].attribute == kAttributeSpline) return true;
  }
  return false;
}

// Calls `draw(pixel)` once for each distinct pixel centre + direction x
// (the pixel length of k x pitch), k from `first` to `last`, that lies in
// [low, high): only the multiples that can land there are walked.
template <typename Draw>
void ForEachGridPosition(const ViewTransform& transform, int32_t pitch, int centre, int direction,
                         int64_t first, int64_t last, int low, int high, Draw&& draw) {
  // The pitch must be above zero, because the distances below are divided by this; DrawGrid
  // returns early otherwise.
  const double pitchPixels = pitch * transform.scale();
  // The distances from the centre at which the range begins and ends, seen in the walking
  // direction. With centre 500, range 600 to 800, direction 1 and 10 pixels per pitch, they are
  // 100 and 299, so k runs from 9 to 31 at most.
  const double nearest = direction > 0 ? low - centre : centre - (high - 1);
  const double farthest = direction > 0 ? high - 1 - centre : centre - low;
  // One more multiple on each side for the rounding of each distance.
  first =
      std::max<int64_t>(first, static_cast<int64_t>(std::max(0.0, std::floor(nearest / pitchPixels) - 1)));
  // A range wholly on the other side of the centre gives a negative distance; holding it at -1
  // keeps the cast in order and leaves the loop nothing to walk.
  last = std::min<int64_t>(last, static_cast<int64_t>(std::max(-1.0, std::ceil(farthest / pitchPixels) + 1)));
  int previous = -1;
  for (int64_t k = first; k <= last; ++k) {
    const int distance = transform.ModelLengthToPixels(k * pitch);
    const int pixel = centre + direction * distance;
    // When the pitch is finer than a pixel, neighbouring multiples round to the same distance and
    // only the first is drawn. The range test drops the extra multiples taken on each side.
    if (distance != previous && pixel >= low && pixel < high) draw(pixel);
    previous = distance;
  }
}

// Pixel y grows downwards, so it is negated to make angles run counter-clockwise: a point straight
// above the centre is at 90 degrees.
double DegreesOf(PixelPoint from, PixelPoint to) {
  return std::atan2(-static_cast<double>(to.y - from.y), static_cast<double>(to.x - from.x)) * 180.0 / kPi;
}

// The inverse of DegreesOf for a given radius: 90 degrees at radius 50 around (100, 100) gives
// (100, 50).
PixelPoint OnCircle(PixelPoint centre, int radius, double degrees) {
  const double radians = degrees * kPi / 180.0;
  return {centre.x + RoundHalfAwayFromZero(radius * std::cos(radians)),
          centre.y - RoundHalfAwayFromZero(radius * std::sin(radians))};
}

// A line along one axis, cut to `visible` (widened by a pixel) but keeping
// the parity of its start, so that a dotted pattern does not shift as the
// view scrolls.
struct AxisLine {
  int from;
  int to;  // inclusive
};

std::optional<AxisLine> CutLine(int from, int to, int visibleLow, int visibleHigh) {
  // From 10 with the visible part starting at 40, low is first 39; its distance of 29 is odd, so
  // it moves back to 38. It cannot pass `from`, since an odd distance is at least 1.
  int low = std::max(from, visibleLow - 1);
  if ((low - from) % 2 != 0) --low;
  const int high = std::min(to, visibleHigh);
  if (high < low) return std::nullopt;
  return AxisLine{low, high};
}

}  // namespace

// --- view settings ---

void BasicModelViewer::SetViewerGrid(int32_t pitch, bool shown) {
  // A negative pitch keeps the one set before, so the grid can be shown or hidden without knowing
  // it. Zero is stored, and DrawGrid then draws nothing.
  if (pitch >= 0) gridPitch_ = pitch;
  gridShown_ = shown;
}

void BasicModelViewer::SetPositionMarker(bool shown, int32_t x, int32_t y) {
  markerShown_ = shown;
  marker_ = VecPoint{x, y, 0};
}

void BasicModelViewer::SetBackgroundPicture(const RgbImage* picture) {
  if (picture == nullptr || picture->empty()) {
    source_ = {};
    processed_ = {};
    return;
  }
  // The unprocessed picture is kept beside the processed one, so a later change of look starts
  // from the original and does not add up with the last one.
  source_ = *picture;
  processed_ = ProcessBackground(source_, look_.contrast, look_.brightness);
}

void BasicModelViewer::SetBackgroundLook(const BackgroundLook& look) {
  // The look is stored even without a picture, and SetBackgroundPicture applies it to the next
  // one.
  look_ = look;
  if (!source_.empty()) processed_ = ProcessBackground(source_, look_.contrast, look_.brightness);
}

void BasicModelViewer::SetSystemColours(Rgb buttonFace, Rgb buttonText) {
  buttonFace_ = buttonFace;
  buttonText_ = buttonText;
}

// --- canvas background and overlays ---

PixelRect BasicModelViewer::CanvasRect() const {
  const int margin = transform_.margin();
  const int canvas = transform_.canvasSize();
  return {margin, margin, margin + canvas, margin + canvas};
}

PixelRect BasicModelViewer::AreaRect() const {
  // The added 1 makes the area's last column and row part of the rectangle, whose right and bottom
  // edges are exclusive.
  return {transform_.ToPixelX(area_.left), transform_.ToPixelY(area_.top),
          transform_.ToPixelX(area_.right) + 1, transform_.ToPixelY(area_.bottom) + 1};
}

void BasicModelViewer::PrepareFrame() {
  if (canvas_ == nullptr) return;
  const int total = transform_.totalSize();
  // Each fill covers part of the one before: the whole paint box, the canvas square, then the
  // marking area. Another order would hide the smaller ones.
  canvas_->FillRect({0, 0, total, total}, buttonFace_);
  canvas_->FillRect(CanvasRect(), kCanvasGrey);
  canvas_->FillRect(AreaRect(), kWhite);
  if (backgroundPresent()) DrawBackgroundPicture();
}

void BasicModelViewer::DrawBackgroundPicture() {
  // The picture may reach past the canvas, so the four strips of margin around the canvas are
  // painted again after it. The top and bottom strips take the full width, the side ones only the
  // canvas height between them.
  canvas_->StretchImage(
      BackgroundRect(transform_, area_, processed_.width, processed_.height, look_.dpi, look_.position),
      processed_);
  const int total = transform_.totalSize();
  const PixelRect canvas = CanvasRect();
  canvas_->FillRect({0, 0, total, canvas.top}, buttonFace_);
  canvas_->FillRect({0, canvas.bottom, total, total}, buttonFace_);
  canvas_->FillRect({0, canvas.top, canvas.left, canvas.bottom}, buttonFace_);
  canvas_->FillRect({canvas.right, canvas.top, total, canvas.bottom}, buttonFace_);
}

void BasicModelViewer::DrawOverlays() {
  if (canvas_ == nullptr) return;
  // The cross shares its centre with the grid and is drawn after it, so its black dots lie over
  // the silver centre lines. The frames come last and stay whole.
  if (gridShown_) DrawGrid();
  DrawCentreCross();
  canvas_->SetPen(kBlack, PenStyle::Solid);
  canvas_->FrameRect(AreaRect());
  canvas_->FrameRect(CanvasRect());
}

void BasicModelViewer::DrawGrid() {
  if (gridPitch_ <= 0) return;
  const PixelRect canvas = CanvasRect();
  const PixelRect visible = Intersection(canvas_->VisibleRect(), canvas);
  if (visible.empty()) return;
  // The lines are counted outwards from the canvas centre, so a changed pitch leaves the centre
  // lines where they are.
  const int centre = transform_.margin() + transform_.canvasSize() / 2;
  const int64_t halfEdit = transform_.editSize() / 2;
  canvas_->SetPen(kSilver, PenStyle::Solid);
  for (const int direction : {1, -1}) {
    // The centre line belongs to one side only.
    const int64_t first = direction > 0 ? 0 : 1;
    // Columns stop short of half the edit size, while rows may try one multiple more and leave it
    // to the range test. With a half size of 1000000 and a pitch of 5000, k ends at 199 for
    // columns and 201 for rows.
    ForEachGridPosition(transform_, gridPitch_, centre, direction, first, (halfEdit - 1) / gridPitch_,
                        visible.left, visible.right, [&](int x) { DrawColumn(x, canvas); });
    ForEachGridPosition(transform_, gridPitch_, centre, direction, first, halfEdit / gridPitch_ + 1,
                        visible.top, visible.bottom, [&](int y) { DrawRow(y, canvas); });
  }
}

void BasicModelViewer::DrawCentreCross() {
  const int centre = transform_.margin() + transform_.canvasSize() / 2;
  canvas_->SetPen(kBlack, PenStyle::Dotted);
  DrawColumn(centre, CanvasRect());
  DrawRow(centre, CanvasRect());
}

// Draws with the pen the caller has set. The span's far edge is exclusive, so the last pixel
// passed to CutLine is one less; DrawRow does the same for the other axis.
void BasicModelViewer::DrawColumn(int x, const PixelRect& span) {
  const PixelRect visible = canvas_->VisibleRect();
  if (x < visible.left || x >= visible.right) return;
  if (const auto cut = CutLine(span.top, span.bottom - 1, visible.top, visible.bottom)) {
    canvas_->MoveTo({x, cut->from});
    canvas_->LineTo({x, cut->to});
  }
}

void BasicModelViewer::DrawRow(int y, const PixelRect& span) {
  const PixelRect visible = canvas_->VisibleRect();
  if (y < visible.top || y >= visible.bottom) return;
  if (const auto cut = CutLine(span.left, span.right - 1, visible.left, visible.right)) {
    canvas_->MoveTo({cut->from, y});
    canvas_->LineTo({cut->to, y});
  }
}

// Draws on the surface passed in, not on canvas_, so it needs no canvas to be set. With `upwards`
// the ruler is a vertical one: its thickness is the band's width and the ticks lie along its
// height.
void BasicModelViewer::DrawRuler(DrawingSurface& ruler, int origin, bool upwards) const {
  const PixelRect band = ruler.VisibleRect();
  ruler.FillRect(band, buttonFace_);
  ruler.SetPen(buttonText_, PenStyle::Solid);
  const int thickness = upwards ? band.right : band.bottom;
  const int extent = upwards ? band.bottom : band.right;
  const int tickStart = thickness - 1 - kRulerTickInset;
  const LabelStyle text{buttonText_, kRulerFontPoints, upwards};
  for (const RulerTick& tick : LayOutRuler(transform_, origin, extent, upwards)) {
    // Ticks grow from the inner edge towards the outside. In a band 20 thick they start at 17, and
    // a tick of length 5 ends at 13, both included.
    const int tickEnd = tickStart - (tick.length - 1);
    if (upwards) {
      ruler.MoveTo({tickStart, tick.position});
      ruler.LineTo({tickEnd, tick.position});
      if (!tick.label.empty()) ruler.Text({0, tick.position - kRulerLabelGap}, tick.label, text);
    } else {
      ruler.MoveTo({tick.position, tickStart});
      ruler.LineTo({tick.position, tickEnd});
      if (!tick.label.empty()) ruler.Text({tick.position + kRulerLabelGap, 0}, tick.label, text);
    }
  }
}

// --- the document ---

void BasicModelViewer::DrawGroup(const Model& group, bool selected) {
  if (canvas_ == nullptr) return;
  if (!selected) {
    // Numbering and counting start afresh with each unselected pass, so repeated redraws give the
    // same numbers.
    strokeCounter_ = 1;
    unselectedStrokes_ = 0;
    unselectedPass_ = true;
    // A stroke that leaves the marking area cannot be marked: it shows red
    // as soon as it is drawn, not only when the export refuses it.
    ForEachLeaf(group, [this](const Model& leaf) {
      for (const Line& stroke : leaf.markingStrokes()) DrawStroke(stroke, InsideArea(stroke) ? kBlack : kRed);
    });
  } else {
    // Strokes of a selected group are neither counted nor numbered, because DrawStroke checks this
    // flag.
    unselectedPass_ = false;
    ForEachLeaf(group, [this](const Model& leaf) { DrawLeafSelected(leaf); });
  }
  // Drawn after the strokes of either pass, so that they do not cover it.
  if (markerShown_) DrawPositionMarker();
}

// Judged by the stroke's stored points. An empty stroke counts as inside, which has no effect
// since DrawStroke skips it.
bool BasicModelViewer::InsideArea(const Line& stroke) const {
  return std::all_of(stroke.begin(), stroke.end(),
                     [this](const VecPoint& point) { return area_.Holds(point); });
}

void BasicModelViewer::DrawLeafSelected(const Model& leaf) {
  // Selected or not, a stroke outside the marking area stays red.
  for (const Line& stroke : leaf.markingStrokes()) DrawStroke(stroke, InsideArea(stroke) ? kGrey : kRed);
  // The source strokes come second, so blue covers grey where both run along the same path; the
  // point squares follow on top.
  for (const Line& stroke : leaf.sourceStrokes()) DrawStroke(stroke, InsideArea(stroke) ? kBlue : kRed);
  if (!leaf.showsPoints()) return;
  const PixelRect visible = canvas_->VisibleRect();
  // Widened by half a square, so a point just outside the visible part still shows the edge of its
  // square.
  const PixelRect reach{visible.left - kPointSquareHalf, visible.top - kPointSquareHalf,
                        visible.right + kPointSquareHalf, visible.bottom + kPointSquareHalf};
  for (const Line& stroke : leaf.sourceStrokes()) {
    for (const VecPoint& point : stroke) {
      const PixelPoint at = PixelOf(point);
      if (reach.contains(at)) DrawSquare(at, kPointSquareHalf, kBlack);
    }
  }
}

bool BasicModelViewer::StrokeMayShow(const Line& stroke) const {
  // Needs at least one point; DrawStroke returns on an empty stroke before calling this.
  int32_t minX = stroke.front().x, maxX = minX, minY = stroke.front().y, maxY = minY;
  for (const VecPoint& point : stroke) {
    minX = std::min(minX, point.x);
    maxX = std::max(maxX, point.x);
    minY = std::min(minY, point.y);
    maxY = std::max(maxY, point.y);
  }
  // Model y grows upwards and pixel y downwards, so the largest model y gives the smallest pixel
  // y.
  PixelPoint low{transform_.ToPixelX(minX), transform_.ToPixelY(maxY)};
  PixelPoint high{transform_.ToPixelX(maxX), transform_.ToPixelY(minY)};
  // A curve can swing out beyond its points, so its box is widened by its own size on each side
  // before the test.
  if (HasCurvePoint(stroke)) {
    const int w = high.x - low.x;
    const int h = high.y - low.y;
    low = {low.x - w, low.y - h};
    high = {high.x + w, high.y + h};
  }
  const PixelRect visible = canvas_->VisibleRect();
  return high.x >= visible.left - kStrokeDecorationReach && low.x < visible.right + kStrokeDecorationReach &&
         high.y >= visible.top - kStrokeDecorationReach && low.y < visible.bottom + kStrokeDecorationReach;
}

void BasicModelViewer::DrawStroke(const Line& stroke, Rgb colour) {
  if (canvas_ == nullptr || stroke.empty()) return;
  // Counting and numbering come before the visibility test. If strokes out of view were skipped
  // first, the numbers of the others would change as the view scrolls.
  if (unselectedPass_) ++unselectedStrokes_;
  const bool numbered = writeOrder_ && unselectedPass_;
  const int number = numbered ? strokeCounter_++ : 0;
  if (!StrokeMayShow(stroke)) return;
  canvas_->SetPen(colour, PenStyle::Solid);
  ClippedPen pen(*canvas_, canvas_->VisibleRect());
  TraceStroke(pen, stroke, [this](const VecPoint& point) { return PixelOf(point); });
  const PixelPoint end = PixelOf(stroke.back());
  // The end pixel is set on its own, so it is coloured without relying on the pen's last line to
  // include it.
  if (canvas_->VisibleRect().contains(end)) canvas_->SetPixel(end, colour);
  if (numbered) DrawWriteOrderNumber(PixelOf(stroke.front()), number);
}

// The mapping is a parameter so that model strokes and paths already in pixels take the same
// route. Curve nodes are mapped before sampling, which makes the sample spacing a matter of pixels
// at any zoom. The stroke must not be empty.
template <typename ToPixel>
void BasicModelViewer::TraceStroke(ClippedPen& pen, const Line& stroke, ToPixel toPixel) {
  pen.MoveTo(toPixel(stroke.front()));
  WalkStroke(stroke, [&](const StrokeSegment& segment) {
    const PixelPoint to = toPixel(segment.to);
    if (segment.curved) {
      const std::array<PixelPoint, 4> nodes{toPixel(segment.controls[0]), toPixel(segment.controls[1]),
                                            toPixel(segment.controls[2]), toPixel(segment.controls[3])};
      DrawCurveSegment(pen, nodes, segment.tStart, SegmentLength(pen.position(), to), to);
    }
    pen.LineTo(to);
    return false;
  });
}

void BasicModelViewer::DrawCurveSegment(ClippedPen& pen, const std::array<PixelPoint, 4>& nodes, double start,
                                        int length, PixelPoint to) {
  // A short curve, or one that cannot show, is replaced by a straight line. The length test also
  // keeps the division below away from zero.
  if (length > kCurveSampleSpacing && CurveMayShow(pen, nodes)) {
    const double step = static_cast<double>(kCurveSampleSpacing) / length;
    for (int k = 1;; ++k) {
      // The segment covers one unit of the parameter from `start`. A length of 20 gives a step of
      // 0.25, so three samples are drawn before the loop ends. Computing r from k each time avoids
      // a growing sum of rounding errors.
      const double r = start + k * step;
      if (r >= start + 1) break;
      pen.LineTo(CubicPixel(nodes, r));
    }
  }
  // Runs in both cases, so the pen ends exactly on the segment's end and the next segment joins
  // on.
  pen.LineTo(to);
}

void BasicModelViewer::DrawWriteOrderNumber(PixelPoint start, int number) {
  canvas_->Text({start.x - kNumberOffset, start.y - kNumberOffset}, std::to_string(number),
                LabelStyle{kGreen, kNumberFontPoints, false});
  canvas_->SetPen(kGreen, PenStyle::Solid);
  // No extra 1 on the far edges here: a start at x = 100 gives 98 to 102 with 102 excluded, which
  // is four pixels.
  canvas_->FrameRect({start.x - kStartSquareHalf, start.y - kStartSquareHalf, start.x + kStartSquareHalf,
                      start.y + kStartSquareHalf});
}

void BasicModelViewer::DrawSquare(PixelPoint centre, int half, Rgb colour) {
  if (canvas_ == nullptr) return;
  canvas_->SetPen(colour, PenStyle::Solid);
  canvas_->FrameRect(SquareAround(centre, half));
}

void BasicModelViewer::DrawPositionMarker() {
  const PixelPoint centre = PixelOf(marker_);
  canvas_->SetPen(kRed, PenStyle::Solid);
  // Two circles one pixel apart in radius make a thicker ring.
  canvas_->Circle(centre, kMarkerOuterRadius);
  canvas_->Circle(centre, kMarkerInnerRadius);
}

// --- previews ---

void BasicModelViewer::DrawRubberBand(const RubberBand& band) {
  if (canvas_ == nullptr) return;
  const auto& points = band.points;
  // In this mode, drawing the same band a second time removes it, which PreviewBand relies on. The
  // helpers below change only colour and style, so the mode holds for the whole shape.
  canvas_->SetPenMode(PenMode::NotXor);
  canvas_->SetPen(kGreen, PenStyle::Solid);
  switch (band.kind) {
    case RubberKind::Line:
      canvas_->MoveTo(points[0]);
      canvas_->LineTo(points[1]);
      break;
    case RubberKind::Rectangle:
      // The two points may come in any order, so the corners are sorted; the added 1 takes in the
      // far pixel.
      canvas_->FrameRect({std::min(points[0].x, points[1].x), std::min(points[0].y, points[1].y),
                          std::max(points[0].x, points[1].x) + 1, std::max(points[0].y, points[1].y) + 1});
      break;
    case RubberKind::Circle: canvas_->Circle(points[0], band.radius); break;
    case RubberKind::Arc: DrawArcPreview(band); break;
    case RubberKind::PointMarker: DrawSquare(points[0], kPointMarkerHalf, kGreen); break;
    case RubberKind::SelectionFrame: DrawSelectionFrame(band); break;
    case RubberKind::Path: DrawPathPreview(band); break;
  }
  // Without this, later document drawing would be combined with what is on the canvas instead of
  // replacing it.
  canvas_->SetPenMode(PenMode::Copy);
}

void BasicModelViewer::DrawArcPreview(const RubberBand& band) {
  const PixelPoint centre = band.points[0];
  const PixelPoint start = band.points[1];
  // The start point alone sets the radius; the end point gives only a direction, so the arc's end
  // may lie away from the mouse.
  const int radius = TruncateTowardZero(std::hypot(start.x - centre.x, start.y - centre.y));
  const double from = DegreesOf(centre, start);
  double span = DegreesOf(centre, band.points[2]) - from;
  // The arc runs counter-clockwise from start to end. From 90 to 0 degrees the difference is -90,
  // which becomes 270; equal directions give a full turn of 360.
  if (span <= 0) span += 360.0;
  const PixelPoint startOnCircle = OnCircle(centre, radius, from);
  const PixelPoint endOnCircle = OnCircle(centre, radius, from + span);
  canvas_->SetPen(kGreen, PenStyle::Dotted);
  canvas_->MoveTo(centre);
  canvas_->LineTo(startOnCircle);
  canvas_->Arc(centre, radius, from, span);
  canvas_->MoveTo(endOnCircle);
  canvas_->LineTo(centre);
  DrawSquare(startOnCircle, kArcEndHalf, kGreen);
  DrawSquare(endOnCircle, kArcEndHalf, kGreen);
}

// The path as a stroke in pixel units, drawn as its object will be.
void BasicModelViewer::DrawPathPreview(const RubberBand& band) {
  // TraceStroke reads the first point, so an empty path has to stop here.
  if (band.path.empty()) return;
  Line stroke;
  stroke.reserve(band.path.size());
  // Pixel positions are stored as stroke points so that the curve code for model strokes can be
  // used; the mapping below passes them through unchanged.
  for (const PixelPoint& at : band.path) stroke.push_back({at.x, at.y, kAttributeStraight});
  if (band.curved) MakeCurveThroughPoints(stroke);
  ClippedPen pen(*canvas_, canvas_->VisibleRect());
  TraceStroke(pen, stroke, [](const VecPoint& point) { return PixelPoint{point.x, point.y}; });
}

void BasicModelViewer::DrawSelectionFrame(const RubberBand& band) {
  const auto& handles = band.points;
  if (band.outline) {
    canvas_->SetPen(kGreen, PenStyle::Dotted);
    canvas_->MoveTo(handles[0]);
    // The even handles are the corners, and going back to 0 closes the outline. The odd ones lie
    // in the middle of the sides.
    for (const std::size_t corner : {2u, 4u, 6u, 0u}) canvas_->LineTo(handles[corner]);
  }
  // The rotation handle is a circle, so that it is told from the sizing ones.
  for (std::size_t i = 0; i < handles.size(); ++i) {
    // The outline does not depend on this: a frame around several objects has its handles hidden
    // and shows only the dotted line.
    if (!band.visibleHandles[i]) continue;
    if (static_cast<int>(i) == kRotationHandle) {
      canvas_->SetPen(kRed, PenStyle::Solid);
      canvas_->Circle(handles[i], kRotationHandleRadius);
    } else {
      DrawSquare(handles[i], kHandleHalf, kRed);
    }
  }
}

}  // namespace quillet
