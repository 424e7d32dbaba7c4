#pragma once
// BoldMaker behind the objects' bold seam (editor/model/bold_generator.h):
// objects hand it their source strokes on every rebuild with bold on; a
// fault is shown to the user through the reporter and the object's rebuild
// reports BoldFailed.
#include <memory>
#include <optional>

#include "editor/geometry/bold_fault_reporter.h"
#include "editor/model/bold_generator.h"

namespace quillet {

class BoldMakerGenerator final : public BoldGenerator {
 public:
  // `reporter` may be null: faults then show their message without marker.
  explicit BoldMakerGenerator(std::shared_ptr<BoldFaultReporter> reporter);

  std::optional<StrokeList> Generate(const StrokeList& source, const ParamBold& bold, const ModelSettings& settings,
                                     const std::optional<ExactArc>& figure) override;

 private:
  std::shared_ptr<BoldFaultReporter> reporter_;
};

// Binds a BoldMakerGenerator as the objects' bold generator; returns the
// generator bound before (SetBoldGenerator restores it).
std::shared_ptr<BoldGenerator> InstallBoldMaker(std::shared_ptr<BoldFaultReporter> reporter);

}  // namespace quillet
