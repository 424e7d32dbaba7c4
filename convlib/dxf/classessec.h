#pragma once
// The CLASSES section of a DXF drawing: nothing in it is converted.
#include "convlib/dxf/dxf_tokens.h"

namespace farrow {

class TClassesSec {
 public:
  // Passes over the section, up to and including "0"/"ENDSEC".
  void Read(TDxfList& list) { list.SkipSection(); }
};

}  // namespace farrow
