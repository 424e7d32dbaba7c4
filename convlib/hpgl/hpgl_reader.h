#pragma once
// Reading a plot program instruction by instruction: a two-letter mnemonic,
// then its parameter items, pulled one at a time so that an instruction with
// millions of items costs no more memory than its longest item.
//
// Characters: NUL bytes are skipped; a lead byte and the byte after it are
// one (double-byte) character, so a trail byte that happens to be a letter
// or a separator is never taken for one. Narrow text of the system is taken
// as code page 932, as the library does for file names, so the lead bytes
// are those of the Japanese rule.
//
// A mnemonic is the first two single-byte letters in a row (any other
// character starts the collection again). Its parameters run up to ";", or
// up to a single-byte letter, which is left for the next mnemonic (plot
// files need not separate instructions). Labels (LB, BL) run up to the byte
// 0x03 instead, so the text of a label is never read as instructions; their
// parameters are not split into items. Items are separated by blanks, the
// full-width space, tabs, line breaks and commas; empty items are skipped.
// An encoded polyline (PE) reads its parameters as raw bytes instead.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace farrow {

class THpglReader {
 public:
  using TMnemonic = std::array<char, 2>;  // upper case

  explicit THpglReader(std::string_view program) : program_(program) {}

  // Reads over what is left of the current instruction and reads the next
  // mnemonic. False when the program ends first.
  bool NextInstruction(TMnemonic& mnemonic);

  // The next parameter item of the current instruction, valid until the
  // next call. False once its parameters have ended.
  bool NextItem(std::string_view& item);

  // The rest of the current instruction's parameters as raw bytes, up to
  // ";" (read, not returned) or the end of the program: the encoded
  // polyline's data, whose bytes are digits whatever they would be as text.
  std::string_view RawParameters();

 private:
  struct TCharacter {
    std::size_t start;
    std::size_t length;  // 1, or 2 for a double-byte character
  };

  bool ReadCharacter(TCharacter& character);
  unsigned char ByteAt(std::size_t index) const { return static_cast<unsigned char>(program_[index]); }
  bool IsSeparator(const TCharacter& character) const;
  void SkipParameters();

  std::string_view program_;
  std::size_t position_ = 0;
  bool inParameters_ = false;
  bool label_ = false;
  std::string item_;
};

// An item as a number: an optional sign and decimal digits with at most one
// '.'. A value too small for a double reads as 0; nullopt for anything else
// that is not such a number, and for a value too large for a double.
std::optional<double> ParseHpglNumber(std::string_view item);

}  // namespace farrow
