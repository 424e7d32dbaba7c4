/*
 * Answers nearest-site and rectangle queries over a fixed set of points of which a changing subset
 * are members. A binary tree splits the sites by count along the wider axis; each node stores the
 * box of its sites, its member count and its lowest member number. Inserting and erasing change
 * only the counts along one path to the root, while the boxes and the tree's shape stay as built.
 * Queries use boxes and counts to pass over whole subtrees, and equal distances are settled by the
 * lower site number.
 */
#include "editor/geometry/optimiser/end_index.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quillet {
namespace {

// A node with more sites than this is split, so 20 sites become 10 and 10, then four leaves of 5.
constexpr uint32_t kBucketSize = 8;

// The nearer box first; between equally near boxes the one with the lower
// member number, whose answer then lets the other be skipped.
bool VisitFirst(int32_t lowestA, SquaredDistance gapA, int32_t lowestB, SquaredDistance gapB) {
  if (gapA != gapB) return gapA < gapB;
  // A child without members has no number to compare and is not preferred in a tie.
  if (lowestA == EndIndex::kNone) return false;
  return lowestB == EndIndex::kNone || lowestA < lowestB;
}

}  // namespace

EndIndex::EndIndex(const std::vector<EndSite>& sites, const std::vector<bool>& members)
    : sites_(sites), order_(sites.size()), leafOf_(sites.size(), -1) {
  // Membership must be set before build, which counts members through refresh.
  setMembers(members);
  for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int32_t>(i);
  nodes_.reserve(2 * (sites.size() / kBucketSize + 1));
  if (!sites_.empty()) build(0, static_cast<uint32_t>(order_.size()), -1);
}

void EndIndex::setMembers(const std::vector<bool>& members) {
  // An empty list makes every site a member. Any other list is fitted to the number of sites:
  // {true} for three sites becomes {true, false, false}.
  member_ = members.empty() ? std::vector<bool>(sites_.size(), true) : members;
  member_.resize(sites_.size(), false);
}

// Children come after their parent in nodes_, so a backward sweep recounts
// every child before its parent.
void EndIndex::assignMembers(const std::vector<bool>& members) {
  setMembers(members);
  for (std::size_t id = nodes_.size(); id-- > 0;) refresh(static_cast<int32_t>(id));
}

int32_t EndIndex::build(uint32_t begin, uint32_t end, int32_t parent) {
  const int32_t id = static_cast<int32_t>(nodes_.size());
  // The slot is claimed before the recursion, so the root gets number 0 and each parent a lower
  // number than its children; assignMembers relies on that order.
  nodes_.push_back(Node{});
  // The node is filled in a local copy because the recursive calls append to nodes_ and may move
  // its storage: 18 sites reserve 6 nodes but need 7.
  Node node{};
  node.begin = begin;
  node.end = end;
  node.parent = parent;
  node.left = node.right = -1;
  node.minX = node.maxX = sites_[static_cast<std::size_t>(order_[begin])].x;
  node.minY = node.maxY = sites_[static_cast<std::size_t>(order_[begin])].y;
  // The box covers all sites, members or not, so it stays a valid bound whatever is inserted or
  // erased later.
  for (uint32_t i = begin; i < end; ++i) {
    const EndSite& site = sites_[static_cast<std::size_t>(order_[i])];
    node.minX = std::min(node.minX, site.x);
    node.maxX = std::max(node.maxX, site.x);
    node.minY = std::min(node.minY, site.y);
    node.maxY = std::max(node.maxY, site.y);
  }
  if (end - begin > kBucketSize) {
    // The widths are taken in 64 bits, since the difference of two int32_t values may not fit in
    // 32.
    const bool splitX = int64_t{node.maxX} - node.minX >= int64_t{node.maxY} - node.minY;
    const uint32_t middle = begin + (end - begin) / 2;
    auto first = order_.begin() + begin;
    // Only the halves matter, not a full sort. Splitting by count keeps the tree balanced even
    // when many sites share a coordinate, and such equal sites may end up on both sides.
    std::nth_element(first, order_.begin() + middle, order_.begin() + end, [&](int32_t a, int32_t b) {
      const EndSite& sa = sites_[static_cast<std::size_t>(a)];
      const EndSite& sb = sites_[static_cast<std::size_t>(b)];
      return splitX ? sa.x < sb.x : sa.y < sb.y;
    });
    node.left = build(begin, middle, id);
    node.right = build(middle, end, id);
  } else {
    for (uint32_t i = begin; i < end; ++i) leafOf_[static_cast<std::size_t>(order_[i])] = id;
  }
  nodes_[static_cast<std::size_t>(id)] = node;
  // Both children are complete by now, so their counts can be added up.
  refresh(id);
  return id;
}

// Recounts one node from its sites (a leaf) or its children.
void EndIndex::refresh(int32_t id) {
  Node& node = nodes_[static_cast<std::size_t>(id)];
  node.members = 0;
  node.lowestMember = kNone;
  const auto take = [&node](uint32_t members, int32_t lowest) {
    node.members += members;
    if (lowest != kNone && (node.lowestMember == kNone || lowest < node.lowestMember))
      node.lowestMember = lowest;
  };
  if (node.left < 0) {
    for (uint32_t i = node.begin; i < node.end; ++i) {
      const int32_t site = order_[i];
      if (member_[static_cast<std::size_t>(site)]) take(1, site);
    }
    return;
  }
  const Node& left = nodes_[static_cast<std::size_t>(node.left)];
  const Node& right = nodes_[static_cast<std::size_t>(node.right)];
  take(left.members, left.lowestMember);
  take(right.members, right.lowestMember);
}

void EndIndex::refreshUpwards(int32_t id) {
  // The root's parent is −1, which ends the climb. Going from leaf to root lets each node read
  // child counts that are already up to date.
  for (; id >= 0; id = nodes_[static_cast<std::size_t>(id)].parent) refresh(id);
}

void EndIndex::insert(int32_t site) {
  if (contains(site)) return;
  member_[static_cast<std::size_t>(site)] = true;
  refreshUpwards(leafOf_[static_cast<std::size_t>(site)]);
}

void EndIndex::erase(int32_t site) {
  if (!contains(site)) return;
  member_[static_cast<std::size_t>(site)] = false;
  // A recount is needed rather than a decrement, because erasing the lowest member means finding
  // the next lowest.
  refreshUpwards(leafOf_[static_cast<std::size_t>(site)]);
}

SquaredDistance EndIndex::boxDistance(const Node& node, int32_t x, int32_t y) const {
  // The gap is 0 on an axis where the point lies within the box. For a box with x 10..20 and y
  // 0..5, the point (25, 9) has gaps of 5 and 4.
  const uint64_t dx = x < node.minX ? AxisGap(node.minX, x) : (x > node.maxX ? AxisGap(x, node.maxX) : 0);
  const uint64_t dy = y < node.minY ? AxisGap(node.minY, y) : (y > node.maxY ? AxisGap(y, node.maxY) : 0);
  return SquaredSum(dx, dy);
}

// No site of the node can be nearer than its box; at the same distance only
// a lower number would win.
bool EndIndex::mayImprove(const Node& node, SquaredDistance boxGap, const Best& best) const {
  if (node.members == 0) return false;
  if (best.site == kNone) return true;
  // With site 7 as the best so far, a box at exactly that distance is still entered if its lowest
  // member is 3, but not if it is 9. This makes the answer independent of the order of visits.
  return boxGap < best.distance || (boxGap == best.distance && node.lowestMember < best.site);
}

void EndIndex::search(int32_t id, int32_t x, int32_t y, Best& best) const {
  const Node& node = nodes_[static_cast<std::size_t>(id)];
  if (node.left < 0) {
    for (uint32_t i = node.begin; i < node.end; ++i) {
      const int32_t site = order_[i];
      if (!member_[static_cast<std::size_t>(site)]) continue;
      const EndSite& at = sites_[static_cast<std::size_t>(site)];
      const SquaredDistance distance = SquaredDistanceBetween(at.x, at.y, x, y);
      if (best.site == kNone || distance < best.distance || (distance == best.distance && site < best.site)) {
        best = Best{distance, site};
      }
    }
    return;
  }
  int32_t near = node.left;
  int32_t far = node.right;
  SquaredDistance nearGap = boxDistance(nodes_[static_cast<std::size_t>(near)], x, y);
  SquaredDistance farGap = boxDistance(nodes_[static_cast<std::size_t>(far)], x, y);
  // The far child is passed first, so the two swap only when it is strictly preferable.
  if (VisitFirst(nodes_[static_cast<std::size_t>(far)].lowestMember, farGap,
                 nodes_[static_cast<std::size_t>(near)].lowestMember, nearGap)) {
    std::swap(near, far);
    std::swap(nearGap, farGap);
  }
  if (mayImprove(nodes_[static_cast<std::size_t>(near)], nearGap, best)) search(near, x, y, best);
  // Tested only now, because the search of the near child may have lowered `best` enough to rule
  // this one out.
  if (mayImprove(nodes_[static_cast<std::size_t>(far)], farGap, best)) search(far, x, y, best);
}

int32_t EndIndex::nearest(int32_t x, int32_t y) const {
  if (nodes_.empty() || nodes_.front().members == 0) return kNone;
  // The distance 0 is only a placeholder: it is not compared while the site is kNone.
  Best best{0, kNone};
  search(0, x, y, best);
  return best.site;
}

void EndIndex::collectInside(int64_t minX, int64_t minY, int64_t maxX, int64_t maxY,
                             std::vector<int32_t>& found) const {
  if (nodes_.empty()) return;
  // Depth-first with both children pushed: never more entries than the
  // tree's depth plus one (about 15 for a full buffer's ends).
  std::array<int32_t, 64> stack;
  std::size_t size = 0;
  stack[size++] = 0;
  while (size > 0) {
    const Node& node = nodes_[static_cast<std::size_t>(stack[--size])];
    // Boxes that merely touch the rectangle are kept, since its bounds are inclusive.
    if (node.members == 0 || node.maxX < minX || node.minX > maxX || node.maxY < minY || node.minY > maxY)
      continue;
    if (node.left >= 0) {
      stack[size++] = node.left;
      stack[size++] = node.right;
      continue;
    }
    for (uint32_t i = node.begin; i < node.end; ++i) {
      const int32_t site = order_[i];
      const EndSite& at = sites_[static_cast<std::size_t>(site)];
      if (member_[static_cast<std::size_t>(site)] && at.x >= minX && at.x <= maxX && at.y >= minY &&
          at.y <= maxY) {
        // Matches are appended in tree order, not by number, and what `found` already holds stays.
        found.push_back(site);
      }
    }
  }
}

}  // namespace quillet
