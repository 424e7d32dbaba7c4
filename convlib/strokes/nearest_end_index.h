#pragma once
// Finds the stroke end nearest to a position under the distance of the
// nearest-neighbour order, with its tie rule, without looking at every end.
//
// Distance: the squared distance of the 16-bit coordinates, except that a
// coordinate difference (end minus position) outside -32768..32767, or a
// square sum of 2147483647 or more, counts as 2147483647. Among equal
// distances the smaller key wins. Ends are removed as strokes are placed and
// keys change as strokes move.
//
// A static k-d tree over all ends; every node keeps the smallest key among
// its ends still present (none left: no key). A search visits only nodes
// whose box could hold an end better than the best so far: nearer, or as
// near with a smaller key. Search, removal and key change cost O(log n) for
// spread-out ends.
#include <cstdint>
#include <optional>
#include <vector>

namespace farrow {

class TNearestEndIndex {
 public:
  struct TEnd {
    int32_t x;
    int32_t y;
    uint32_t key;
  };
  struct TFound {
    uint32_t end;      // index into the ends given to the constructor
    int64_t distance;  // below 2147483647
  };
  static constexpr int64_t kFar = 2147483647;

  explicit TNearestEndIndex(const std::vector<TEnd>& ends);

  // The best end present whose distance is below kFar; none when every end
  // present counts as kFar (or none is left).
  std::optional<TFound> Nearest(int32_t x, int32_t y) const;

  void Remove(uint32_t end);
  void SetKey(uint32_t end, uint32_t key);

  static int64_t Distance(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);

 private:
  struct TNode {
    int32_t minX, maxX, minY, maxY;  // box of all ends below the node
    uint32_t minKey = UINT32_MAX;    // smallest key of the ends still present; none: UINT32_MAX
  };
  struct TSearch;

  void Build(uint32_t lo, uint32_t hi, int axis);
  void Refresh(uint32_t lo, uint32_t hi);
  uint32_t OwnKey(uint32_t slot) const;
  uint32_t SmallestKey(uint32_t lo, uint32_t hi) const;
  void UpdatePath(uint32_t slot);
  void Search(uint32_t lo, uint32_t hi, TSearch& search) const;

  std::vector<TEnd> ends_;
  std::vector<uint32_t> slotEnd_;  // the end stored in each slot of the tree
  std::vector<uint32_t> endSlot_;  // the slot of each end
  std::vector<uint8_t> present_;   // per end
  std::vector<TNode> nodes_;       // per slot: the node whose middle is that slot
};

}  // namespace farrow
