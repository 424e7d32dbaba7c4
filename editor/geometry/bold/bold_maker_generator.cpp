/*
 * Adapts BoldMaker to an optional result: the strokes on success, or nothing after a fault, which
 * goes to the reporter if there is one.
 */
#include "editor/geometry/bold/bold_maker_generator.h"

#include <utility>

#include "editor/geometry/bold/bold_maker.h"

namespace quillet {

std::optional<StrokeList> BoldMakerGenerator::Generate(const StrokeList& source, const ParamBold& bold,
                                                       const ModelSettings& settings,
                                                       const std::optional<ExactArc>& figure) {
  BoldMaker::Result result = BoldMaker(settings).make(source, bold, figure);
  if (!result.ok()) {
    if (reporter_ != nullptr) reporter_->Report(result.fault);
    return std::nullopt;
  }
  // Moved explicitly because a member of a local is not moved implicitly on return.
  return std::move(result.strokes);
}

}  // namespace quillet
