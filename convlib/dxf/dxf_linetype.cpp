#include "convlib/dxf/dxf_linetype.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "convlib/farrow3.h"
#include "convlib/strokes/stroke_attribute.h"

namespace farrow {
namespace {

constexpr int16_t kCurvePoint = FARROW3_ATTR_INNER | FARROW3_ATTR_CLOSED;

StrokePosition PositionOfPoint(const TVect& point) {
  return PositionOf(static_cast<uint8_t>(point.attribute));
}

int16_t WithStrokePosition(int16_t attribute, StrokePosition position) {
  return WithPosition(static_cast<uint8_t>(attribute), position);
}

double Distance(const TVect& a, const TVect& b) { return std::hypot(b.x - a.x, b.y - a.y); }

TVect Along(const TVect& from, const TVect& to, double fraction, int16_t attribute) {
  return {from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction, attribute};
}

enum class TPatternUse { Dash, Solid, Nothing };

// The elements in the order they are taken, cyclically, with the dash
// scale applied and dots made spot-sized.
class TElements {
 public:
  TElements(const TTableLType& linetype, double scale, double spot)
      : linetype_(linetype),
        scale_(scale),
        spot_(spot),
        count_(static_cast<uint64_t>(std::max(linetype.ElementCount(), 0))) {}

  TPatternUse Use() const {
    bool drawn = false, gap = false;
    auto look = [&](double length) {
      drawn = drawn || length > 0;
      gap = gap || length < 0;
      return std::isfinite(length);
    };
    const std::size_t given = std::min<std::size_t>(linetype_.GivenElements(), count_);
    for (std::size_t i = 0; i < given; ++i) {
      if (!look(Effective(linetype_.Element(i)))) return TPatternUse::Solid;
    }
    if (given < count_ && !look(Effective(0))) return TPatternUse::Solid;
    if (drawn) return TPatternUse::Dash;
    return gap ? TPatternUse::Nothing : TPatternUse::Solid;
  }

  void Restart() { next_ = 0; }

  // The next element of non-zero length (the pattern has one).
  double Next(TWorkBudget& budget) {
    for (;;) {
      budget.Spend(1);
      const uint64_t index = next_ % count_;
      ++next_;
      const double length = Effective(linetype_.Element(index));
      if (length != 0) return length;
      // Zero-length elements declared but not given: skip them all at once.
      if (index >= linetype_.GivenElements()) next_ += count_ - 1 - index;
    }
  }

 private:
  double Effective(double element) const {
    const double length = element * scale_;
    return length == 0 ? spot_ : length;
  }

  const TTableLType& linetype_;
  double scale_, spot_;
  uint64_t count_;
  uint64_t next_ = 0;
};

class TDasher {
 public:
  TDasher(const TVectMg& points, TElements& elements, TWorkBudget& budget, TVectMg& dashed)
      : in_(points), elements_(elements), budget_(budget), out_(dashed) {}

  void Run() {
    for (std::size_t i = 0; i + 1 < in_.Count(); ++i) DashSegment(i);
  }

 private:
  // A run of curve points: the point before them, them, and the point after.
  struct TRun {
    bool active = false;
    std::size_t first = 0, last = 0;
  };

  void DashSegment(std::size_t i) {
    TVect a = in_[i];
    const TVect& b = in_[i + 1];
    if (PositionOfPoint(a) == StrokePosition::Last) {
      remaining_ = 0;
      elements_.Restart();
      return;
    }
    StartRun(i);
    kind_ = IsFillLine(static_cast<uint8_t>(a.attribute)) && IsFillLine(static_cast<uint8_t>(b.attribute))
                ? kFillLineKind
                : 0;
    const double full = Distance(a, b);
    double length = full;
    for (;;) {
      if (remaining_ == 0) {
        remaining_ = elements_.Next(budget_);
        if (remaining_ < 0) CloseStroke();
      }
      if (remaining_ > 0) {
        if (length <= remaining_) {
          remaining_ -= length;
          if (!run_.active) {
            StartDashAt(a);
            Emit(b, b.attribute);
          } else if (i + 1 == run_.last) {
            EmitPiece(piece_, static_cast<double>(i + 1));
            piece_ = static_cast<double>(i + 1);
          }
          break;
        }
        // The dash ends inside the segment.
        const double end = static_cast<double>(i + 1) - (length - remaining_) / full;
        if (!run_.active) {
          StartDashAt(a);
          a = Along(a, b, remaining_ / length, FARROW3_ATTR_LAST);
          Emit(a, FARROW3_ATTR_LAST);
        } else {
          a = EmitPiece(piece_, end);
          piece_ = end;
        }
        a.attribute = FARROW3_ATTR_FIRST;
        length -= remaining_;
        remaining_ = 0;
      } else {
        if (-remaining_ >= length) {
          remaining_ += length;
          piece_ = static_cast<double>(i + 1);
          break;
        }
        // The gap ends inside the segment: the next dash starts there.
        a = Along(a, b, -remaining_ / length, FARROW3_ATTR_FIRST);
        length += remaining_;
        piece_ = static_cast<double>(i + 1) - length / full;
        remaining_ = 0;
      }
    }
    if (run_.active && i + 1 >= run_.last) run_.active = false;
  }

  // Curve runs start at a point that is not a curve point and hold at
  // least two curve points after it.
  void StartRun(std::size_t i) {
    if (run_.active || i + 3 >= in_.Count() || in_[i].attribute == kCurvePoint) return;
    std::size_t last = i + 1;
    while (last < in_.Count() && in_[last].attribute == kCurvePoint) ++last;
    if (last - i - 1 < 2) return;
    run_ = {true, i, std::min(last, in_.Count() - 1)};
    piece_ = static_cast<double>(i);
  }

  void StartDashAt(const TVect& a) {
    if (!open_) Emit(a, FARROW3_ATTR_FIRST);
  }

  void Emit(const TVect& point, int16_t attribute) {
    out_.Add(point.x, point.y, static_cast<int16_t>(attribute | kind_));
    open_ = PositionOf(static_cast<uint8_t>(attribute)) != StrokePosition::Last;
  }

  // A gap begins: the dash drawn so far ends at its last point.
  void CloseStroke() {
    if (!open_ || out_.Empty()) return;
    TVect& last = out_[out_.Count() - 1];
    last.attribute = static_cast<int16_t>((last.attribute & kKindMask) | FARROW3_ATTR_LAST);
    open_ = false;
  }

  // The run at parameter t (a point index, fractions between points):
  // cubic through the four run points around t.
  TVect RunPoint(double t) const {
    const std::size_t size = run_.last - run_.first + 1;
    const auto segment =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::floor(t)), run_.first, run_.last - 1);
    if (size < 4) {
      return Along(in_[segment], in_[segment + 1], t - static_cast<double>(segment), 0);
    }
    const std::size_t window =
        std::clamp<std::size_t>(segment == 0 ? 0 : segment - 1, run_.first, run_.last - 3);
    const double u = t - static_cast<double>(window);
    const double weights[4] = {-(u - 1) * (u - 2) * (u - 3) / 6, u * (u - 2) * (u - 3) / 2,
                               -u * (u - 1) * (u - 3) / 2, u * (u - 1) * (u - 2) / 6};
    TVect point{0, 0, 0};
    for (int k = 0; k < 4; ++k) {
      point.x += weights[k] * in_[window + k].x;
      point.y += weights[k] * in_[window + k].y;
    }
    return point;
  }

  // Whether the run's segment at t joins two points on the same place.
  bool DegenerateAt(double t) const {
    const auto segment =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::floor(t)), run_.first, run_.last - 1);
    return SamePlace(in_[segment], in_[segment + 1]);
  }

  // Emits the run from parameter `from` to `to`, resampled; returns its
  // last point. Samples on a segment without length are left out.
  TVect EmitPiece(double from, double to) {
    const double span = to - from;
    std::size_t count = static_cast<std::size_t>(std::ceil(span)) + 1;
    count = std::max<std::size_t>(count, span > 0.1 ? 4 : 2);
    budget_.Spend(count);
    samples_.clear();
    TVect last{};
    for (std::size_t j = 0; j < count; ++j) {
      const double t =
          j + 1 == count ? to : from + span * static_cast<double>(j) / static_cast<double>(count - 1);
      last = RunPoint(t);
      if (!DegenerateAt(t)) samples_.push_back(last);
    }
    if (samples_.size() == 1 && !open_) return last;  // a lone point is no dash
    const int16_t inner = count > 3 ? kCurvePoint : int16_t{FARROW3_ATTR_INNER};
    for (std::size_t j = 0; j < samples_.size(); ++j) {
      const bool first = j == 0 && (samples_.size() > 1 || !open_);
      const bool final = j + 1 == samples_.size();
      Emit(samples_[j], first ? FirstOfPiece(from) : final ? LastOfPiece(to) : inner);
    }
    return last;
  }

  int16_t FirstOfPiece(double from) const {
    if (open_) return in_[run_.first].attribute;  // the dash came along the segment before the run
    if (from == static_cast<double>(run_.first)) {
      return WithStrokePosition(in_[run_.first].attribute, StrokePosition::First);
    }
    return FARROW3_ATTR_FIRST;
  }

  int16_t LastOfPiece(double to) const {
    return to == static_cast<double>(run_.last) ? in_[run_.last].attribute : int16_t{FARROW3_ATTR_LAST};
  }

  const TVectMg& in_;
  TElements& elements_;
  TWorkBudget& budget_;
  TVectMg& out_;
  double remaining_ = 0;  // of the current element: positive a dash, negative a gap, 0 take the next
  TRun run_;
  double piece_ = 0;   // where the run's next piece starts
  bool open_ = false;  // the last point emitted continues a stroke
  int16_t kind_ = 0;
  std::vector<TVect> samples_;
};

}  // namespace

void DashPoints(const TVectMg& points, const TDashPattern& pattern, double spot, TWorkBudget& budget,
                TVectMg& dashed) {
  TElements elements(*pattern.linetype, pattern.scale, spot);
  switch (elements.Use()) {
    case TPatternUse::Solid:
      for (const TVect& point : points.Points()) dashed.Add(point);
      return;
    case TPatternUse::Nothing: return;
    case TPatternUse::Dash: break;
  }
  TDasher(points, elements, budget, dashed).Run();
}

}  // namespace farrow
