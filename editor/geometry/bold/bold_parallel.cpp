/*
 * Builds the parallel copies of each stroke in two stages. StrokeRules first reduces a stroke to
 * one OffsetRule per point, using the unit directions of its segments; AppendCopies then evaluates
 * those rules at the offset of each copy. The rules do not depend on the offset, so corners and
 * ends are worked out once per stroke, however many copies follow.
 */
#include "editor/geometry/bold/bold_parallel.h"

#include <vector>

#include "editor/geometry/bold/bold_end_rule.h"
#include "editor/geometry/bold/bold_junction.h"
#include "editor/geometry/bold/bold_offset_rule.h"
#include "editor/geometry/bold/bold_strokes.h"

namespace quillet::bold {
namespace {

// Unit direction of every segment.
StepFault SegmentDirections(const Line& stroke, std::vector<Vec2>& directions) {
  directions.clear();
  for (std::size_t i = 0; i + 1 < stroke.size(); ++i) {
    const std::optional<Vec2> u = UnitDirection(ToVec(stroke[i]), ToVec(stroke[i + 1]));
    if (!u) return FaultAt(TErrCode::ZeroLength, stroke[i]);
    directions.push_back(*u);
  }
  return std::nullopt;
}

// A stroke that returns to its start stays open only when both ends carry a property; a property
// on one end alone still joins it.
bool JoinedAtStart(const Line& stroke) {
  return ReturnsToStart(stroke) && !(stroke.front().attribute != 0 && stroke.back().attribute != 0);
}

class StrokeRules {
 public:
  StrokeRules(const StrokeList& strokes, const BoldSettings& settings, const JunctionFinder& junctions)
      : strokes_(strokes), settings_(settings), junctions_(junctions) {}

  // Needs a stroke of at least two points, since the end rules read the first and last direction.
  // On success `rules` has one entry per point, in point order.
  StepFault Build(std::size_t index, std::vector<OffsetRule>& rules) {
    const Line& stroke = strokes_[index];
    if (StepFault fault = SegmentDirections(stroke, directions_)) return fault;
    const std::size_t last = stroke.size() - 1;
    rules.assign(stroke.size(), OffsetRule{});
    // Point i lies between segments i - 1 and i. On a straight run the mitre's opening is 2, and
    // its movement is the plain left normal.
    for (std::size_t i = 1; i < last; ++i) {
      const std::optional<OffsetRule> mitre = MitreRule(ToVec(stroke[i]), directions_[i - 1], directions_[i]);
      if (!mitre) return FaultAt(TErrCode::AcuteAngle, stroke[i]);
      rules[i] = *mitre;
    }
    if (JoinedAtStart(stroke)) {
      const std::optional<OffsetRule> mitre =
          MitreRule(ToVec(stroke[0]), directions_.back(), directions_.front());
      if (!mitre) return FaultAt(TErrCode::AcuteAngle, stroke[0]);
      // One shared rule puts both ends of a copy on the same place, so each copy closes as its
      // source does.
      rules.front() = rules.back() = *mitre;
    } else {
      rules.front() = EndRule(strokes_, index, StrokeEnd::First, directions_.front(), settings_, junctions_);
      rules.back() = EndRule(strokes_, index, StrokeEnd::Last, directions_.back(), settings_, junctions_);
    }
    return std::nullopt;
  }

 private:
  const StrokeList& strokes_;
  const BoldSettings& settings_;
  const JunctionFinder& junctions_;
  // Scratch space, refilled by each Build.
  std::vector<Vec2> directions_;
};

void AppendCopies(const Line& stroke, const std::vector<OffsetRule>& rules, const BoldSettings& settings,
                  StrokeList& copies) {
  for (int32_t k = 0; k < settings.lineCount; ++k) {
    // With 3 lines at 200 µm, k = 0, 1, 2 gives -200, 0 and 200.
    const double offset = settings.Offset(k);
    Line copy;
    copy.reserve(stroke.size());
    for (std::size_t i = 0; i < stroke.size(); ++i)
      copy.push_back(Rounded(rules[i].At(offset), stroke[i].attribute));
    copies.push_back(std::move(copy));
  }
}

}  // namespace

StepFault AppendParallelCopies(const StrokeList& strokes, const BoldSettings& settings, StrokeList& copies) {
  const JunctionFinder junctions(strokes, settings);
  StrokeRules builder(strokes, settings, junctions);
  std::vector<OffsetRule> rules;
  for (std::size_t index = 0; index < strokes.size(); ++index) {
    // After a fault, the copies of earlier strokes are still in `copies`.
    if (StepFault fault = builder.Build(index, rules)) return fault;
    AppendCopies(strokes[index], rules, settings, copies);
  }
  return std::nullopt;
}

}  // namespace quillet::bold
