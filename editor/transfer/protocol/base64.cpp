/*
 * Converts bytes to Base64 text and back by shifting six-bit digits through a 24-bit group. The
 * lookup table for decoding is computed at compile time from the alphabet the encoder indexes, so
 * the two directions cannot drift apart. Decoding validates the digits before it converts any of
 * them.
 */
#include "editor/transfer/protocol/base64.h"

#include <array>
#include <cstdint>

namespace quillet::transfer {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kNotInAlphabet = -1;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  // Zero is the value of 'A', so unused slots need a marker of their own.
  table.fill(kNotInAlphabet);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = int8_t(i);
  return table;
}
constexpr std::array<int8_t, 256> kDecodeTable = MakeDecodeTable();

// Without a '=' find gives npos, and substr then returns the whole text.
std::string_view UpToPadding(std::string_view text) { return text.substr(0, text.find('=')); }

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // Going through uint8_t keeps bytes from 0x80 up from being sign-extended over their
    // neighbours in the group.
    const uint32_t group = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 |
                           uint32_t(uint8_t(bytes[i + 2]));
    for (int shift = 18; shift >= 0; shift -= 6) text += kAlphabet[(group >> shift) & 0x3F];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest == 0) return text;
  uint32_t group = uint32_t(uint8_t(bytes[i])) << 16;
  if (rest == 2) group |= uint32_t(uint8_t(bytes[i + 1])) << 8;
  text += kAlphabet[(group >> 18) & 0x3F];
  text += kAlphabet[(group >> 12) & 0x3F];
  text += rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=';
  text += '=';
  return text;
}

bool IsBase64Text(std::string_view text) {
  for (const char c : UpToPadding(text))
    if (kDecodeTable[uint8_t(c)] == kNotInAlphabet) return false;
  return true;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  const std::string_view digits = UpToPadding(text);
  // After this check no lookup below can yield -1, whose set bits would spoil the accumulator.
  if (!IsBase64Text(digits)) return std::nullopt;
  std::string bytes;
  bytes.reserve(digits.size() / 4 * 3 + 2);
  uint32_t bits = 0;
  int bitCount = 0;
  for (const char c : digits) {
    bits = (bits << 6 | uint32_t(kDecodeTable[uint8_t(c)])) & 0xFFFFFF;
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes += char((bits >> bitCount) & 0xFF);
    }
  }
  // Fewer than eight leftover bits are dropped: "QUI" holds 18 bits, giving "AB" and two spare
  // bits.
  return bytes;
}

}  // namespace quillet::transfer
