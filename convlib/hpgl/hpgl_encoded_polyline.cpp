/*
 * Decodes encoded polyline data one move at a time. Next walks the bytes, letting flags alter the
 * move or the reader's digit size and scale, until a digit starts a pair; ReadNumber then
 * assembles each coordinate. Read position, digit size and scale persist between calls, while the
 * pen-up and absolute marks start cleared in each.
 */
#include "convlib/hpgl/hpgl_encoded_polyline.h"

#include <cmath>
#include <cstdint>

#include "convlib/farrow3.h"
#include "convlib/strokes/conv_status.h"

namespace farrow {
namespace {

constexpr unsigned kMaxBits = 60;
constexpr double kMaxFractionBits = 52;

[[noreturn]] void Malformed() { RaiseStatus(FARROW3_STATUS_HPGL_ERROR); }

// These bytes all lie below 63, where the digit ranges begin, so none is both flag and digit in
// either mode.
bool IsFlag(unsigned char byte) {
  return byte == ':' || byte == '<' || byte == '=' || byte == '>' || byte == '7';
}

}  // namespace

TEncodedPolyline::TDigit TEncodedPolyline::Classify(unsigned char byte, unsigned& value) const {
  if (sevenBit_) {
    if (byte >= 63 && byte <= 94) return value = byte - 63u, TDigit::More;
    if (byte >= 95 && byte <= 126) return value = byte - 95u, TDigit::Last;
    return TDigit::None;
  }
  if (byte >= 63 && byte <= 126) return value = byte - 63u, TDigit::More;
  if (byte >= 191 && byte <= 254) return value = byte - 191u, TDigit::Last;
  return TDigit::None;
}

bool TEncodedPolyline::ReadNumber(double& number) {
  const unsigned bitsPerDigit = sevenBit_ ? 5 : 6;
  uint64_t magnitude = 0;
  unsigned shift = 0;
  bool started = false;
  for (; position_ < data_.size(); ++position_) {
    const auto byte = static_cast<unsigned char>(data_[position_]);
    unsigned digit = 0;
    const TDigit kind = Classify(byte, digit);
    if (kind == TDigit::None) {
      if (started && IsFlag(byte)) Malformed();
      // The position stays on the flag, which lets ReadFollowingNumber tell this case from the end
      // of the data.
      if (!started && IsFlag(byte)) return false;
      continue;
    }
    started = true;
    // Ten 6-bit or twelve 5-bit digits fit, which also keeps the shift below the 64 bits of
    // magnitude.
    if (shift + bitsPerDigit > kMaxBits) Malformed();
    magnitude |= static_cast<uint64_t>(digit) << shift;
    shift += bitsPerDigit;
    if (kind == TDigit::Last) {
      ++position_;
      // Digits 5 then 2 in base 64 give 5 + 2 * 64 = 133: halved to 66, and negative because 133
      // is odd.
      const double value = static_cast<double>(magnitude >> 1);
      number = (magnitude & 1) ? -value : value;
      return true;
    }
  }
  return false;  // the data ends, maybe in the middle of a number
}

bool TEncodedPolyline::ReadFollowingNumber(double& value) {
  if (!ReadNumber(value)) {
    // Another flag where the number belongs: malformed.
    if (position_ < data_.size()) Malformed();
    return false;
  }
  return true;
}

bool TEncodedPolyline::Next(TEncodedMove& move) {
  move = {};
  while (position_ < data_.size()) {
    const auto byte = static_cast<unsigned char>(data_[position_]);
    unsigned digit = 0;
    // Only a peek: the position must stay on this byte, since ReadNumber reads it again as x's
    // first digit.
    if (Classify(byte, digit) != TDigit::None) {
      double x = 0.0, y = 0.0;
      if (!ReadNumber(x) || !ReadFollowingNumber(y)) return false;
      move.x = x * scale_;
      move.y = y * scale_;
      return true;
    }
    ++position_;
    double value = 0.0;
    switch (byte) {
      case '<': move.penUp = true; break;
      case '=': move.absolute = true; break;
      case '7': sevenBit_ = true; break;
      case ':':
        if (!ReadFollowingNumber(value)) return false;
        break;
      case '>':
        if (!ReadFollowingNumber(value)) return false;
        if (value < 0 || value > kMaxFractionBits) Malformed();
        // A value of 3 gives a scale of 0.125, so a later coordinate of 20 becomes 2.5.
        scale_ = std::ldexp(1.0, -static_cast<int>(value));
        break;
      default: break;  // read over
    }
  }
  return false;
}

}  // namespace farrow
