/*
 * Finds the next stroke that can join a chain's end by combining two structures over the strokes.
 * The constructor files both ends of each stroke under their coordinates and, for the directional
 * orders, builds a tree of reaches. Find takes the lowest end number at the chain's place and
 * accepts it only before the stroke that FirstBeyond returns. The list is held by reference and
 * must stay alive and unchanged, because Remove reads the points again to find their sets.
 */
#include "convlib/strokes/join_index.h"

#include <algorithm>
#include <climits>

#include "convlib/strokes/stroke_attribute.h"

namespace farrow {
namespace {

constexpr int32_t kWritten = INT32_MAX;  // reach of a stroke that no longer counts

bool StopsEarly(OrderType order) { return order != OrderType::File && order != OrderType::Nearest; }

}  // namespace

// A stroke lies wholly beyond the chain's end when its reach is below the
// threshold of that end. Right to left: both end x below the end's x, so the
// reach is the larger end x; left to right: both above, so the reach is the
// negated smaller end x; the same with y for top to bottom and bottom to top.
int32_t TJoinIndex::Reach(const TStrokeRef& stroke) const {
  const TMcVect& a = list_.points[stroke.first];
  const TMcVect& b = list_.points[stroke.last];
  switch (order_) {
    case OrderType::RightToLeft: return std::max<int32_t>(a.x, b.x);
    // Negation turns "both above" into the same "below" test: ends at x 10 and 40 reach -10, a
    // chain end at x 5 has threshold -5, and -10 < -5 puts the stroke beyond.
    case OrderType::LeftToRight: return -std::min<int32_t>(a.x, b.x);
    case OrderType::TopToBottom: return std::max<int32_t>(a.y, b.y);
    case OrderType::BottomToTop: return -std::min<int32_t>(a.y, b.y);
    default: return kWritten;
  }
}

int32_t TJoinIndex::Threshold(const TMcVect& chainEnd) const {
  switch (order_) {
    case OrderType::RightToLeft: return chainEnd.x;
    case OrderType::LeftToRight: return -int32_t{chainEnd.x};
    case OrderType::TopToBottom: return chainEnd.y;
    case OrderType::BottomToTop: return -int32_t{chainEnd.y};
    default: return INT32_MIN;
  }
}

uint32_t TJoinIndex::PlaceKey(const TMcVect& point) {
  // The casts keep a negative y from spreading its sign bits into the x half: (1, -1) gives
  // 0x0001FFFF.
  return (uint32_t{static_cast<uint16_t>(point.x)} << 16) | static_cast<uint16_t>(point.y);
}

std::set<uint32_t>& TJoinIndex::SetOf(const TMcVect& point) {
  TBucket& bucket = buckets_[PlaceKey(point)];
  return HasFlags(point.attribute) ? bucket.flagged : bucket.plain;
}

TJoinIndex::TJoinIndex(const TStrokeList& list, OrderType order) : list_(list), order_(order) {
  const auto count = static_cast<uint32_t>(list.strokes.size());
  for (uint32_t i = 0; i < count; ++i) {
    // Numbering ends this way makes set order stroke order: stroke 3 owns 6 and 7. When both its
    // ends share a place, the first point is met first and the stroke is joined forwards.
    SetOf(list.points[list.strokes[i].first]).insert(i * 2);
    SetOf(list.points[list.strokes[i].last]).insert(i * 2 + 1);
  }
  if (!StopsEarly(order)) return;
  while (leaves_ < count) leaves_ *= 2;
  // The root is node 1 and stroke i sits at leaves_ + i. Five strokes give 8 leaves in 16 entries;
  // the three spare leaves keep kWritten and so are not found.
  reach_.assign(2 * std::size_t{leaves_}, kWritten);
  for (uint32_t i = 0; i < count; ++i) reach_[leaves_ + i] = Reach(list.strokes[i]);
  for (std::size_t node = leaves_ - 1; node >= 1; --node)
    reach_[node] = std::min(reach_[2 * node], reach_[2 * node + 1]);
}

void TJoinIndex::SetReach(uint32_t stroke, int32_t reach) {
  std::size_t node = leaves_ + stroke;
  reach_[node] = reach;
  for (node /= 2; node >= 1; node /= 2) reach_[node] = std::min(reach_[2 * node], reach_[2 * node + 1]);
}

void TJoinIndex::Remove(uint32_t stroke) {
  const TStrokeRef& ref = list_.strokes[stroke];
  SetOf(list_.points[ref.first]).erase(stroke * 2);
  SetOf(list_.points[ref.last]).erase(stroke * 2 + 1);
  if (StopsEarly(order_)) SetReach(stroke, kWritten);
}

uint32_t TJoinIndex::FirstBelow(std::size_t node, uint32_t nodeLo, uint32_t nodeHi, uint32_t from,
                                int32_t threshold) const {
  // The minimum also covers strokes before `from`, so a left half that passes this test may still
  // yield nothing; the right half is then tried.
  if (nodeHi <= from || reach_[node] >= threshold) return UINT32_MAX;
  if (nodeHi - nodeLo == 1) return nodeLo;
  const uint32_t mid = nodeLo + (nodeHi - nodeLo) / 2;
  const uint32_t left = FirstBelow(2 * node, nodeLo, mid, from, threshold);
  return left != UINT32_MAX ? left : FirstBelow(2 * node + 1, mid, nodeHi, from, threshold);
}

uint32_t TJoinIndex::FirstBeyond(uint32_t from, int32_t threshold) const {
  // UINT32_MAX lies after every place, so Find's comparison rejects nothing here.
  if (!StopsEarly(order_)) return UINT32_MAX;
  return FirstBelow(1, 0, leaves_, from, threshold);
}

std::optional<TJoinIndex::TMatch> TJoinIndex::Find(const TMcVect& chainEnd, uint32_t from) const {
  const auto bucket = buckets_.find(PlaceKey(chainEnd));
  if (bucket == buckets_.end()) return std::nullopt;
  uint32_t best = UINT32_MAX;
  auto consider = [&](const std::set<uint32_t>& ends) {
    const auto it = ends.lower_bound(from * 2);
    if (it != ends.end()) best = std::min(best, *it);
  };
  consider(bucket->second.plain);
  if (!HasFlags(chainEnd.attribute)) consider(bucket->second.flagged);
  // The first test is needed: with no end found, best / 2 would be 2147483647 and pass as a match
  // whenever FirstBeyond returns UINT32_MAX.
  if (best == UINT32_MAX || best / 2 >= FirstBeyond(from, Threshold(chainEnd))) return std::nullopt;
  return TMatch{best / 2, (best & 1) != 0};
}

}  // namespace farrow
