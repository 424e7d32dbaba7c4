#pragma once
// The status line of the hatch fill's progress window: the phase in the
// display language, then up to ten dots.
#include <algorithm>
#include <string>

#include "editor/geometry/raster/fill_progress.h"
#include "editor/texts/resource_data.h"

namespace quillet {

inline TextId FillPhaseText(FillPhase phase) {
  return phase == FillPhase::SearchingArea ? TextId::FillSearchingClosedArea : TextId::FillGeneratingLines;
}

inline std::u16string FillStatusText(FillPhase phase, int dots) {
  std::u16string text(Text(FillPhaseText(phase)));
  text.append(static_cast<std::size_t>(std::clamp(dots, 0, kFillProgressDots)), u'.');
  return text;
}

}  // namespace quillet
