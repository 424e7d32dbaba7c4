/*
 * Sets up a conversion's state and keeps the global pointer through which converters reach it.
 */
#include "convlib/strokes/conversion.h"

#include <utility>

namespace farrow {
namespace {

TConversion* g_currentConversion = nullptr;

}  // namespace

// The argument is moved from, so path and type are read from options_, which is declared, and thus
// initialised, first.
TConversion::TConversion(TConvOptions options, bool extended)
    : options_(std::move(options)),
      extended_(extended),
      sourcePath_(ResolvePath(options_.path)),
      type_(FileTypeOf(options_.path)) {}

void TConversion::StoreWarning(int32_t status) {
  if (status_ == 0) status_ = status;
}

TCurrentConversion::TCurrentConversion(TConversion& conversion) { g_currentConversion = &conversion; }

// Resets to null, not to an earlier conversion, so these scopes must not nest.
TCurrentConversion::~TCurrentConversion() { g_currentConversion = nullptr; }

TConversion& CurrentConversion() { return *g_currentConversion; }

TVectMg& CurrentVectMg() { return g_currentConversion->Points(); }

}  // namespace farrow
