/*
 * Walks the program with one cursor, position_, which ReadCharacter moves a whole character at a
 * time. NextInstruction finds a mnemonic and sets inParameters_; NextItem or RawParameters then
 * consume the parameters and clear the flag at their end. A caller may leave parameters unread,
 * since NextInstruction first skips the rest.
 */
#include "convlib/hpgl/hpgl_reader.h"

#include <charconv>

#include "convlib/strokes/text_code_page.h"

namespace farrow {
namespace {

constexpr TextLocale kSystemLeadByteRule = TextLocale::Japanese;
constexpr unsigned char kLabelTerminator = 0x03;
constexpr unsigned char kFullWidthSpace[2] = {0x81, 0x40};

bool IsLetter(unsigned char byte) { return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'); }

char Upper(unsigned char letter) { return static_cast<char>(letter >= 'a' ? letter - ('a' - 'A') : letter); }

bool IsLabel(const THpglReader::TMnemonic& mnemonic) {
  return (mnemonic[0] == 'L' && mnemonic[1] == 'B') || (mnemonic[0] == 'B' && mnemonic[1] == 'L');
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool THpglReader::ReadCharacter(TCharacter& character) {
  while (position_ < program_.size() && program_[position_] == '\0') ++position_;
  if (position_ >= program_.size()) return false;
  // A lead byte that ends the program has no partner and counts as one byte, so reading start + 1
  // of a pair stays in range.
  const bool pair = IsLeadByte(ByteAt(position_), kSystemLeadByteRule) && position_ + 1 < program_.size();
  character = {position_, pair ? std::size_t{2} : std::size_t{1}};
  position_ += character.length;
  return true;
}

bool THpglReader::IsSeparator(const TCharacter& character) const {
  if (character.length == 2) {
    return ByteAt(character.start) == kFullWidthSpace[0] && ByteAt(character.start + 1) == kFullWidthSpace[1];
  }
  switch (program_[character.start]) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case ',': return true;
    default: return false;
  }
}

bool THpglReader::NextInstruction(TMnemonic& mnemonic) {
  // Must run before label_ is set below: the old value decides where the old parameters end.
  SkipParameters();
  std::size_t collected = 0;
  TCharacter character;
  while (ReadCharacter(character)) {
    const unsigned char byte = ByteAt(character.start);
    if (character.length != 1 || !IsLetter(byte)) {
      // The two letters must be adjacent: "P UD" drops the P at the blank and yields "UD".
      collected = 0;
      continue;
    }
    mnemonic[collected++] = Upper(byte);
    if (collected == mnemonic.size()) {
      inParameters_ = true;
      label_ = IsLabel(mnemonic);
      return true;
    }
  }
  return false;
}

// For "PU10,20;" the calls give "10", then "20" (the ";" ends it and clears inParameters_), then
// false.
bool THpglReader::NextItem(std::string_view& item) {
  item_.clear();
  TCharacter character;
  while (inParameters_) {
    const std::size_t before = position_;
    if (!ReadCharacter(character)) {
      inParameters_ = false;
      break;
    }
    const unsigned char byte = ByteAt(character.start);
    if (character.length == 1 && byte == (label_ ? kLabelTerminator : ';')) {
      inParameters_ = false;
    } else if (label_) {
      // Label text is read over, never split.
    } else if (character.length == 1 && IsLetter(byte)) {
      // Going back leaves the letter unread, so in "PU10PD" the P still starts the next mnemonic.
      position_ = before;  // the next instruction's mnemonic
      inParameters_ = false;
    } else if (IsSeparator(character)) {
      if (!item_.empty()) break;
    } else {
      // Copied by character because skipped NULs may lie inside an item, which a view of program_
      // would include.
      item_.append(program_.substr(character.start, character.length));
    }
  }
  item = item_;
  return !item_.empty();
}

// Searches plain bytes, so letters, commas and lead bytes in the data end nothing. The view points
// into the program, not into item_, and later calls leave it intact.
std::string_view THpglReader::RawParameters() {
  if (!inParameters_) return {};
  inParameters_ = false;
  const std::size_t start = position_;
  const std::size_t end = program_.find(';', start);
  position_ = end == std::string_view::npos ? program_.size() : end + 1;
  return program_.substr(start, (end == std::string_view::npos ? program_.size() : end) - start);
}

void THpglReader::SkipParameters() {
  std::string_view ignored;
  while (inParameters_) NextItem(ignored);
}

// The characters are checked first because from_chars would also accept exponents, "inf" and
// "nan", and would refuse a leading "+". "-.5" loses its sign, parses as 0.5 and is negated.
std::optional<double> ParseHpglNumber(std::string_view item) {
  const bool negative = !item.empty() && item.front() == '-';
  if (!item.empty() && (item.front() == '-' || item.front() == '+')) item.remove_prefix(1);
  std::size_t digits = 0, points = 0;
  bool wholePartAboveZero = false;
  for (const char c : item) {
    if (IsDigit(c)) {
      ++digits;
      if (points == 0 && c != '0') wholePartAboveZero = true;
    } else if (c == '.') {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || points > 1) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
  // from_chars reports too large and too small alike; a non-zero digit before the point tells them
  // apart.
  if (error == std::errc::result_out_of_range) {
    // Out of range below is a fraction too small for a double: zero.
    if (wholePartAboveZero) return std::nullopt;
    value = 0.0;
  } else if (error != std::errc{} || end != item.data() + item.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace farrow
