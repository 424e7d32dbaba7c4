#pragma once
// The bold generator's choice of the next stroke end. An end that carries
// the end property 1 or 2 (a junction of the bold outline) may only be taken
// once it touches what is already written, so that the marker continues
// along a line it has just drawn; an end at a place other ends share waits
// too. In order of preference:
//
//   1. eligible ends: those of a closed stroke whose ends are not both
//      marked; otherwise an end q (other end p) at a place no other end in
//      the buffer shares, where q and p each either carry neither property 1
//      nor 2 or touch the output;
//   2. ends next to a curve point (interior, attribute 1) at an unshared place;
//   3. ends at an unshared place;
//   4. any end.
//
// Each class is held in its own index, and the membership changes only when
// a stroke is taken: its ends leave, an end whose place was shared may become
// the only one there, and a marked end may now touch the new output. These
// changes are applied as they happen instead of re-examining every end at
// every step, so a step costs a few index queries, plus the touch tests of
// the new output against the still-waiting marked ends around it.
#include <cstdint>
#include <span>
#include <vector>

#include "editor/geometry/optimiser/end_index.h"
#include "editor/geometry/optimiser/stroke_reorder.h"

namespace quillet {

// Half-open reach of the touch test, in µm on each axis.
inline constexpr int32_t kTouchReach = 30;

// A point t touches the segment from a to b when the foot of the
// perpendicular from t, rounded half away from zero, lies within the
// segment's x and y ranges and closer than kTouchReach to t on both axes.
// A segment with t at one of its ends does not count, nor does a segment
// of length 0, which has no perpendicular.
bool SegmentTouches(const WorkPoint& a, const WorkPoint& b, const WorkPoint& t);

class BoldEndChoice {
 public:
  BoldEndChoice(const std::vector<WorkPoint>& points, const std::vector<StrokeSpan>& spans);

  // The end to continue with from (x, y), or EndIndex::kNone when no stroke is left.
  int32_t choose(int32_t x, int32_t y) const;

  // The stroke of `end` has been copied to the output as `written`.
  void taken(int32_t end, std::span<const WorkPoint> written);

 private:
  void readEnds(const std::vector<WorkPoint>& points, const std::vector<StrokeSpan>& spans);
  void groupByPlace();
  void fillIndexes(const std::vector<EndSite>& sites);
  bool needsTouch(int32_t end) const;
  bool unshared(int32_t end) const;
  bool mayLeave(int32_t end) const;
  bool eligible(int32_t end) const;
  void reconsider(int32_t end);
  void leaveBuffer(int32_t end);
  void placeReleased(int32_t end);
  void markTouched(int32_t end);
  void touchByPoint(const WorkPoint& point);
  void touchBySegment(const WorkPoint& a, const WorkPoint& b);

  std::vector<WorkPoint> ends_;       // the entry of each end
  std::vector<bool> closedOpen_;      // per stroke: closed, ends not both marked
  std::vector<bool> nextToCurve_;     // per end: its neighbour is a curve point
  std::vector<bool> inBuffer_;        // per end: its stroke is not taken yet
  std::vector<bool> touched_;         // per end: touches the output
  std::vector<int32_t> placeOf_;      // per end: the place (equal coordinates) it lies at
  std::vector<int32_t> endsAtPlace_;  // per place: ends still in the buffer there
  std::vector<int32_t> placeStart_;   // per place: where its ends begin in placeEnds_
  std::vector<int32_t> placeEnds_;    // ends grouped by place
  EndIndex eligible_;
  EndIndex nextToCurveUnshared_;
  EndIndex unshared_;
  EndIndex all_;
  EndIndex waiting_;            // marked ends not yet touching the output
  std::vector<int32_t> found_;  // scratch for the touch queries
};

}  // namespace quillet
