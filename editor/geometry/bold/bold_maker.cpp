/*
 * Runs one bold request from source strokes to marking strokes. The source is flattened into a
 * point buffer, one of two pipelines turns it into parallel copies or spirals, and the result is
 * checked against the editing area before it is returned. The helpers hand faults back as a
 * StepFault, which is empty on success; the first fault stops the work, and the result then
 * carries that fault without partial strokes. Both pipelines rework the source buffer in place, so
 * their steps must keep their order.
 */
#include "editor/geometry/bold/bold_maker.h"

#include "editor/geometry/bold/bold_corner_tidy.h"
#include "editor/geometry/bold/bold_fault.h"
#include "editor/geometry/bold/bold_optimisation.h"
#include "editor/geometry/bold/bold_parallel.h"
#include "editor/geometry/bold/bold_settings.h"
#include "editor/geometry/bold/bold_spiral.h"
#include "editor/geometry/bold/bold_spiral_prepare.h"
#include "editor/geometry/bold/bold_strokes.h"
#include "editor/geometry/optimiser/optimiser.h"
#include "editor/geometry/optimiser/point_buffer.h"

namespace quillet {
namespace {

using bold::BoldMethod;
using bold::BoldSettings;
using bold::FaultWithoutPosition;
using bold::StepFault;
using bold::TErrCode;

// Points the output buffer holds: flattening keeps one entry spare.
constexpr std::size_t kOutputPoints = kPointBufferCapacity - 1;

// A single parallel line would have offset 0 and only retrace the source, so the parallel method
// needs at least two; the spiral ignores the line count.
bool Applies(const BoldSettings& settings) {
  if (!settings.on || !settings.knownMethod) return false;
  return settings.method == BoldMethod::Spiral || settings.lineCount >= 2;
}

BoldMaker::Result Failed(const BoldMaker::Fault& fault) { return {{}, fault}; }

// The generated strokes go through the output buffer as the marker's
// strokes do: what does not fit is TooManyPoints, and end properties 2 and
// 3 read back as 0.
StepFault ThroughOutputBuffer(const StrokeList& generated, StrokeList& strokes) {
  PointBuffer output;
  flattenStrokes(generated, output);
  if (output.overflow) return FaultWithoutPosition(TErrCode::TooManyPoints);
  unflattenToStrokes(output, strokes);
  return std::nullopt;
}

// Optimisation runs on either side of the copying: on the source, so that AppendParallelCopies
// reads merged strokes in their final order, then on the copies. The copies go back into a buffer
// because OptimiseCopies works on one.
StepFault MakeParallel(PointBuffer& source, const BoldSettings& settings, const VecPoint& start,
                       StrokeList& strokes) {
  bold::MergeTouchingStrokes(source);
  if (StepFault fault = bold::OptimiseSource(source, settings.optimisation, start)) return fault;
  StrokeList copies;
  if (StepFault fault = bold::AppendParallelCopies(bold::ReadStrokes(source), settings, copies)) return fault;
  PointBuffer output;
  flattenStrokes(copies, output);
  if (output.overflow) return FaultWithoutPosition(TErrCode::TooManyPoints);
  if (StepFault fault = bold::OptimiseCopies(output, settings.optimisation, start)) return fault;
  unflattenToStrokes(output, strokes);
  // The second argument is the distance between the first and last copy: 3 lines at an interval of
  // 200 µm give 400 µm.
  bold::TidyShortCorners(strokes, int64_t{settings.lineCount - 1} * settings.interval);
  return std::nullopt;
}

StepFault MakeSpiral(PointBuffer& source, const BoldSettings& settings, const std::optional<ExactArc>& figure,
                     StrokeList& strokes) {
  // AppendSpirals relies on this preparation: property 3 cleared, touching strokes merged and lone
  // curve points cleared, all before ReadStrokes takes the strokes out of the buffer.
  bold::ClearAxisCutProperties(source);
  bold::MergeTouchingStrokes(source);
  ClearIsolatedCurvePoints(source);
  if (StepFault fault = bold::FindDuplicateSegment(source)) return fault;
  StrokeList spirals;
  if (StepFault fault =
          bold::AppendSpirals(bold::ReadStrokes(source), figure, settings, kOutputPoints, spirals)) {
    return fault;
  }
  return ThroughOutputBuffer(spirals, strokes);
}

// Points exactly on the border count as inside, and an empty list passes.
bool InsideArea(const StrokeList& strokes, int32_t half) {
  for (const Line& stroke : strokes) {
    for (const VecPoint& p : stroke) {
      if (p.x < -half || p.x > half || p.y < -half || p.y > half) return false;
    }
  }
  return true;
}

}  // namespace

BoldMaker::Result BoldMaker::make(const StrokeList& source, const ParamBold& bold,
                                  const std::optional<ExactArc>& figure) const {
  const BoldSettings settings = bold::BoldSettingsOf(bold);
  if (!Applies(settings)) return {source, {}};
  PointBuffer buffer;
  flattenStrokes(source, buffer);
  if (buffer.overflow) return Failed(FaultWithoutPosition(TErrCode::TooManyPoints));
  const bool parallel = settings.method == BoldMethod::Parallel;
  // Refuses before any copy is built: 20 lines of a source with 1000 entries would need 20,000.
  // The product is taken in 64 bits.
  if (parallel && int64_t{settings.lineCount} * buffer.count() > int64_t{kPointBufferCapacity}) {
    return Failed(FaultWithoutPosition(TErrCode::TooManyPoints));
  }
  // The optimisation modes start from the lower-left corner of the field.
  const int32_t corner = settings_.machine.minimum;
  Result result;
  const StepFault fault = parallel
                              ? MakeParallel(buffer, settings, VecPoint{corner, corner, 0}, result.strokes)
                              : MakeSpiral(buffer, settings, figure, result.strokes);
  if (fault) return Failed(*fault);
  if (!InsideArea(result.strokes, settings_.HalfEditSize()))
    return Failed(FaultWithoutPosition(TErrCode::OutOfArea));
  return result;
}

}  // namespace quillet
