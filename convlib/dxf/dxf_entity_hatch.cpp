/*
 * Collects boundary paths while groups are read and later crosses them with scan lines to make
 * fill lines. Each group 92 within the declared count opens a path, which takes the groups not
 * claimed here until 76 ends the reading. Fill gathers the crossings of the paths the style
 * admits, sorts them, drops coinciding pairs and passes the rest on in order.
 */
#include "convlib/dxf/dxf_entity_hatch.h"

#include "convlib/dxf/dxf_fill_lines.h"

namespace farrow {
namespace {

// Of two neighbours on the same place, both go.
void RemoveCoincidingPairs(std::vector<TVect>& crossings) {
  // Expects sorted crossings, so that equal places are neighbours. Places 2, 5, 5, 9 leave 2, 9;
  // three on one place leave one.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < crossings.size(); ++i) {
    if (i + 1 < crossings.size() && Coincide(crossings[i], crossings[i + 1])) {
      ++i;
      continue;
    }
    crossings[kept++] = crossings[i];
  }
  crossings.resize(kept);
}

}  // namespace

void TEntityHatch::ReadGroup(const TDxfGroup& group) {
  switch (group.code) {
    case 2: break;  // pattern name
    case 75: style_ = DxfInteger(group.value); break;
    case 76:
      CheckInteger(group);
      pathsEnded_ = true;
      current_ = nullptr;
      break;
    case 91:
      // Until the first 91 is read the count is 0 and StartPath keeps no path.
      if (!pathsCounted_)
        pathCount_ = DxfInteger(group.value), pathsCounted_ = true;
      else
        CheckInteger(group);
      break;
    case 92: StartPath(group); break;
    // The pattern: scale, angle, its lines with base points, offsets and dashes.
    case 41:
    case 52:
    case 53:
    case 43:
    case 44:
    case 45:
    case 46:
    case 49: CheckNumber(group); break;
    case 70:
    case 77:
    case 78:
    case 79: CheckInteger(group); break;
    default:
      if (current_ != nullptr) current_->ReadGroup(group);
      break;
  }
}

// A path beyond the declared count takes no groups.
void TEntityHatch::StartPath(const TDxfGroup& group) {
  const int32_t typeFlag = DxfInteger(group.value);
  // Cleared first, so that the groups of a refused path do not land in the one before it.
  current_ = nullptr;
  if (pathsEnded_ || paths_.size() >= DeclaredCount(pathCount_)) return;
  paths_.push_back(MakeHatchPath(typeFlag));
  // Stays valid when paths_ grows, since the vector moves the owning pointers and not the paths.
  current_ = paths_.back().get();
  current_->ReadGroup(group);
}

TDxfExtents TEntityHatch::AreaBounds(const TDrawContext& context) const {
  TDxfExtents bounds;
  for (const auto& path : paths_) bounds.Widen(path->Outline(TScanAxis{}, *context.budget).bounds);
  return bounds;
}

void TEntityHatch::Fill(TVectMg& points, const TDrawContext& context, TOutputScale scale) const {
  const double pitch = DrawingPitch(context.fill, scale);
  if (pitch == 0 || paths_.empty()) return;
  const TScanAxis axis{context.fill.axis};
  TWorkBudget& budget = *context.budget;
  std::vector<TBoundaryCrossings> outlines;
  TDxfExtents bounds;
  for (const auto& path : paths_) {
    TBoundaryOutline outline = path->Outline(axis, budget);
    bounds.Widen(outline.bounds);
    // Paths the style skips get an entry as well, so that outlines[i] belongs to paths_[i].
    outlines.emplace_back(std::move(outline), axis);
  }
  std::vector<TVect> line, path;
  bool forward = true;
  ForEachScanLine(bounds, pitch, axis, budget, [&](double scan) {
    line.clear();
    for (std::size_t i = 0; i < paths_.size(); ++i) {
      if (!paths_[i]->UsedWithStyle(style_)) continue;
      outlines[i].Crossings(scan, budget, path);
      line.insert(line.end(), path.begin(), path.end());
    }
    if (line.size() < 2) return;
    SortAlongScanLine(line, axis, forward);
    // A scan line with fewer than two crossings returns before this and does not use up a change
    // of direction.
    forward = !forward;
    RemoveCoincidingPairs(line);
    AddFillLinesInPairs(points, line);
  });
}

}  // namespace farrow
