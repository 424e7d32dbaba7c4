/*
 * Lays text out by walking a pen from glyph to glyph, along a tilted line or around a circle, and
 * works out hit tests, handles and extent for the result. layOut takes a parameter block, empties
 * both stroke lists and picks the walk by style; each step asks the kind for the glyph at the pen
 * and then moves the pen by the advance. While marking_ is empty, the hit tests use the frame
 * outline in place of strokes. Moving, turning and scaling edit a copy of param_ and hand it to
 * setFontParam.
 */
#include "editor/model/mdl_font.h"

#include <algorithm>
#include <cmath>

#include "editor/model/stroke_curve.h"
#include "editor/model/units.h"

namespace quillet {
namespace {

// Angles in the parameters count thousandths of a degree, so this is 90°.
constexpr int32_t kQuarterTurn = 90000;

// The style is a raw byte that may hold a value no TextStyle names, so the comparison is made on
// bytes.
bool IsStyle(uint8_t style, TextStyle wanted) { return style == static_cast<uint8_t>(wanted); }

bool IsOutwardArc(uint8_t style) {
  return IsStyle(style, TextStyle::ArcOutside) || IsStyle(style, TextStyle::ArcOutsideProportional);
}

// Radians to thousandths of a degree, truncated, in -180000..180000.
int64_t RadiansToAngle(double radians) {
  return NormaliseAngle(TruncateTowardZero(radians * kHalfTurn / kPi));
}

}  // namespace

bool IsArcStyle(uint8_t style) {
  // The range test relies on the arc styles having consecutive values; a style inserted between
  // them would count as an arc too.
  return style >= static_cast<uint8_t>(TextStyle::ArcOutside) &&
         style <= static_cast<uint8_t>(TextStyle::ArcInsideProportional);
}

MdlFont::MdlFont(const ModelSettings* settings) : Model(settings) {
  showsPoints_ = false;
  // A virtual call in a constructor runs this class's version, so a kind's override of
  // applyDefaults is not reached from here.
  applyDefaults();
}

void MdlFont::applyDefaults() {
  const MachineInfo& machine = settings_->machine;
  // Starting from a fresh block resets the text, the style and the other fields that the machine
  // settings below do not supply.
  param_ = ParamFont{};
  param_.fontName = machine.trueTypeFace;
  param_.height = machine.textHeight;
  param_.width = machine.textWidth;
  param_.spacing = machine.textSpacing;
  param_.x = machine.textX;
  param_.y = machine.textY;
  param_.radius = machine.textRadius;
  param_.tilt = machine.textTilt;
  param_.startAngle = machine.textStartAngle;
  param_.intervalAngle = machine.textIntervalAngle;
  param_.spaceWidth = machine.textWidth;
  param_.charset = settings_->markerLanguage;
  applyBoldDefaults();
  // Comes after applyBoldDefaults so that this value holds for text whatever that call leaves
  // there.
  bold_.spiralAdjust = 1;
  applyHatchDefaults();
}

// --- hit tests, extent and handles ---

bool MdlFont::hitTest(const VecPoint& point, int32_t tolerance) const {
  if (!marking_.empty()) return Model::hitTest(point, tolerance);
  return StrokePassesNear(FrameOutline(frame()), point, tolerance);
}

bool MdlFont::hitTestRect(const VecPoint& corner1, const VecPoint& corner2) const {
  if (!marking_.empty()) return Model::hitTestRect(corner1, corner2);
  // The corners may come in either order, as when a selection is dragged up or to the left.
  const int32_t x1 = std::min(corner1.x, corner2.x), x2 = std::max(corner1.x, corner2.x);
  const int32_t y1 = std::min(corner1.y, corner2.y), y2 = std::max(corner1.y, corner2.y);
  if (x1 == x2 || y1 == y2) return false;
  const Line outline = FrameOutline(frame());
  // One of the nine outline points strictly inside is enough; a point on the rectangle's edge does
  // not count.
  return std::any_of(outline.begin(), outline.end(),
                     [&](const VecPoint& p) { return x1 < p.x && p.x < x2 && y1 < p.y && p.y < y2; });
}

std::optional<BoundingBox> MdlFont::boundingBox() const {
  if (std::optional<BoundingBox> box = Model::boundingBox()) return box;
  return BoundingBox{param_.x, param_.y, param_.x, param_.y};
}

MdlFont::Frame MdlFont::frame() const {
  if (!IsArcStyle(param_.style)) {
    return {param_.x, param_.y, AngleToRadians(param_.tilt), param_.height, totalLength_};
  }
  // The qualified call matters: MdlFont::boundingBox falls back to the point (x, y) and is never
  // empty, so with it the first-character case below could not be reached.
  if (const std::optional<BoundingBox> box = Model::boundingBox()) {
    // Subtracted as doubles because the difference of two int32_t values can overflow.
    return {box->minX, box->minY, 0.0, TruncateTowardZero(static_cast<double>(box->maxY) - box->minY),
            TruncateTowardZero(static_cast<double>(box->maxX) - box->minX)};
  }
  // No strokes yet: the cell of the first character, standing on the circle.
  const double start = AngleToRadians(param_.startAngle);
  // With startAngle 90000 and radius 10000 about (0, 0), the cell stands upright on top of the
  // circle with its corner at (0, 10000).
  return {TruncateTowardZero(param_.x + param_.radius * ExactCos(start)),
          TruncateTowardZero(param_.y + param_.radius * ExactSin(start)),
          AngleToRadians(static_cast<double>(param_.startAngle) - kQuarterTurn), param_.height, param_.width};
}

bool MdlFont::updateHandles() {
  const Frame f = frame();
  layoutHandles(f.x, f.y, f.angle, f.height, f.width);
  return true;
}

HandleVisibility MdlFont::handleVisibility() const {
  HandleVisibility visible{};
  visible.fill(!IsArcStyle(param_.style));
  return visible;
}

int MdlFont::handleAt(const VecPoint& point, int32_t tolerance) const {
  // Arc text shows no handles, so none may be found, although updateHandles still lays them out.
  if (IsArcStyle(param_.style)) return -1;
  return Model::handleAt(point, tolerance);
}

void MdlFont::buildFrameOutline(StrokeList& strokes) {
  updateHandles();
  strokes.push_back(FrameOutline(frame()));
}

// Up the left side, along the top, down the right side and back along the
// bottom, with a point in the middle of each side.
Line MdlFont::FrameOutline(const Frame& f) {
  const double ux = ExactCos(f.angle), uy = ExactSin(f.angle);
  // (vx, vy) is the text direction turned a quarter counter-clockwise, which is the way up for the
  // glyphs.
  const double vx = ExactCos(f.angle + kPi / 2), vy = ExactSin(f.angle + kPi / 2);
  // Integer halves: a height of 5 puts the middle point of the side 2 above the corner.
  const int32_t h2 = f.height / 2, w2 = f.width / 2;
  const auto at = [&](double up, double along) {
    // Only the offset from the corner is rounded; the saturating sum keeps a frame near the
    // int32_t limits from wrapping round.
    return VecPoint{AddSaturating(f.x, RoundHalfAwayFromZero(up * vx + along * ux)),
                    AddSaturating(f.y, RoundHalfAwayFromZero(up * vy + along * uy)), 0};
  };
  const double h = f.height, w = f.width;
  return Line{at(0, 0), at(h2, 0), at(h, 0), at(h, w2), at(h, w), at(h2, w), at(0, w), at(0, w2), at(0, 0)};
}

// --- changes through the parameters ---

ModelResult MdlFont::move(int32_t dx, int32_t dy) {
  ParamFont moved = param_;
  moved.x = AddSaturating(moved.x, dx);
  moved.y = AddSaturating(moved.y, dy);
  return setFontParam(moved);
}

ModelResult MdlFont::rotate(int32_t angle) {
  ParamFont turned = param_;
  // layOutArc does not read tilt, so arc text is turned by moving its start angle around the
  // circle.
  int32_t& turning = IsArcStyle(turned.style) ? turned.startAngle : turned.tilt;
  turning = NormaliseAngle(static_cast<int64_t>(turning) + angle);
  return setFontParam(turned);
}

ModelResult MdlFont::scale(int32_t percent) {
  const double k = percent * 0.01;
  ParamFont scaled = param_;
  // Height is truncated but width and spacing are rounded: at 50 percent a height of 5 becomes 2
  // and a width of 5 becomes 3.
  scaled.height = TruncateTowardZero(scaled.height * k);
  // In justified text, spacing is the length of the whole line, so the line is resized while its
  // characters keep their width.
  if (!IsStyle(scaled.style, TextStyle::Justify)) scaled.width = RoundHalfAwayFromZero(scaled.width * k);
  if (scaled.text.size() > 1) scaled.spacing = RoundHalfAwayFromZero(scaled.spacing * k);
  return setFontParam(scaled);
}

ModelResult MdlFont::rebuild() { return ModelResult::NotApplicable; }

bool MdlFont::acceptsParam(const ParamFont& param) const {
  const int32_t half = settings_->HalfEditSize();
  // The limits themselves count as inside, and only the position is tested, not the extent of the
  // text.
  const bool inside = param.x >= -half && param.x <= half && param.y >= -half && param.y <= half;
  return inside && param.height > 0 && param.width > 0;
}

// --- layout ---

bool MdlFont::isProportional() const {
  return IsStyle(param_.style, TextStyle::Proportional) ||
         IsStyle(param_.style, TextStyle::ArcOutsideProportional) ||
         IsStyle(param_.style, TextStyle::ArcInsideProportional);
}

int MdlFont::textLength() const { return static_cast<int>(param_.text.size()); }

void MdlFont::layOut(const ParamFont& param) {
  param_ = param;
  // placeGlyph appends, so strokes left from the previous layout would be marked along with the
  // new ones.
  source_.clear();
  marking_.clear();
  if (param_.style <= static_cast<uint8_t>(TextStyle::Justify)) {
    layOutStraight();
  } else if (IsArcStyle(param_.style)) {
    layOutArc();
  }
}

// The pen moves in doubles so that fractional steps do not add up to a
// drift; each glyph is placed at the pen rounded to whole µm.
void MdlFont::layOutStraight() {
  const double tilt = AngleToRadians(param_.tilt);
  const double cosTilt = ExactCos(tilt), sinTilt = ExactSin(tilt);
  const bool proportional = isProportional();
  double penX = param_.x, penY = param_.y;
  for (int i = 1; i <= textLength(); ++i) {
    const Affine placement = Affine::Translation(RoundHalfAwayFromZero(penX), RoundHalfAwayFromZero(penY)) *
                             Affine::Rotation(param_.tilt);
    // A missing glyph ends the text there; totalLength keeps its value.
    if (!placeGlyph(param_.text[static_cast<std::size_t>(i - 1)], placement, proportional)) return;
    const double step = stepAdvance(i);
    penX += step * cosTilt;
    penY += step * sinTilt;
  }
  if (IsStyle(param_.style, TextStyle::Justify)) {
    totalLength_ = param_.spacing;
    return;
  }
  // Three characters in Straight style with spacing 3000, a last advance of 2000 and no tilt move
  // the pen to 3000, 6000 and 8000, so the length is 8000. An empty text gives 0.
  const double dx = static_cast<double>(TruncateTowardZero(penX)) - param_.x;
  const double dy = static_cast<double>(TruncateTowardZero(penY)) - param_.y;
  totalLength_ = TruncateTowardZero(std::hypot(dx, dy));
}

// Each glyph stands on the circle at the pen, turned a quarter from the
// radius: clockwise (tops outward) or counter-clockwise (tops inward).
void MdlFont::layOutArc() {
  // At angle 90000, the top of the circle, an outward glyph is turned by 0 and stands upright,
  // while an inward one is turned by 180000 and hangs upside down.
  const int32_t turn = IsOutwardArc(param_.style) ? -kQuarterTurn : kQuarterTurn;
  const bool proportional = isProportional();
  // Not normalised between steps, so a long text simply runs on past a full turn.
  int64_t angle = param_.startAngle;
  for (int i = 1; i <= textLength(); ++i) {
    const double radians = AngleToRadians(static_cast<double>(angle));
    const double penX = param_.x + param_.radius * ExactCos(radians);
    const double penY = param_.y + param_.radius * ExactSin(radians);
    const Affine placement = Affine::Translation(RoundHalfAwayFromZero(penX), RoundHalfAwayFromZero(penY)) *
                             Affine::Rotation(static_cast<double>(angle + turn));
    if (!placeGlyph(param_.text[static_cast<std::size_t>(i - 1)], placement, proportional)) return;
    angle += angleAdvance(i);
  }
}

int32_t MdlFont::stepAdvance(int index) {
  const int n = textLength();
  if (index < 1 || index > n) return 0;
  // Tested before the style: the last character adds its own advance, so the line ends with its
  // cell and not with another gap. It also leaves n at 2 or more for the division under Justify.
  if (index == n) return glyphAdvance(n);
  switch (static_cast<TextStyle>(param_.style)) {
    case TextStyle::Straight: return param_.spacing;
    case TextStyle::Proportional: {
      int64_t step = static_cast<int64_t>(glyphAdvance(index)) + param_.spacing;
      if (param_.ttKerning != 0) step += kerningAdjust(index);
      return TruncateTowardZero(static_cast<double>(step));
    }
    case TextStyle::Justify:
      // The last cell's width is taken off first. With spacing 10000, width 1000 and four
      // characters each step is 3000, so the last cell starts at 9000 and ends at 10000.
      return RoundHalfAwayFromZero((static_cast<double>(param_.spacing) - param_.width) / (n - 1));
    default: return 0;
  }
}

int64_t MdlFont::halfAngleOf(int index) {
  // Arc length over radius is an angle in radians: an advance of 2000 on radius 10000 gives 0.2,
  // half of it 0.1, which truncates to 5729. angleAdvance rules out a radius of zero or less
  // before calling.
  return RadiansToAngle(glyphAdvance(index) / static_cast<double>(param_.radius) * 0.5);
}

int32_t MdlFont::angleAdvance(int index) {
  const int n = textLength();
  if (index < 1 || index >= n || !IsArcStyle(param_.style)) return 0;
  int64_t step = param_.intervalAngle;
  if (isProportional()) {
    if (param_.radius <= 0) return 0;
    // Half of this character's angle and half of the next one's. Two advances of 2000 on radius
    // 10000 add 5729 + 5729 = 11458 to the interval.
    step += halfAngleOf(index) + halfAngleOf(index + 1);
    if (param_.ttKerning != 0)
      step += RadiansToAngle(kerningAdjust(index) / static_cast<double>(param_.radius));
  }
  // Outward text runs clockwise so that it reads from left to right across the top of the circle.
  return TruncateTowardZero(static_cast<double>(IsOutwardArc(param_.style) ? -step : step));
}

}  // namespace quillet
