#pragma once
// Setting the parameter block of a shape or a text (from the property
// panel, a layout operation or a handle drag): the block before and after
// is the state, applied through the kind's own setter.
#include <cstdint>
#include <optional>

#include "editor/commands/command_creation.h"
#include "editor/commands/state_command.h"
#include "editor/model/param_font.h"
#include "editor/model/shape_params.h"

namespace quillet {

// The parameter commands' reading of a setter's answer: OutOfArea 62,
// BadParam 63, BoldFailed 210, anything else (the wrong kind too) 60.
uint8_t ParamFailureCode(ModelResult answer);

struct RectParamTraits {
  using State = ParamRect;
  static std::optional<State> Current(const Model& object);  // none unless a rectangle
  static ModelResult Set(Model& object, const State& param) { return object.setRectParam(param); }
};
struct CircleParamTraits {
  using State = ParamCircle;
  static std::optional<State> Current(const Model& object);
  static ModelResult Set(Model& object, const State& param) { return object.setCircleParam(param); }
};
struct ArcParamTraits {
  using State = ParamArc;
  static std::optional<State> Current(const Model& object);
  static ModelResult Set(Model& object, const State& param) { return object.setArcParam(param); }
};
struct FontParamTraits {
  using State = ParamFont;
  static std::optional<State> Current(const Model& object);  // either text kind
  static ModelResult Set(Model& object, const State& param) { return object.setFontParam(param); }
};

using CmdModParamRect = StateCommand<RectParamTraits>;
using CmdModParamCircle = StateCommand<CircleParamTraits>;
using CmdModParamArc = StateCommand<ArcParamTraits>;
using CmdModParamFont = StateCommand<FontParamTraits>;

// Sets `param` on `object` when it is of the block's kind (else
// kCodeParamFailed); a refusal restores the old block and fails with
// translate(answer).
template <typename Traits, typename Translate>
Creation<StateCommand<Traits>> SetParamBlock(Model& object, const typename Traits::State& param,
                                             Translate&& translate) {
  std::optional<typename Traits::State> before = Traits::Current(object);
  if (!before) return Creation<StateCommand<Traits>>::Failure(translate(ModelResult::NotApplicable));
  return StateCommand<Traits>::Perform(object, std::move(*before), param, translate);
}

template <typename Traits>
Creation<StateCommand<Traits>> SetParamBlock(Model& object, const typename Traits::State& param) {
  return SetParamBlock<Traits>(object, param, ParamFailureCode);
}

}  // namespace quillet
