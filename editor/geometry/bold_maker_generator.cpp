/*
 * Connects BoldMaker to the generator interface that the objects call. Generate runs a maker for
 * one call and either hands over the strokes or reports the fault and returns nothing;
 * InstallBoldMaker puts such a generator in place.
 */
#include "editor/geometry/bold_maker_generator.h"

#include <utility>

#include "editor/geometry/bold_maker.h"

namespace quillet {

BoldMakerGenerator::BoldMakerGenerator(std::shared_ptr<BoldFaultReporter> reporter)
    : reporter_(std::move(reporter)) {}

std::optional<StrokeList> BoldMakerGenerator::Generate(const StrokeList& source, const ParamBold& bold,
                                                       const ModelSettings& settings,
                                                       const std::optional<ExactArc>& figure) {
  BoldMaker::Result result = BoldMaker(settings).make(source, bold, figure);
  if (!result.ok()) {
    ReportBoldFault(reporter_.get(), result.fault);
    return std::nullopt;
  }
  // The strokes are a member of a local object, so without the explicit move they would be copied.
  return std::move(result.strokes);
}

std::shared_ptr<BoldGenerator> InstallBoldMaker(std::shared_ptr<BoldFaultReporter> reporter) {
  return SetBoldGenerator(std::make_shared<BoldMakerGenerator>(std::move(reporter)));
}

}  // namespace quillet
