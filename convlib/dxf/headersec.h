#pragma once
// The HEADER section of a DXF drawing: the variables the conversion reads.
#include <cstdint>

#include "convlib/dxf/dxf_tokens.h"

namespace farrow {

// The drawing's version as the conversion result reports it.
enum class TDxfVersion : int32_t { R10 = 0, R11 = 1, R13 = 2, R14 = 3, R2000 = 4, Other = 5 };

class THeaderSec {
 public:
  // Reads the section's groups up to and including "0"/"ENDSEC".
  void Read(TDxfList& list);

  TDxfVersion Version() const { return version_; }
  double LinetypeScale() const { return linetypeScale_; }
  double DimensionScale() const { return dimensionScale_; }

 private:
  void ReadVariable(std::string_view variable, const TDxfGroup& group);

  TDxfVersion version_ = TDxfVersion::Other;
  double dimensionScale_ = 1.0;
  double linetypeScale_ = 1.0;
  double extentsMinimum_[3] = {0, 0, 0};
  double extentsMaximum_[3] = {0, 0, 0};
};

// The version code of a `$ACADVER` value.
TDxfVersion DxfVersionOf(std::string_view acadVersion);

}  // namespace farrow
