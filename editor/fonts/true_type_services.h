#pragma once
// The TrueType services the editor assembles into its model settings: the
// FreeType engine for each text, the hatch scanner over glyph rasters and
// the optimiser's point clean-up.
#include <memory>

#include "editor/model/tt_font_engine.h"

namespace quillet {

std::shared_ptr<TrueTypeServices> MakeTrueTypeServices();

}  // namespace quillet
