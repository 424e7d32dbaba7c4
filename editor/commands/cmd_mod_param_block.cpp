/*
 * Reads the parameter block out of an object whose kind is known only at run time, and maps setter
 * answers to the parameter commands' codes. Each Current goes through BlockOf, and its result is
 * both the test for the right kind and the old state that undo needs.
 */
#include "editor/commands/cmd_mod_param_block.h"

#include "editor/commands/command_codes.h"
#include "editor/model/mdl_arc.h"
#include "editor/model/mdl_circle.h"
#include "editor/model/mdl_font.h"
#include "editor/model/mdl_rect.h"

namespace quillet {
namespace {

// The block is copied into the optional, so it keeps the old values while the object is changed.
template <typename Kind, typename Read>
auto BlockOf(const Model& object, Read&& read)
    -> std::optional<std::decay_t<decltype(read(std::declval<const Kind&>()))>> {
  const auto* kind = dynamic_cast<const Kind*>(&object);
  if (!kind) return std::nullopt;
  return read(*kind);
}

}  // namespace

uint8_t ParamFailureCode(ModelResult answer) {
  switch (answer) {
    case ModelResult::OutOfArea: return kCodeParamOutOfArea;
    case ModelResult::BadParam: return kCodeParamOutOfRange;
    case ModelResult::BoldFailed: return kCodeBoldFailed;
    // NotApplicable, which SetParamBlock passes for an object of the wrong kind, lands here.
    default: return kCodeParamFailed;
  }
}

std::optional<ParamRect> RectParamTraits::Current(const Model& object) {
  return BlockOf<MdlRect>(object, [](const MdlRect& rect) { return rect.rectParam(); });
}

std::optional<ParamCircle> CircleParamTraits::Current(const Model& object) {
  return BlockOf<MdlCircle>(object, [](const MdlCircle& circle) { return circle.circleParam(); });
}

std::optional<ParamArc> ArcParamTraits::Current(const Model& object) {
  return BlockOf<MdlArc>(object, [](const MdlArc& arc) { return arc.arcParam(); });
}

std::optional<ParamFont> FontParamTraits::Current(const Model& object) {
  return BlockOf<MdlFont>(object, [](const MdlFont& text) { return text.fontParam(); });
}

}  // namespace quillet
