/*
 * Collects header variables from a flat run of groups: a code-9 group names a variable and the
 * groups after it carry its values. The current name is therefore kept across groups and passed
 * with each value to ReadVariable, where unmatched pairs are dropped and the fields keep their
 * defaults.
 */
#include "convlib/dxf/headersec.h"

namespace farrow {
namespace {

// Index of a coordinate group (10, 20, 30), or -1.
int CoordinateIndex(int32_t code) { return code == 10 ? 0 : code == 20 ? 1 : code == 30 ? 2 : -1; }

}  // namespace

TDxfVersion DxfVersionOf(std::string_view acadVersion) {
  if (acadVersion == "AC1006") return TDxfVersion::R10;
  if (acadVersion == "AC1009") return TDxfVersion::R11;
  if (acadVersion == "AC1012") return TDxfVersion::R13;
  if (acadVersion == "AC1014") return TDxfVersion::R14;
  if (acadVersion == "AC1015") return TDxfVersion::R2000;
  return TDxfVersion::Other;
}

void THeaderSec::Read(TDxfList& list) {
  // Empty until the first code-9 group, so a value ahead of it matches no variable.
  std::string_view variable;
  for (TDxfGroup group = list.Next(); !group.Is(0, "ENDSEC"); group = list.Next()) {
    if (group.code == 9) {
      variable = group.value;
    } else {
      ReadVariable(variable, group);
    }
  }
}

void THeaderSec::ReadVariable(std::string_view variable, const TDxfGroup& group) {
  if (variable == "$ACADVER" && group.code == 1) {
    version_ = DxfVersionOf(group.value);
  } else if ((variable == "$EXTMIN" || variable == "$EXTMAX") && CoordinateIndex(group.code) >= 0) {
    double* extents = variable == "$EXTMIN" ? extentsMinimum_ : extentsMaximum_;
    // "$EXTMAX" with code 20 sets extentsMaximum_[1].
    extents[CoordinateIndex(group.code)] = DxfNumber(group.value);
  } else if (group.code == 40 && variable == "$DIMSCALE") {
    dimensionScale_ = DxfNumber(group.value);
  } else if (group.code == 40 && variable == "$LTSCALE") {
    linetypeScale_ = DxfNumber(group.value);
  }
}

}  // namespace farrow
