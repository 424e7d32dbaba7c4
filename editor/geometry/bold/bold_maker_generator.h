#pragma once
// BoldMaker behind the objects' bold seam (editor/model/bold_generator.h):
// objects hand it their source strokes on every rebuild with bold on; a
// fault goes to the reporter and the object's rebuild reports BoldFailed.
#include <optional>

#include "editor/geometry/bold/bold_fault.h"
#include "editor/model/bold_generator.h"

namespace quillet {

class BoldMakerGenerator final : public BoldGenerator {
 public:
  // `reporter` may be null: faults then reach nobody. It must outlive the
  // generator.
  explicit BoldMakerGenerator(BoldFaultReporter* reporter) : reporter_(reporter) {}

  std::optional<StrokeList> Generate(const StrokeList& source, const ParamBold& bold,
                                     const ModelSettings& settings,
                                     const std::optional<ExactArc>& figure) override;

 private:
  BoldFaultReporter* reporter_;
};

}  // namespace quillet
