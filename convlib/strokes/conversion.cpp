#include "convlib/strokes/conversion.h"

namespace farrow {
namespace {

TConversion* g_currentConversion = nullptr;

}  // namespace

TConversion::TConversion(const TMcParam& param, bool extended) : param_(param), extended_(extended) {
  const std::string_view path = PathField(param.path, sizeof param.path);
  sourcePath_ = ResolvePath(path);
  type_ = FileTypeOf(path);
}

void TConversion::StoreWarning(int32_t status) {
  if (status_ == 0) status_ = status;
}

TCurrentConversion::TCurrentConversion(TConversion& conversion) { g_currentConversion = &conversion; }

TCurrentConversion::~TCurrentConversion() { g_currentConversion = nullptr; }

TConversion& CurrentConversion() { return *g_currentConversion; }

TVectMg& CurrentVectMg() { return g_currentConversion->Points(); }

}  // namespace farrow
