#pragma once
// The token reader of DXF drawings: the file's bytes, held once in memory,
// read as groups of two lines (a group code and its value). Values are views
// into the file's bytes and live as long as the reader's text; reading
// allocates nothing.
#include <cstdint>
#include <string_view>

#include "convlib/dxf/dxf_lines.h"

namespace farrow {

// A comment's group code.
inline constexpr int32_t kDxfCommentCode = 999;

struct TDxfGroup {
  int32_t code = 0;
  std::string_view value;  // the value line exactly as it stands

  bool Is(int32_t groupCode, std::string_view groupValue) const {
    return code == groupCode && value == groupValue;
  }
};

class TDxfList {
 public:
  explicit TDxfList(std::string_view text) : lines_(text) {}

  // The next group that is not a comment: writers put comments anywhere,
  // most often one naming the program before the first section. Raises
  // FARROW3_STATUS_DXF_SYNTAX when fewer than two lines remain or a code
  // line is not an integer.
  TDxfGroup Next();

  // Reads groups up to and including "0"/"ENDSEC": the rest of a section
  // whose data is not used, or of one this reader does not know (the
  // preview picture and data stores of current writers).
  void SkipSection();

 private:
  TDxfLineReader lines_;
};

// A value read as a decimal number: blanks around it are ignored, and a
// comma stands for the decimal point. Raises FARROW3_STATUS_DXF_SYNTAX for
// anything else, infinities and NaN included, and for a magnitude beyond
// the double range (one too small for it reads as zero).
double DxfNumber(std::string_view value);

// A value read as a 32-bit decimal integer, blanks around it ignored.
// Raises FARROW3_STATUS_DXF_SYNTAX for anything else.
int32_t DxfInteger(std::string_view value);

}  // namespace farrow
