/*
 * Answers nearest-end queries with a k-d tree in flat arrays, where a node is a range of slots and
 * is stored at the range's middle. Build arranges the slots and computes the boxes once;
 * afterwards only presence and keys change. Remove and SetKey alter one end and let UpdatePath
 * repair the smallest keys above it. Nearest descends from the whole range, with TSearch carrying
 * the position, the best end so far and the test that prunes subtrees.
 */
#include "convlib/strokes/nearest_end_index.h"

#include <algorithm>

namespace farrow {
namespace {

constexpr int32_t kLowestDifference = -32768;
constexpr int32_t kHighestDifference = 32767;

// Building, updating and searching must all split a range alike, since the middle is a node's only
// address: [0, 5) is node 2, with children [0, 2) at node 1 and [3, 5) at node 4.
uint32_t Middle(uint32_t lo, uint32_t hi) { return lo + (hi - lo) / 2; }

int64_t Square(int64_t value) { return value * value; }

// Squared distance from (x, y) to the nearest point of the box.
int64_t BoxDistance(int32_t x, int32_t y, int32_t minX, int32_t maxX, int32_t minY, int32_t maxY) {
  // At most one of the two differences is positive, and neither is inside the box: x 5 against
  // 8..12 gives 3, x 10 gives 0.
  const int64_t dx = std::max<int64_t>({0, int64_t{minX} - x, int64_t{x} - maxX});
  const int64_t dy = std::max<int64_t>({0, int64_t{minY} - y, int64_t{y} - maxY});
  return Square(dx) + Square(dy);
}

}  // namespace

struct TNearestEndIndex::TSearch {
  int32_t x = 0;
  int32_t y = 0;
  int64_t bestDistance = kFar;
  uint32_t bestKey = UINT32_MAX;
  std::optional<TFound> found;

  // Whether a box could hold an end that beats the best so far.
  bool Promising(const TNode& node) const {
    if (node.minKey == UINT32_MAX) return false;  // no end left below
    // Distance counts such a difference as kFar, so a box wholly outside this window on one axis
    // has nothing to offer.
    if (node.maxX < int64_t{x} + kLowestDifference || node.minX > int64_t{x} + kHighestDifference)
      return false;
    if (node.maxY < int64_t{y} + kLowestDifference || node.minY > int64_t{y} + kHighestDifference)
      return false;
    const int64_t distance = BoxDistance(x, y, node.minX, node.maxX, node.minY, node.maxY);
    return distance < bestDistance || (distance == bestDistance && node.minKey < bestKey);
  }

  void Offer(uint32_t end, int64_t distance, uint32_t key) {
    // Against the starting values, an end at exactly kFar would win the tie test below through its
    // key, so it is turned away first.
    if (distance >= kFar) return;
    if (distance < bestDistance || (distance == bestDistance && key < bestKey)) {
      bestDistance = distance;
      bestKey = key;
      found = TFound{end, distance};
    }
  }
};

int64_t TNearestEndIndex::Distance(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  const int64_t dx = int64_t{toX} - fromX;
  const int64_t dy = int64_t{toY} - fromY;
  if (dx < kLowestDifference || dx > kHighestDifference || dy < kLowestDifference ||
      dy > kHighestDifference) {
    return kFar;
  }
  // The cap matters at the corner of the range: -32768 on both axes gives 2147483648, one above
  // kFar.
  return std::min(Square(dx) + Square(dy), kFar);
}

TNearestEndIndex::TNearestEndIndex(const std::vector<TEnd>& ends)
    : ends_(ends),
      slotEnd_(ends.size()),
      endSlot_(ends.size()),
      present_(ends.size(), 1),
      nodes_(ends.size()) {
  for (uint32_t i = 0; i < slotEnd_.size(); ++i) slotEnd_[i] = i;
  Build(0, static_cast<uint32_t>(slotEnd_.size()), 0);
  // Build shuffles slotEnd_, so the inverse table can be filled only after it.
  for (uint32_t slot = 0; slot < slotEnd_.size(); ++slot) endSlot_[slotEnd_[slot]] = slot;
}

void TNearestEndIndex::Build(uint32_t lo, uint32_t hi, int axis) {
  if (lo >= hi) return;
  const uint32_t mid = Middle(lo, hi);
  // Puts the median of this axis at mid without sorting the rest. Equal coordinates may fall on
  // either side, which does no harm because the search prunes by boxes, not by the split value.
  std::nth_element(
      slotEnd_.begin() + lo, slotEnd_.begin() + mid, slotEnd_.begin() + hi,
      [&](uint32_t a, uint32_t b) { return axis == 0 ? ends_[a].x < ends_[b].x : ends_[a].y < ends_[b].y; });
  // Both children must be finished first, as their boxes and smallest keys are read below.
  Build(lo, mid, 1 - axis);
  Build(mid + 1, hi, 1 - axis);
  TNode& node = nodes_[mid];
  const TEnd& own = ends_[slotEnd_[mid]];
  node.minX = node.maxX = own.x;
  node.minY = node.maxY = own.y;
  for (const auto& [childLo, childHi] : {std::pair{lo, mid}, std::pair{mid + 1, hi}}) {
    if (childLo >= childHi) continue;
    const TNode& child = nodes_[Middle(childLo, childHi)];
    node.minX = std::min(node.minX, child.minX);
    node.maxX = std::max(node.maxX, child.maxX);
    node.minY = std::min(node.minY, child.minY);
    node.maxY = std::max(node.maxY, child.maxY);
  }
  Refresh(lo, hi);
}

// The smallest key of a node, from its own end and its children.
uint32_t TNearestEndIndex::SmallestKey(uint32_t lo, uint32_t hi) const {
  const uint32_t mid = Middle(lo, hi);
  uint32_t minKey = OwnKey(mid);
  if (lo < mid) minKey = std::min(minKey, nodes_[Middle(lo, mid)].minKey);
  if (mid + 1 < hi) minKey = std::min(minKey, nodes_[Middle(mid + 1, hi)].minKey);
  return minKey;
}

// Recomputes the smallest key of one node.
void TNearestEndIndex::Refresh(uint32_t lo, uint32_t hi) {
  const uint32_t mid = Middle(lo, hi);
  nodes_[mid].minKey = SmallestKey(lo, hi);
}

uint32_t TNearestEndIndex::OwnKey(uint32_t slot) const {
  const uint32_t end = slotEnd_[slot];
  // UINT32_MAX means "no key", so the keys of ends in use must stay below it.
  return present_[end] ? ends_[end].key : UINT32_MAX;
}

// After the key of the end in `slot` changed (a removed end has none):
// the smallest keys are recomputed from the bottom up until one comes out
// unchanged, as the nodes above it cannot change then either.
void TNearestEndIndex::UpdatePath(uint32_t slot) {
  uint32_t pathLo[64], pathHi[64];  // 64 levels hold any tree of 32-bit slots
  int depth = 0;
  uint32_t lo = 0, hi = static_cast<uint32_t>(slotEnd_.size());
  while (lo < hi) {
    pathLo[depth] = lo;
    pathHi[depth++] = hi;
    const uint32_t mid = Middle(lo, hi);
    // The slot's own node is already recorded, so the repair starts there; its children do not
    // depend on this key.
    if (slot == mid) break;
    if (slot < mid) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  while (depth > 0) {
    --depth;
    const uint32_t nodeLo = pathLo[depth], nodeHi = pathHi[depth];
    TNode& node = nodes_[Middle(nodeLo, nodeHi)];
    const uint32_t minKey = SmallestKey(nodeLo, nodeHi);
    if (minKey == node.minKey) return;
    node.minKey = minKey;
  }
}

void TNearestEndIndex::Remove(uint32_t end) {
  // Removing an end twice has no further effect.
  if (!present_[end]) return;
  present_[end] = 0;
  UpdatePath(endSlot_[end]);
}

void TNearestEndIndex::SetKey(uint32_t end, uint32_t key) {
  // A removed end may still get a key: OwnKey ignores it, and the update stops at the first node.
  ends_[end].key = key;
  UpdatePath(endSlot_[end]);
}

std::optional<TNearestEndIndex::TFound> TNearestEndIndex::Nearest(int32_t x, int32_t y) const {
  TSearch search;
  search.x = x;
  search.y = y;
  Search(0, static_cast<uint32_t>(slotEnd_.size()), search);
  return search.found;
}

void TNearestEndIndex::Search(uint32_t lo, uint32_t hi, TSearch& search) const {
  if (lo >= hi) return;
  const uint32_t mid = Middle(lo, hi);
  if (!search.Promising(nodes_[mid])) return;
  const uint32_t own = slotEnd_[mid];
  // The node was entered for its whole subtree, so its own end may already be removed.
  if (present_[own])
    search.Offer(own, Distance(search.x, search.y, ends_[own].x, ends_[own].y), ends_[own].key);
  // The nearer child first: its ends tighten the bound for the other.
  std::pair<uint32_t, uint32_t> first{lo, mid}, second{mid + 1, hi};
  auto distanceTo = [&](const std::pair<uint32_t, uint32_t>& range) {
    // An empty range sorts last, and its Search returns at once.
    if (range.first >= range.second) return INT64_MAX;
    const TNode& child = nodes_[Middle(range.first, range.second)];
    return BoxDistance(search.x, search.y, child.minX, child.maxX, child.minY, child.maxY);
  };
  if (distanceTo(second) < distanceTo(first)) std::swap(first, second);
  Search(first.first, first.second, search);
  // This call tests its node again, now against the best that the first child left, and often ends
  // there.
  Search(second.first, second.second, search);
}

}  // namespace farrow
