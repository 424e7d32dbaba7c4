/*
 * Decides which stroke end the bold reordering takes next. The constructor derives facts about
 * each end and groups ends that share a place, then builds several spatial indexes with different
 * memberships over the same sites. For each step, choose asks these indexes in order of
 * preference, the stroke is copied to the output, and taken must follow with that end and the
 * written points. It removes both ends, releases their places and marks the waiting ends that the
 * new points or segments touch, which can make further ends eligible.
 */
#include "editor/geometry/optimiser/stroke_reorder_bold.h"

#include <algorithm>
#include <cstdlib>

#include "editor/model/units.h"

namespace quillet {
namespace {

bool Marked(const WorkPoint& end) { return end.attribute() != 0; }

bool WithinRange(int32_t value, int32_t a, int32_t b) {
  return value >= std::min(a, b) && value <= std::max(a, b);
}

// Widened to 64 bits before subtracting, because the difference of two int32 values can overflow.
bool WithinReach(int32_t a, int32_t b) { return std::llabs(int64_t{a} - b) < kTouchReach; }

}  // namespace

// Projects t onto the line through a and b and tests the rounded foot. For a = (0, 0), b = (100,
// 0), t = (40, 3), along is 300-free 4000 / 10000 = 0.4 and the foot is (40, 0), so the y gap of 3
// must be below kTouchReach. For t = (150, 0) the foot lies beyond b and the test fails.
bool SegmentTouches(const WorkPoint& a, const WorkPoint& b, const WorkPoint& t) {
  // Equal a and b would make the divisor zero. A segment that merely starts or ends on t does not
  // count as touching it.
  if (a.samePlace(t) || b.samePlace(t) || a.samePlace(b)) return false;
  const double vx = static_cast<double>(b.x) - a.x;
  const double vy = static_cast<double>(b.y) - a.y;
  const double along =
      ((static_cast<double>(t.x) - a.x) * vx + (static_cast<double>(t.y) - a.y) * vy) / (vx * vx + vy * vy);
  const int32_t footX = RoundHalfAwayFromZero(a.x + along * vx);
  const int32_t footY = RoundHalfAwayFromZero(a.y + along * vy);
  return WithinReach(footX, t.x) && WithinReach(footY, t.y) && WithinRange(footX, a.x, b.x) &&
         WithinRange(footY, a.y, b.y);
}

BoldEndChoice::BoldEndChoice(const std::vector<WorkPoint>& points, const std::vector<StrokeSpan>& spans) {
  // The order matters: grouping sorts the ends read here, and filling the indexes needs the number
  // of ends at each place.
  readEnds(points, spans);
  groupByPlace();
  fillIndexes(EndSites(points, spans));
}

void BoldEndChoice::readEnds(const std::vector<WorkPoint>& points, const std::vector<StrokeSpan>& spans) {
  const std::size_t endCount = 2 * spans.size();
  for (std::size_t end = 0; end < endCount; ++end) {
    const int32_t e = static_cast<int32_t>(end);
    ends_.push_back(points[EntryOfEnd(spans, e)]);
    const StrokeSpan& span = spans[end / 2];
    // A well-formed stroke has at least two entries, so the neighbour exists. In a stroke of two
    // it is the other end, which is not interior and gives false.
    const WorkPoint& neighbour = points[IsLastEnd(e) ? span.last - 1 : span.first + 1];
    nextToCurve_.push_back(neighbour.isInterior() && neighbour.attribute() == kAttributeSpline);
  }
  for (const StrokeSpan& span : spans) {
    const WorkPoint& first = points[span.first];
    const WorkPoint& last = points[span.last];
    closedOpen_.push_back(first.samePlace(last) && !(Marked(first) && Marked(last)));
  }
  inBuffer_.assign(endCount, true);
  touched_.assign(endCount, false);
}

// Sorts the ends by coordinates and numbers each run of equal ones as a place.
void BoldEndChoice::groupByPlace() {
  const std::size_t endCount = ends_.size();
  placeEnds_.resize(endCount);
  for (std::size_t end = 0; end < endCount; ++end) placeEnds_[end] = static_cast<int32_t>(end);
  std::sort(placeEnds_.begin(), placeEnds_.end(), [this](int32_t a, int32_t b) {
    const WorkPoint& pa = ends_[static_cast<std::size_t>(a)];
    const WorkPoint& pb = ends_[static_cast<std::size_t>(b)];
    return pa.x != pb.x ? pa.x < pb.x : (pa.y != pb.y ? pa.y < pb.y : a < b);
  });
  placeOf_.resize(endCount);
  for (std::size_t i = 0; i < endCount; ++i) {
    const std::size_t end = static_cast<std::size_t>(placeEnds_[i]);
    if (i == 0 || !ends_[end].samePlace(ends_[static_cast<std::size_t>(placeEnds_[i - 1])])) {
      // Ends at (0,0), (5,0), (5,0), (9,0) give starts 0, 1, 3 and counts 1, 2, 1; the closing
      // entry 4 added after the loop bounds the last place.
      placeStart_.push_back(static_cast<int32_t>(i));
      endsAtPlace_.push_back(0);
    }
    placeOf_[end] = static_cast<int32_t>(endsAtPlace_.size() - 1);
    ++endsAtPlace_.back();
  }
  placeStart_.push_back(static_cast<int32_t>(endCount));
}

void BoldEndChoice::fillIndexes(const std::vector<EndSite>& sites) {
  const std::size_t endCount = ends_.size();
  std::vector<bool> eligibleEnds(endCount), curveUnsharedEnds(endCount), unsharedEnds(endCount),
      waitingEnds(endCount);
  for (std::size_t end = 0; end < endCount; ++end) {
    const int32_t e = static_cast<int32_t>(end);
    unsharedEnds[end] = unshared(e);
    curveUnsharedEnds[end] = unsharedEnds[end] && nextToCurve_[end];
    waitingEnds[end] = needsTouch(e);
    eligibleEnds[end] = eligible(e);
  }
  // Must be built before sameTree is used, which copies it to reuse the tree.
  all_ = EndIndex(sites);
  const auto sameTree = [this](const std::vector<bool>& members) {
    EndIndex index = all_;
    index.assignMembers(members);
    return index;
  };
  eligible_ = sameTree(eligibleEnds);
  nextToCurveUnshared_ = sameTree(curveUnsharedEnds);
  unshared_ = sameTree(unsharedEnds);
  waiting_ = sameTree(waitingEnds);
}

int32_t BoldEndChoice::choose(int32_t x, int32_t y) const {
  // The last index holds every remaining end, so kNone means that all strokes have been taken.
  for (const EndIndex* index : {&eligible_, &nextToCurveUnshared_, &unshared_, &all_}) {
    const int32_t end = index->nearest(x, y);
    if (end != EndIndex::kNone) return end;
  }
  return EndIndex::kNone;
}

bool BoldEndChoice::needsTouch(int32_t end) const {
  const uint8_t attribute = ends_[static_cast<std::size_t>(end)].attribute();
  // Attribute 3 does not wait for a touch, although Marked counts it when closed strokes are
  // classified.
  return attribute == 1 || attribute == 2;
}

// Touching needs a segment or an interior point in the output, so a touched
// end implies that the output holds at least two points.
bool BoldEndChoice::mayLeave(int32_t end) const {
  return !needsTouch(end) || touched_[static_cast<std::size_t>(end)];
}

// No other end still in the buffer lies at the same place (the stroke's own
// other end included).
bool BoldEndChoice::unshared(int32_t end) const {
  return endsAtPlace_[static_cast<std::size_t>(placeOf_[static_cast<std::size_t>(end)])] == 1;
}

bool BoldEndChoice::eligible(int32_t end) const {
  // The ends of a closed stroke share a place and could not pass the unshared test while both
  // remain, so such a stroke qualifies here unless both ends are marked.
  if (closedOpen_[static_cast<std::size_t>(StrokeOfEnd(end))]) return true;
  return unshared(end) && mayLeave(end) && mayLeave(OtherEnd(end));
}

void BoldEndChoice::reconsider(int32_t end) {
  // Keeps an end that has already been taken from being inserted again.
  if (!inBuffer_[static_cast<std::size_t>(end)]) return;
  if (eligible(end)) {
    eligible_.insert(end);
  } else {
    eligible_.erase(end);
  }
}

void BoldEndChoice::leaveBuffer(int32_t end) {
  inBuffer_[static_cast<std::size_t>(end)] = false;
  for (EndIndex* index : {&eligible_, &nextToCurveUnshared_, &unshared_, &all_, &waiting_}) index->erase(end);
}

// One end fewer at the place of `end`; the last one left there is now unshared.
void BoldEndChoice::placeReleased(int32_t end) {
  const std::size_t place = static_cast<std::size_t>(placeOf_[static_cast<std::size_t>(end)]);
  // Only the step from two to one promotes an end: three becoming two still leaves a shared place,
  // and one becoming zero leaves nobody.
  if (--endsAtPlace_[place] != 1) return;
  for (int32_t i = placeStart_[place]; i < placeStart_[place + 1]; ++i) {
    const int32_t remaining = placeEnds_[static_cast<std::size_t>(i)];
    if (!inBuffer_[static_cast<std::size_t>(remaining)]) continue;
    unshared_.insert(remaining);
    if (nextToCurve_[static_cast<std::size_t>(remaining)]) nextToCurveUnshared_.insert(remaining);
    reconsider(remaining);
    return;
  }
}

void BoldEndChoice::markTouched(int32_t end) {
  touched_[static_cast<std::size_t>(end)] = true;
  waiting_.erase(end);
  reconsider(end);
  // Eligibility needs both ends of a stroke to be free to leave, so touching one can release the
  // other.
  reconsider(OtherEnd(end));
}

void BoldEndChoice::touchByPoint(const WorkPoint& point) {
  found_.clear();
  // A rectangle of zero size finds just the waiting ends exactly at the point.
  waiting_.collectInside(point.x, point.y, point.x, point.y, found_);
  for (const int32_t end : found_) markTouched(end);
}

// The foot lies within the segment's box and within kTouchReach - 1 of the
// end on each axis, so only waiting ends in the widened box can touch.
void BoldEndChoice::touchBySegment(const WorkPoint& a, const WorkPoint& b) {
  constexpr int64_t kWiden = kTouchReach - 1;
  found_.clear();
  waiting_.collectInside(int64_t{std::min(a.x, b.x)} - kWiden, int64_t{std::min(a.y, b.y)} - kWiden,
                         int64_t{std::max(a.x, b.x)} + kWiden, int64_t{std::max(a.y, b.y)} + kWiden, found_);
  // Hits are collected before any is marked, because markTouched erases from the index that was
  // searched.
  for (const int32_t end : found_) {
    if (SegmentTouches(a, b, ends_[static_cast<std::size_t>(end)])) markTouched(end);
  }
}

void BoldEndChoice::taken(int32_t end, std::span<const WorkPoint> written) {
  const int32_t other = OtherEnd(end);
  leaveBuffer(end);
  // Both ends leave before either place is released, so a closed stroke's own other end is not
  // promoted, and the stroke cannot touch itself below.
  leaveBuffer(other);
  placeReleased(end);
  placeReleased(other);
  for (std::size_t i = 0; i < written.size(); ++i) {
    // Three written points give one point test, at the middle one, and two segment tests. The jump
    // between strokes is not tested.
    if (written[i].isInterior()) touchByPoint(written[i]);
    if (i + 1 < written.size()) touchBySegment(written[i], written[i + 1]);
  }
}

}  // namespace quillet
