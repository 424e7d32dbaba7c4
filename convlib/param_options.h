#pragma once
// The caller's TMcParam read into the options the internals take: the one
// place the raw record enters the library.
#include "convlib/farrow3.h"
#include "convlib/strokes/conv_options.h"

namespace farrow {

TConvOptions OptionsFromParam(const TMcParam& param);

}  // namespace farrow
