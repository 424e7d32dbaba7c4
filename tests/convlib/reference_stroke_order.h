/*
 * Puts the strokes of a point list into output order and, on request, merges strokes that meet end
 * to end. The constructor splits the input into points_ and strokes_ and sends fill-line points
 * straight to out_. Run then rearranges strokes_, sets their directions and writes them behind the
 * fill-line points. Strokes are index ranges, so ordering moves no points, and reversal works on a
 * copy at output. Run appends to out_, so an object is good for one Run.
 */
#pragma once
// The ordering and joining of output strokes written the plain way: every
// nearest-neighbour step looks at every stroke not yet placed, every join
// look walks the strokes in order. Quadratic, and kept as the reference the
// library's indexed version must match point for point. Shares nothing with
// the library but the point record and the status it raises.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "convlib/farrow3.h"
#include "convlib/strokes/conv_status.h"

namespace farrow::testing {

struct RefStroke {
  std::size_t first, last;  // indices into the stroke points
  bool reversed = false;
  // Set by Nearest alone: the start lies on the end of the stroke placed before.
  bool touching = false;
};

inline int RefPosition(uint8_t attribute) { return (attribute >> 2) & 3; }
// Keeps bits 0-1 and 4-7: 0x05 moved to position 3 gives 0x01 | 0x0C = 0x0D.
inline uint8_t RefWithPosition(uint8_t attribute, int position) {
  return static_cast<uint8_t>((attribute & 0xF3) | (position << 2));
}
inline bool RefFlagged(uint8_t attribute) { return (attribute & 3) != 0; }
inline bool RefSame(const TMcVect& a, const TMcVect& b) { return a.x == b.x && a.y == b.y; }

// Squared distance of the nearest-neighbour order; a difference outside the
// 16-bit range, or a sum at or past INT_MAX, counts as INT_MAX.
inline int64_t RefDistance(const TMcVect& from, const TMcVect& to) {
  const int64_t dx = int64_t{to.x} - from.x, dy = int64_t{to.y} - from.y;
  if (dx < -32768 || dx > 32767 || dy < -32768 || dy > 32767) return INT_MAX;
  // Two differences of -32768 sum to 2^31, one past INT_MAX, hence the cap and the 64-bit
  // arithmetic.
  return std::min<int64_t>(dx * dx + dy * dy, INT_MAX);
}

class ReferenceOrder {
 public:
  ReferenceOrder(const std::vector<TMcVect>& input, int order, bool join) : order_(order), join_(join) {
    bool inside = false;
    std::size_t first = 0;
    for (const TMcVect& p : input) {
      // A fill-line point may stand between the points of a stroke without ending it.
      if ((p.attribute & 0xF0) == 0x10) {
        out_.push_back(p);
        continue;
      }
      const int position = RefPosition(p.attribute);
      if (position == 1) {
        if (inside) RaiseStatus(FARROW3_STATUS_BROKEN_STROKES);
        inside = true;
        first = points_.size();
      } else if (position == 3) {
        if (!inside) RaiseStatus(FARROW3_STATUS_BROKEN_STROKES);
        inside = false;
        // The closing point is pushed below, so the present size is its index.
        strokes_.push_back({first, points_.size()});
      } else if (!inside) {
        // Points of position 0 or 2 outside a stroke are dropped without a status; inside one they
        // are kept.
        continue;
      }
      points_.push_back(p);
    }
    if (inside) RaiseStatus(FARROW3_STATUS_BROKEN_STROKES);
  }

  std::vector<TMcVect> Run() {
    if (order_ == 1) {
      Nearest();
    } else if (order_ >= 2 && order_ <= 5) {
      Sort();
    }
    if (!join_) {
      for (const RefStroke& s : strokes_) Write(s, s.reversed);
    } else if (order_ == 1) {
      for (const RefStroke& s : strokes_) {
        const TMcVect& start = points_[s.reversed ? s.last : s.first];
        if (s.touching && !(RefFlagged(out_.back().attribute) && RefFlagged(start.attribute))) {
          Join(s, s.reversed);
        } else {
          Write(s, s.reversed);
        }
      }
    } else {
      Chains();
    }
    return out_;
  }

 private:
  void Nearest() {
    TMcVect at{0, 0, 0};
    // Selection in place: strokes before i are placed, and the swap puts the displaced stroke in
    // the chosen one's slot, which decides later ties.
    for (std::size_t i = 0; i < strokes_.size(); ++i) {
      std::size_t best = i;
      bool bestLast = false;
      int64_t bestDistance = INT64_MAX;
      for (std::size_t j = i; j < strokes_.size(); ++j) {
        const int64_t toFirst = RefDistance(at, points_[strokes_[j].first]);
        // Strict comparison keeps the earlier stroke on a tie, and the first point before the
        // last, so a closed stroke stays forwards.
        if (toFirst < bestDistance) best = j, bestLast = false, bestDistance = toFirst;
        if (bestDistance == 0) break;
        const int64_t toLast = RefDistance(at, points_[strokes_[j].last]);
        if (toLast < bestDistance) best = j, bestLast = true, bestDistance = toLast;
        if (bestDistance == 0) break;
      }
      std::swap(strokes_[i], strokes_[best]);
      strokes_[i].reversed = bestLast;
      // Without i > 0 a stroke starting at the origin would be joined to a fill-line point, or to
      // nothing in an empty out_.
      strokes_[i].touching = i > 0 && bestDistance == 0;
      at = points_[bestLast ? strokes_[i].first : strokes_[i].last];
    }
  }

  int32_t Key(const RefStroke& s) const {
    const bool alongX = order_ == 2 || order_ == 3;
    const bool largest = order_ == 2 || order_ == 4;
    int32_t key = alongX ? points_[s.first].x : points_[s.first].y;
    // Inner points count too: under order 2 a stroke with x 10, 80, 50 has key 80.
    for (std::size_t k = s.first; k <= s.last; ++k) {
      const int32_t value = alongX ? points_[k].x : points_[k].y;
      key = largest ? std::max(key, value) : std::min(key, value);
    }
    return key;
  }

  void Sort() {
    for (RefStroke& s : strokes_) {
      const TMcVect &f = points_[s.first], &l = points_[s.last];
      // Turns the stroke to start at the end the sort meets first: under order 2, x 10 to 50 is
      // written from 50. Equal ends keep their direction.
      s.reversed = order_ == 2 ? f.x < l.x : order_ == 3 ? l.x < f.x : order_ == 4 ? f.y < l.y : l.y < f.y;
    }
    const bool descending = order_ == 2 || order_ == 4;
    std::stable_sort(strokes_.begin(), strokes_.end(), [&](const RefStroke& a, const RefStroke& b) {
      return descending ? Key(a) > Key(b) : Key(a) < Key(b);
    });
  }

  // Looks at the two ends only, unlike Key. With order 2 and `end` at x 50, a stroke from 40 to 30
  // stops the search, even if an inner point reaches 60.
  bool WhollyBeyond(const RefStroke& s, const TMcVect& end) const {
    const TMcVect &f = points_[s.first], &l = points_[s.last];
    switch (order_) {
      case 2: return f.x < end.x && l.x < end.x;
      case 3: return f.x > end.x && l.x > end.x;
      case 4: return f.y < end.y && l.y < end.y;
      case 5: return f.y > end.y && l.y > end.y;
      default: return false;
    }
  }

  void Chains() {
    std::vector<bool> written(strokes_.size(), false);
    for (std::size_t s = 0; s < strokes_.size(); ++s) {
      if (written[s]) continue;
      Write(strokes_[s], strokes_[s].reversed);
      written[s] = true;
      std::size_t from = s + 1;
      for (;;) {
        // A copy, because Join changes the attribute of out_.back() and may reallocate out_.
        const TMcVect end = out_.back();
        bool joined = false;
        for (std::size_t j = from; j < strokes_.size() && !joined; ++j) {
          if (written[j]) continue;
          if (WhollyBeyond(strokes_[j], end)) break;
          const TMcVect &f = points_[strokes_[j].first], &l = points_[strokes_[j].last];
          // Two flagged ends are never merged; one flagged end is no obstacle. If both ends of the
          // stroke fit, forwards wins, whatever `reversed` says.
          const bool forwards = RefSame(f, end) && !(RefFlagged(end.attribute) && RefFlagged(f.attribute));
          const bool backwards = RefSame(l, end) && !(RefFlagged(end.attribute) && RefFlagged(l.attribute));
          if (!forwards && !backwards) continue;
          Join(strokes_[j], !forwards);
          written[j] = true;
          joined = true;
          if (order_ == 0) {
            // Unsorted strokes are searched again from the earliest unwritten one, as a stroke
            // passed over may touch the new end.
            from = 0;
            while (from < strokes_.size() && written[from]) ++from;
          } else {
            // Sorted strokes passed over are not tried again in this chain; the outer loop starts
            // chains of their own with them.
            from = j + 1;
          }
        }
        if (!joined) break;
      }
    }
  }

  void Append(const RefStroke& s, bool reversed, bool skipFirst) {
    std::vector<TMcVect> run(points_.begin() + s.first, points_.begin() + s.last + 1);
    if (reversed) {
      std::reverse(run.begin(), run.end());
      // Attributes travel with their points, so the old last point would otherwise open the stroke
      // with position 3.
      run.front().attribute = RefWithPosition(run.front().attribute, 1);
      run.back().attribute = RefWithPosition(run.back().attribute, 3);
    }
    out_.insert(out_.end(), run.begin() + (skipFirst ? 1 : 0), run.end());
  }
  void Write(const RefStroke& s, bool reversed) { Append(s, reversed, false); }
  void Join(const RefStroke& s, bool reversed) {
    // The shared point becomes a plain inner one (position 2, flags cleared) and its twin is
    // skipped: strokes of 3 and 4 points give 6.
    out_.back().attribute = 8;
    Append(s, reversed, true);
  }

  int order_;
  bool join_;
  std::vector<TMcVect> points_;
  std::vector<RefStroke> strokes_;
  std::vector<TMcVect> out_;  // fill-line points first
};

// Orders and joins `input` the plain way; raises the broken-stroke status.
inline std::vector<TMcVect> ReferenceOrderAndJoin(const std::vector<TMcVect>& input, int order, bool join) {
  return ReferenceOrder(input, order, join).Run();
}

}  // namespace farrow::testing
