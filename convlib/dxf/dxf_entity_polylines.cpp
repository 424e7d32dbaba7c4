/*
 * Reads both polyline forms and draws them the same way: the vertices are gathered, marked with
 * the closed flag and flattened with their bulges. LWPOLYLINE stores its vertices as the groups
 * come in. POLYLINE looks for its own in the entity list only when drawn, so by then the list must
 * be filled, and context.slots must be the list its slot index refers to.
 */
#include "convlib/dxf/dxf_entity_polylines.h"

#include <algorithm>

namespace farrow {
namespace {

constexpr int32_t kClosed = 1;
constexpr int32_t kSplineFrameVertex = 16;

}  // namespace

void TEntityLWPolyline::ReadGroup(const TDxfGroup& group) {
  switch (group.code) {
    case 90:
      // Only the first 90 sets the count, a negative one as 0. Before it the count is 0 and
      // coordinates are not stored.
      if (!counted_) count_ = std::max(DxfInteger(group.value), 0), counted_ = true;
      break;
    case 10:
    case 20: {
      const double value = DxfNumber(group.value);
      if (next_ >= static_cast<std::size_t>(count_)) break;
      // Storage grows with the vertices given, so a huge declared count alone allocates nothing.
      if (vertices_.size() <= next_) vertices_.resize(next_ + 1);
      (group.code == 10 ? vertices_[next_].point.x : vertices_[next_].point.y) = value;
      // Y completes a vertex, so its X has to come first.
      if (group.code == 20) ++next_;
      break;
    }
    case 42: {
      const double bulge = DxfNumber(group.value);
      // A bulge goes to the vertex completed last: after the first 10 and 20, next_ is 1 and the
      // bulge lands in vertex 0.
      if (next_ > 0 && next_ - 1 < vertices_.size()) vertices_[next_ - 1].bulge = bulge;
      break;
    }
    case 38:
    case 39:
    case 40:
    case 41:
    case 43: CheckNumber(group); break;
    case 70: flags_ = DxfInteger(group.value); break;
    default: break;
  }
}

void TEntityLWPolyline::DrawScaled(TVectMg& points, const TDrawContext& context, TOutputScale scale) const {
  if (count_ < 2) return;
  std::vector<TBulgeVertex> vertices = vertices_;
  // Declared vertices that were never given lie at the origin. Past the
  // first, all of them but the last repeat the one before and draw nothing.
  const std::size_t missing = static_cast<std::size_t>(count_) - vertices.size();
  // Vertices are stored only below count_, so the subtraction cannot wrap. With 1000 declared and
  // 3 read, 997 are missing and 2 are added.
  vertices.resize(vertices.size() + std::min<std::size_t>(missing, 2));
  MarkPolylineVertices(vertices, (flags_ & kClosed) != 0);
  DrawBulgePolyline(vertices, context.curves, scale, points);
}

void TEntityPolyline::ReadGroup(const TDxfGroup& group) {
  TDxfPoint ignored;
  if (ReadPointGroup(group, 10, ignored)) return;
  switch (group.code) {
    case 39:
    case 40:
    case 41: CheckNumber(group); break;
    case 66:
    case 71:
    case 72:
    case 73:
    case 74:
    case 75: CheckInteger(group); break;
    case 70: flags_ = DxfInteger(group.value); break;
    default: break;
  }
}

// The vertices are the VERTEX entities that follow in the same list, up to
// a SEQEND; anything else after them leaves the polyline undrawn.
void TEntityPolyline::DrawScaled(TVectMg& points, const TDrawContext& context, TOutputScale scale) const {
  const TEntitySlots& slots = *context.slots;
  std::vector<TBulgeVertex> vertices;
  std::size_t slot = SlotIndex() + 1;
  std::size_t counted = 0;
  for (; slot < slots.size() && slots[slot] && slots[slot]->Kind() == TEntityKind::Vertex;
       ++slot, ++counted) {
    const auto& vertex = static_cast<const TEntityVertex&>(*slots[slot]);
    if ((vertex.Flags() & kSplineFrameVertex) == 0) vertices.push_back(vertex.Vertex());
  }
  // Reaching the end of the list without a SEQEND is accepted. The count here includes spline
  // frame vertices, which are not drawn, so the drawable ones are tested again below.
  if (slot < slots.size() && (counted < 2 || !slots[slot] || slots[slot]->Kind() != TEntityKind::Seqend))
    return;
  if (vertices.size() < 2) return;
  MarkPolylineVertices(vertices, (flags_ & kClosed) != 0);
  DrawBulgePolyline(vertices, context.curves, scale, points);
}

void TEntityVertex::ReadGroup(const TDxfGroup& group) {
  if (ReadPointGroup(group, 10, location_)) return;
  switch (group.code) {
    case 40:
    case 41:
    case 50: CheckNumber(group); break;
    case 42: bulge_ = DxfNumber(group.value); break;
    case 70: flags_ = DxfInteger(group.value); break;
    case 71:
    case 72:
    case 73:
    case 74: CheckInteger(group); break;
    default: break;
  }
}

}  // namespace farrow
