#include "convlib/hpgl/hpgl_interpreter.h"

#include <optional>

#include "convlib/hpgl/hpgl_encoded_polyline.h"
#include "convlib/strokes/conv_status.h"

namespace farrow {
namespace {

constexpr double kPlotterUnitsPerMicrometre = 0.04;

double Number(std::string_view item) {
  const std::optional<double> number = ParseHpglNumber(item);
  if (!number) RaiseStatus(FARROW3_STATUS_HPGL_ERROR);
  return *number;
}

}  // namespace

THpgl::THpgl(std::string_view program, int32_t workSize, TVectMg& points)
    : reader_(program), points_(points) {
  const double half = workSize * 0.5 * kPlotterUnitsPerMicrometre;
  p1p2_ = user_ = {-half, -half, half, half};
}

bool THpgl::Step() {
  THpglReader::TMnemonic mnemonic;
  if (!reader_.NextInstruction(mnemonic)) return false;
  const std::string_view name(mnemonic.data(), mnemonic.size());
  if (name == "IP") {
    InputP1P2();
  } else if (name == "SC") {
    Scale();
  } else if (name == "PU") {
    PenUp();
  } else if (name == "PD") {
    PenDown();
  } else if (name == "PA") {
    relative_ = false;
    Plot();
  } else if (name == "PR") {
    relative_ = true;
    Plot();
  } else if (name == "PE") {
    PolylineEncoded();
  } else if (name == "PM") {
    PolygonMode();
  } else if (name == "EP" || name == "FP") {
    EdgePolygon();
  } else if (name == "CI") {
    Circle();
  } else if (name == "AA" || name == "AR") {
    Arc(name == "AR");
  } else if (name == "EA" || name == "RA" || name == "ER" || name == "RR") {
    Rectangle(name[1] == 'R');
  } else if (firstIgnored_.empty()) {
    firstIgnored_ = name;
  }
  return true;
}

// Only whole pairs count: an odd last item is dropped without being read as
// a number. Any other item that is not a number fails the conversion.
bool THpgl::NextPair(TPair& pair) {
  std::string_view item;
  if (!reader_.NextItem(item)) return false;
  pendingItem_.assign(item);
  if (!reader_.NextItem(item)) return false;
  pair = {Number(pendingItem_), Number(item)};
  return true;
}

std::size_t THpgl::ReadNumbers(double* numbers, std::size_t count) {
  std::string_view item;
  std::size_t read = 0;
  while (read < count && reader_.NextItem(item)) numbers[read++] = Number(item);
  return read;
}

THpgl::TSetup THpgl::ReadSetup() {
  TSetup setup;
  TPair pair;
  while (NextPair(pair)) {
    if (setup.pairs < 2) {
      setup.numbers[2 * setup.pairs] = pair.x;
      setup.numbers[2 * setup.pairs + 1] = pair.y;
    }
    ++setup.pairs;
  }
  return setup;
}

// IP x1,y1,x2,y2 sets the P1/P2 window; IP alone switches scaling off.
void THpgl::InputP1P2() {
  const TSetup setup = ReadSetup();
  if (setup.pairs == 0) {
    scaling_ = TScaling::None;
  } else if (setup.pairs == 2) {
    const auto& [x1, y1, x2, y2] = setup.numbers;
    p1p2_ = {x1, y1, x2, y2};
    scaling_ = TScaling::PlotterWindow;
  }
}

// SC xmin,xmax,ymin,ymax sets the user window (and, with no IP in force, the
// P1/P2 window as well); SC alone switches user scaling off.
void THpgl::Scale() {
  const TSetup setup = ReadSetup();
  if (setup.pairs == 0) {
    scaling_ = TScaling::PlotterWindow;
  } else if (setup.pairs == 2) {
    const auto& [xMin, xMax, yMin, yMax] = setup.numbers;
    user_ = {xMin, yMin, xMax, yMax};
    if (scaling_ == TScaling::None) p1p2_ = user_;
    scaling_ = TScaling::UserWindow;
  }
}

void THpgl::PenUp() {
  EndStroke();
  MoveWithoutDrawing();
}

void THpgl::PenDown() {
  if (!penDown_ && strokePoints_ == 0) {
    Emit(FARROW3_ATTR_FIRST);
    penDown_ = true;
  }
  Draw();
}

void THpgl::Plot() {
  if (penDown_) {
    Draw();
  } else {
    MoveWithoutDrawing();
  }
}

// To the last pair, or by the sum of all pairs in relative mode.
void THpgl::MoveWithoutDrawing() {
  TPair pair, target{0.0, 0.0};
  bool moved = false;
  while (NextPair(pair)) {
    moved = true;
    if (relative_) {
      target.x += pair.x;
      target.y += pair.y;
    } else {
      target = pair;
    }
  }
  if (!moved) return;
  if (relative_) {
    x_ += target.x;
    y_ += target.y;
  } else {
    x_ = target.x;
    y_ = target.y;
  }
}

void THpgl::Draw() {
  TPair pair;
  while (NextPair(pair)) {
    if (relative_) {
      DrawTo(x_ + pair.x, y_ + pair.y);
    } else {
      DrawTo(pair.x, pair.y);
    }
  }
}

// The pairs are relative pen-down moves unless flagged otherwise; the pen
// is left as the last move left it.
void THpgl::PolylineEncoded() {
  TEncodedPolyline data(reader_.RawParameters());
  TEncodedMove move;
  while (data.Next(move)) {
    const double x = move.absolute ? move.x : x_ + move.x;
    const double y = move.absolute ? move.y : y_ + move.y;
    if (move.penUp) {
      EndStroke();
      x_ = x;
      y_ = y;
    } else {
      penDown_ = true;
      DrawTo(x, y);
    }
  }
}

// PM 0 (or PM alone) starts a new polygon, PM 1 closes the sub-polygon,
// PM 2 closes the polygon and leaves polygon mode.
void THpgl::PolygonMode() {
  double mode = 0.0;
  ReadNumbers(&mode, 1);
  if (mode == 0.0) {
    EndStroke();
    polygon_.clear();
    polygonPoints_ = 0;
    polygonMode_ = true;
  } else if (mode == 1.0 && polygonMode_) {
    EndStroke();
  } else if (mode == 2.0 && polygonMode_) {
    EndStroke();
    polygonMode_ = false;
  }
}

// Every sub-polygon of two points or more, closed; the buffer is kept.
void THpgl::EdgePolygon() {
  if (polygonMode_) return;
  CloseStroke();
  for (const std::vector<TVect>& outline : polygon_) {
    if (outline.size() < 2) continue;
    const TVect& first = outline.front();
    const bool closed = outline.back().x == first.x && outline.back().y == first.y;
    points_.Add(first.x, first.y, FARROW3_ATTR_FIRST);
    for (std::size_t i = 1; i < outline.size(); ++i) points_.Add(outline[i].x, outline[i].y, FARROW3_ATTR_INNER);
    if (!closed) points_.Add(first.x, first.y, FARROW3_ATTR_INNER);
    points_[points_.Count() - 1].attribute = FARROW3_ATTR_LAST;
  }
}

// CI radius[,chord angle]: a circle around the current position, starting
// at angle 0 (180 degrees for a negative radius).
void THpgl::Circle() {
  double numbers[2] = {0.0, kDefaultChordDegrees};
  if (ReadNumbers(numbers, 2) == 0 || numbers[0] == 0.0) return;
  const THpglPoint centre{x_, y_};
  const THpglPoint start{x_ + numbers[0], y_};
  std::vector<THpglPoint> outline = ArcPoints(centre, start, 360.0, numbers[1]);
  if (outline.empty()) return;
  outline.pop_back();  // the full turn ends where it began, and the outline closes itself
  outline.insert(outline.begin(), start);
  DrawOutline(outline);
}

// AA x,y,sweep[,chord angle] around the centre (x, y); AR with the centre
// relative to the current position. Drawn with the pen as it is, ending at
// the arc's end.
void THpgl::Arc(bool relativeCentre) {
  double numbers[4] = {0.0, 0.0, 0.0, kDefaultChordDegrees};
  if (ReadNumbers(numbers, 4) < 3) return;
  const THpglPoint centre =
      relativeCentre ? THpglPoint{x_ + numbers[0], y_ + numbers[1]} : THpglPoint{numbers[0], numbers[1]};
  const std::vector<THpglPoint> points = ArcPoints(centre, {x_, y_}, numbers[2], numbers[3]);
  if (points.empty()) return;
  if (!penDown_) {
    x_ = points.back().x;
    y_ = points.back().y;
    return;
  }
  for (const THpglPoint& p : points) DrawTo(p.x, p.y);
}

// EA/RA x,y: the rectangle between the current position and the corner
// (x, y); ER/RR with the corner relative to the current position.
void THpgl::Rectangle(bool relativeCorner) {
  double corner[2] = {0.0, 0.0};
  if (ReadNumbers(corner, 2) < 2) return;
  const double x = relativeCorner ? x_ + corner[0] : corner[0];
  const double y = relativeCorner ? y_ + corner[1] : corner[1];
  DrawOutline({{x_, y_}, {x, y_}, {x, y}, {x_, y}});
}

void THpgl::DrawTo(double x, double y) {
  if (strokePoints_ == 0) Emit(FARROW3_ATTR_FIRST);
  x_ = x;
  y_ = y;
  Emit(FARROW3_ATTR_INNER);
}

void THpgl::DrawOutline(const std::vector<THpglPoint>& corners) {
  const bool wasDown = penDown_;
  const THpglPoint at{x_, y_};
  CloseStroke();
  x_ = corners.front().x;
  y_ = corners.front().y;
  Emit(FARROW3_ATTR_FIRST);
  for (std::size_t i = 1; i < corners.size(); ++i) DrawTo(corners[i].x, corners[i].y);
  DrawTo(corners.front().x, corners.front().y);
  CloseStroke();
  x_ = at.x;
  y_ = at.y;
  penDown_ = wasDown;
}

void THpgl::CloseStroke() {
  if (!polygonMode_ && strokePoints_ > 0) points_[points_.Count() - 1].attribute = FARROW3_ATTR_LAST;
  strokePoints_ = 0;
}

void THpgl::EndStroke() {
  CloseStroke();
  penDown_ = false;
}

void THpgl::Emit(int16_t attribute) {
  double x = x_, y = y_;
  if (scaling_ == TScaling::UserWindow) {
    x = ToPlotterUnits(x_, user_.x1, user_.x2, p1p2_.x1, p1p2_.x2);
    y = ToPlotterUnits(y_, user_.y1, user_.y2, p1p2_.y1, p1p2_.y2);
  }
  const TVect point{x * kMillimetresPerPlotterUnit, y * kMillimetresPerPlotterUnit, attribute};
  ++strokePoints_;
  if (!polygonMode_) {
    points_.Add(point);
    return;
  }
  if (++polygonPoints_ > TVectMg::kMaxPoints) RaiseStatus(FARROW3_STATUS_TOO_MANY_POINTS);
  if (attribute == FARROW3_ATTR_FIRST || polygon_.empty()) polygon_.emplace_back();
  polygon_.back().push_back(point);
}

double THpgl::ToPlotterUnits(double user, double userLow, double userHigh, double plotterLow,
                             double plotterHigh) {
  const double userSpan = userHigh - userLow;
  if (userSpan == 0.0) RaiseStatus(FARROW3_STATUS_HPGL_ERROR);
  return (user - userLow) / userSpan * (plotterHigh - plotterLow) + plotterLow;
}

}  // namespace farrow
