#pragma once
// The eight hatch directions of ParamHatch (the high nibble of its flags):
// horizontal or vertical lines, each traced from one side, or alternately
// from both sides starting at one of them.
#include <array>
#include <cstdint>
#include <optional>

#include "editor/geometry/raster/bmp_to_line.h"
#include "editor/model/params.h"
#include "editor/texts/text_id.h"

namespace quillet {

inline constexpr int kHatchDirectionCount = 8;

// The catalogue slots of the names the hatch dialog and the property panel
// list, by direction.
inline constexpr std::array<TextId, kHatchDirectionCount> kHatchDirectionNames{
    TextId::HatchHorizontalLeftToRight,       TextId::HatchHorizontalRightToLeft,
    TextId::HatchHorizontalAlternateFromLeft, TextId::HatchHorizontalAlternateFromRight,
    TextId::HatchVerticalTopToBottom,         TextId::HatchVerticalBottomToTop,
    TextId::HatchVerticalAlternateFromTop,    TextId::HatchVerticalAlternateFromBottom,
};

// The scanner settings of `hatch`: its direction, interval and margin, or
// none for a direction above 7 (the nibble holds up to 15).
std::optional<ScanSettings> ScanSettingsFor(const ParamHatch& hatch);

}  // namespace quillet
