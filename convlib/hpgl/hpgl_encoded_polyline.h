#pragma once
// The data of an encoded polyline (PE): flags and numbers written as digits
// of base 64 (or base 32 after the 7-bit flag), least significant first,
// the last digit of each number taken from a second range of bytes. A
// number's lowest bit is its sign.
//
// Flags: ":" a pen number follows (read and dropped), "<" the next pair is
// a pen-up move, "=" the next pair is absolute, ">" the number of
// fractional bits of the pairs after it follows, "7" 7-bit digits from here
// on. Pairs are relative pen-down moves unless flagged. Other bytes between
// numbers are read over.
#include <cstddef>
#include <string_view>

namespace farrow {

struct TEncodedMove {
  double x = 0.0, y = 0.0;
  bool penUp = false;
  bool absolute = false;
};

class TEncodedPolyline {
 public:
  // `data` must outlive the reader.
  explicit TEncodedPolyline(std::string_view data) : data_(data) {}

  // The next move; false when the data ends (a lone last number is
  // dropped). Raises FARROW3_STATUS_HPGL_ERROR for a number cut by a flag,
  // a number beyond 60 bits and a fraction outside 0 to 52 bits.
  bool Next(TEncodedMove& move);

 private:
  enum class TDigit { None, More, Last };
  TDigit Classify(unsigned char byte, unsigned& value) const;
  // A number starting at the read position; false when the data ends first.
  bool ReadNumber(double& number);
  // A number that must come next (a flag's value, a pair's y); false when
  // the data ends first.
  bool ReadFollowingNumber(double& value);

  std::string_view data_;
  std::size_t position_ = 0;
  bool sevenBit_ = false;
  double scale_ = 1.0;  // 2^-fractional bits
};

}  // namespace farrow
