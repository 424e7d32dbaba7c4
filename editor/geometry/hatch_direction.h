#pragma once
// The eight hatch directions of ParamHatch (the high nibble of its flags):
// horizontal or vertical lines, each traced from one side, or alternately
// from both sides starting at one of them.
#include <array>
#include <cstdint>
#include <optional>

#include "editor/geometry/bmp_to_line.h"
#include "editor/model/params.h"
#include "editor/shell/localised_text.h"

namespace quillet {

inline constexpr int kHatchDirectionCount = 8;

// The names the hatch dialog and the property panel list, by direction.
inline constexpr std::array<LocalisedText, kHatchDirectionCount> kHatchDirectionNames{{
    {u"１方向(左→右)", u"Horizon(L.to R.)", u"单向(左→右)", u"Horizontal (links→rechts)"},
    {u"１方向(右→左)", u"Horizon(R.to L.)", u"单向(右→左)", u"Horizontal (rechts→links)"},
    {u"交互(左から)", u"Horizon(Bidirect. L.)", u"交替(从左)", u"Horizontal wechselnd (von links)"},
    {u"交互(右から)", u"Horizon(Bidirect. R.)", u"交替(从右)", u"Horizontal wechselnd (von rechts)"},
    {u"１方向(上→下)", u"Vertical(T.to B.)", u"单向(上→下)", u"Vertikal (oben→unten)"},
    {u"１方向(下→上)", u"Vertical(B.to T.)", u"单向(下→上)", u"Vertikal (unten→oben)"},
    {u"交互(上から)", u"Vertical(Bidirect. T.)", u"交替(从上)", u"Vertikal wechselnd (von oben)"},
    {u"交互(下から)", u"Vertical(Bidirect. B.)", u"交替(从下)", u"Vertikal wechselnd (von unten)"},
}};

// The scanner settings of `hatch`: its direction, interval and margin, or
// none for a direction above 7 (the nibble holds up to 15).
std::optional<ScanSettings> ScanSettingsFor(const ParamHatch& hatch);

}  // namespace quillet
