#pragma once
// Strokes as the ordering and joining steps see them: index ranges into one
// array of points, each with the direction it is to be written in.
#include <cstdint>
#include <vector>

#include "convlib/farrow3.h"

namespace farrow {

enum class OrderType : int32_t {
  File = FARROW3_ORDER_FILE,
  Nearest = FARROW3_ORDER_NEAREST,
  RightToLeft = FARROW3_ORDER_RIGHT_TO_LEFT,
  LeftToRight = FARROW3_ORDER_LEFT_TO_RIGHT,
  TopToBottom = FARROW3_ORDER_TOP_TO_BOTTOM,
  BottomToTop = FARROW3_ORDER_BOTTOM_TO_TOP,
};

// The caller's `orderType`; values outside 0..5 keep the file order.
OrderType OrderTypeFrom(int32_t raw);

struct TStrokeRef {
  uint32_t first = 0;     // index of the first point
  uint32_t last = 0;      // index of the last point
  bool reversed = false;  // written from its last point to its first
  bool touching = false;  // nearest-neighbour order: starts where the previous stroke ended
};

struct TStrokeList {
  std::vector<TMcVect> points;
  std::vector<TStrokeRef> strokes;

  // The end a stroke is written from, and the end it finishes at.
  const TMcVect& StartOf(const TStrokeRef& stroke) const {
    return points[stroke.reversed ? stroke.last : stroke.first];
  }
  const TMcVect& EndOf(const TStrokeRef& stroke) const {
    return points[stroke.reversed ? stroke.first : stroke.last];
  }
};

}  // namespace farrow
