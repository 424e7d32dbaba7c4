#include "convlib/hpgl/hpgl_interpreter.h"

#include <optional>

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
      x_ += pair.x;
      y_ += pair.y;
    } else {
      x_ = pair.x;
      y_ = pair.y;
    }
    Emit(FARROW3_ATTR_INNER);
  }
}

void THpgl::EndStroke() {
  if (penDown_ && strokePoints_ > 0) points_[points_.Count() - 1].attribute = FARROW3_ATTR_LAST;
  penDown_ = false;
  strokePoints_ = 0;
}

void THpgl::Emit(int16_t attribute) {
  double x = x_, y = y_;
  if (scaling_ == TScaling::UserWindow) {
    x = ToPlotterUnits(x_, user_.x1, user_.x2, p1p2_.x1, p1p2_.x2);
    y = ToPlotterUnits(y_, user_.y1, user_.y2, p1p2_.y1, p1p2_.y2);
  }
  points_.Add(x * kMillimetresPerPlotterUnit, y * kMillimetresPerPlotterUnit, attribute);
  ++strokePoints_;
}

double THpgl::ToPlotterUnits(double user, double userLow, double userHigh, double plotterLow,
                             double plotterHigh) {
  const double userSpan = userHigh - userLow;
  if (userSpan == 0.0) RaiseStatus(FARROW3_STATUS_HPGL_ERROR);
  return (user - userLow) / userSpan * (plotterHigh - plotterLow) + plotterLow;
}

}  // namespace farrow
