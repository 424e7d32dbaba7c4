#pragma once
// Shared by the shape tests: a bold generator that records what objects hand
// it, and points and figures as tuples so that failed comparisons print
// readable values.
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "editor/model/bold_generator.h"
#include "tests/editor/model/model_fixture.h"

namespace quillet::testing {

// (x, y, attribute)
using PointTuple = std::tuple<int32_t, int32_t, int>;

inline PointTuple AsTuple(const VecPoint& point) { return {point.x, point.y, point.attribute}; }

inline std::vector<PointTuple> AsTuples(const Line& stroke) {
  std::vector<PointTuple> tuples;
  for (const VecPoint& point : stroke) tuples.push_back(AsTuple(point));
  return tuples;
}

// (centre x, centre y, radius, start, end)
inline std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t> AsTuple(const ExactArc& arc) {
  return {arc.centreX, arc.centreY, arc.radius, arc.startAngle, arc.endAngle};
}

// Records each call; answers with the source plus a copy of its first
// stroke shifted by 1 µm in x (so marking strokes visibly come from here),
// or fails when told to.
class RecordingBoldGenerator : public BoldGenerator {
 public:
  std::optional<StrokeList> Generate(const StrokeList& source, const ParamBold&, const ModelSettings&,
                                     const std::optional<ExactArc>& figure) override {
    ++calls;
    lastFigure = figure;
    if (fail) return std::nullopt;
    StrokeList bold = source;
    Line shifted = source.front();
    TranslateStroke(shifted, 1, 0);
    bold.push_back(std::move(shifted));
    return bold;
  }

  int calls = 0;
  std::optional<ExactArc> lastFigure;
  bool fail = false;
};

// Gives the objects of `settings` a recording generator for the lifetime of
// a test.
class ScopedBoldGenerator {
 public:
  explicit ScopedBoldGenerator(ModelSettings& settings)
      : settings_(settings), previous_(std::exchange(settings.boldGenerator, generator_)) {}
  ~ScopedBoldGenerator() { settings_.boldGenerator = previous_; }
  ScopedBoldGenerator(const ScopedBoldGenerator&) = delete;
  ScopedBoldGenerator& operator=(const ScopedBoldGenerator&) = delete;

  RecordingBoldGenerator* operator->() { return generator_.get(); }

 private:
  ModelSettings& settings_;
  std::shared_ptr<RecordingBoldGenerator> generator_ = std::make_shared<RecordingBoldGenerator>();
  std::shared_ptr<BoldGenerator> previous_;
};

inline ParamBold BoldWithState(uint8_t state) {
  ParamBold bold;
  bold.setState(state);
  return bold;
}

}  // namespace quillet::testing
