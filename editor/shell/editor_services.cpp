/*
 * Fills one DocumentServices with a factory that makes a new bold generator for each fault
 * reporter, the TrueType services, and the caller's marker pointer, which may be null.
 */
#include "editor/shell/editor_services.h"

#include "editor/fonts/true_type_services.h"
#include "editor/geometry/bold/bold_maker_generator.h"

namespace quillet {

DocumentServices EditorServices(BoldFaultMarker* marker) {
  DocumentServices services;
  services.makeBoldGenerator = [](BoldFaultReporter& notice) {
    return std::make_shared<BoldMakerGenerator>(&notice);
  };
  services.trueType = MakeTrueTypeServices();
  services.boldFaultMarker = marker;
  return services;
}

}  // namespace quillet
