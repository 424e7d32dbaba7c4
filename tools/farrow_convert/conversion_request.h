#pragma once
// The library's parameter record for a command line and a marker field.
#include "convlib/farrow3.h"
#include "tools/farrow_convert/convert_options.h"
#include "tools/farrow_convert/marker_field.h"

namespace farrow_convert {

// `layers` receives the layer names when the command line names any; the
// record then points to it, so it must outlive the conversion.
TMcParam BuildParam(const ConvertOptions& options, const MarkerField& field, TMcLayerTable& layers);

}  // namespace farrow_convert
