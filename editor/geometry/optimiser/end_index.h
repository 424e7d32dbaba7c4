#pragma once
// A spatial index over a fixed set of sites (the stroke ends of a buffer)
// with a changing membership, for the reordering's repeated question "which
// member is nearest to this point". Sites are numbered in buffer order, and
// among members at the same squared distance the lowest number wins, so a
// query answers exactly what a scan of the buffer in order would.
//
// The sites sit in a k-d tree built once (buckets of a few sites, split at
// the median of the wider side). Each node keeps its bounding box, its
// number of members and its lowest member number; a query descends into the
// nearer child first and skips a node whose box is farther than the best
// answer so far, or exactly as far but holding only higher numbers. Insert
// and erase update the counts along one root path: O(log n) each.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor/geometry/optimiser/optimiser_distance.h"

namespace quillet {

struct EndSite {
  int32_t x = 0;
  int32_t y = 0;
};

class EndIndex {
 public:
  static constexpr int32_t kNone = -1;

  EndIndex() = default;
  // Every site a member when `members` is empty, else those marked true.
  explicit EndIndex(const std::vector<EndSite>& sites, const std::vector<bool>& members = {});

  // Replaces the membership (empty: every site), keeping the tree: copying
  // an index and reassigning its members is cheaper than building another.
  void assignMembers(const std::vector<bool>& members);

  bool contains(int32_t site) const { return member_[static_cast<std::size_t>(site)]; }
  void insert(int32_t site);
  void erase(int32_t site);

  // The member nearest to (x, y), the lowest-numbered on equal distance;
  // kNone when there are no members.
  int32_t nearest(int32_t x, int32_t y) const;

  // Every member inside the closed rectangle, in no particular order.
  void collectInside(int64_t minX, int64_t minY, int64_t maxX, int64_t maxY,
                     std::vector<int32_t>& found) const;

 private:
  struct Node {
    int32_t minX, minY, maxX, maxY;
    uint32_t begin, end;  // range of order_ (leaves) or of the subtree
    int32_t left, right;  // children; -1 on a leaf
    int32_t parent;
    uint32_t members;      // members in the subtree
    int32_t lowestMember;  // lowest member number in the subtree, kNone if none
  };
  struct Best {
    SquaredDistance distance;
    int32_t site;
  };

  void setMembers(const std::vector<bool>& members);
  int32_t build(uint32_t begin, uint32_t end, int32_t parent);
  void refresh(int32_t node);
  void refreshUpwards(int32_t node);
  SquaredDistance boxDistance(const Node& node, int32_t x, int32_t y) const;
  bool mayImprove(const Node& node, SquaredDistance boxGap, const Best& best) const;
  void search(int32_t node, int32_t x, int32_t y, Best& best) const;

  std::vector<EndSite> sites_;
  std::vector<bool> member_;
  std::vector<int32_t> order_;   // sites grouped by leaf
  std::vector<int32_t> leafOf_;  // the leaf holding each site
  std::vector<Node> nodes_;
};

}  // namespace quillet
