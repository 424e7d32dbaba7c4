#pragma once
// The marker's field for a conversion: the side of the square field, the
// counts across it and the spot size of a marker model, read from the setup
// software's files of the environment ("ToolsInfo.ini" names the registry
// key whose AppDataPath is the setup software's data folder; its model list
// names the selected model, whose settings file holds the field).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/environment_expansion.h"

namespace farrow_convert {

struct MarkerField {
  std::string model;      // empty when the field was given, not read
  int32_t workSize = 0;   // µm
  int32_t areaPixel = 0;  // counts
  int32_t spotSize = 0;   // µm
};

struct MarkerFieldLookup {
  std::optional<MarkerField> field;
  std::string error;          // why there is no field
  bool unknownModel = false;  // the named model is not in the model list
  // The model's settings file lacked values and the editor's defaults were
  // taken: the file and those values, for a warning.
  std::string defaultsTaken;
};

// The field of `model`, or of the setup software's selected model (the
// first model of the list when none is selected or the selection is not in
// the list).
MarkerFieldLookup ReadMarkerField(const platform::EnvironmentLookup& environment,
                                  const std::optional<std::string>& model);

}  // namespace farrow_convert
