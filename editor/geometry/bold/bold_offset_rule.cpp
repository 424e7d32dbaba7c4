#include "editor/geometry/bold/bold_offset_rule.h"

namespace quillet::bold {

// The offset lines corner + o·v_in + t·in and corner + o·v_out + t·out
// cross at corner + o·(v_in + v_out) / (1 + in·out).
std::optional<OffsetRule> MitreRule(Vec2 corner, Vec2 in, Vec2 out) {
  const double opening = 1.0 + Dot(in, out);
  if (!(opening >= AcuteCornerLimit())) return std::nullopt;
  return OffsetRule{corner, (1.0 / opening) * (LeftNormal(in) + LeftNormal(out))};
}

}  // namespace quillet::bold
