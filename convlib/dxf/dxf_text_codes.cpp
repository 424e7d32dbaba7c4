#include "convlib/dxf/dxf_text_codes.h"

#include "platform/full_width_code.h"

namespace farrow {
namespace {

constexpr uint16_t kNoCode = 0;

uint16_t TwoBytes(unsigned char lead, unsigned char trail) {
  return static_cast<uint16_t>(lead << 8 | trail);
}

bool IsShiftJisLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Half-width katakana and their sound marks (code page 932).
constexpr unsigned char kVoicedMark = 0xDE;
constexpr unsigned char kSemiVoicedMark = 0xDF;
constexpr unsigned char kHalfWidthU = 0xB3;
constexpr uint16_t kFullWidthVu = 0x8394;

bool TakesVoicedMark(unsigned char b) { return (b >= 0xB6 && b <= 0xC4) || (b >= 0xCA && b <= 0xCE); }
bool TakesSemiVoicedMark(unsigned char b) { return b >= 0xCA && b <= 0xCE; }

// The voiced full-width katakana of a half-width one followed by `mark`, or
// 0 when the two do not combine. In Shift-JIS the voiced form follows its
// plain one directly (ガ after カ), the semi-voiced one two after it (パ
// after ハ).
uint16_t VoicedKatakana(unsigned char kana, unsigned char mark) {
  if (mark == kVoicedMark) {
    if (kana == kHalfWidthU) return kFullWidthVu;
    if (TakesVoicedMark(kana)) return static_cast<uint16_t>(platform::FullWidthShiftJisCode(kana) + 1);
  }
  if (mark == kSemiVoicedMark && TakesSemiVoicedMark(kana)) {
    return static_cast<uint16_t>(platform::FullWidthShiftJisCode(kana) + 2);
  }
  return kNoCode;
}

std::vector<uint16_t> JapaneseCodes(std::string_view text) {
  std::vector<uint16_t> codes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (IsShiftJisLead(b)) {
      codes.push_back(i + 1 < text.size() ? TwoBytes(b, next) : kNoCode);
      ++i;
    } else if (const uint16_t voiced = VoicedKatakana(b, next); voiced != kNoCode) {
      codes.push_back(voiced);
      ++i;
    } else {
      codes.push_back(platform::FullWidthShiftJisCode(b));  // a blank is the full-width space
    }
  }
  return codes;
}

uint16_t ChineseSingleByteCode(unsigned char b) {
  switch (b) {
    case ' ': return 0xA1A1;
    case '$': return 0xA1E7;
    case '~': return 0xA1AB;
    default: break;
  }
  if (b >= 0x21 && b <= 0x7E) return TwoBytes(0xA3, static_cast<unsigned char>(b + 0x80));
  return kNoCode;
}

std::vector<uint16_t> ChineseCodes(std::string_view text) {
  std::vector<uint16_t> codes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b > 0xA0 && b != 0xFF) {
      codes.push_back(i + 1 < text.size() ? TwoBytes(b, static_cast<unsigned char>(text[i + 1])) : kNoCode);
      ++i;
    } else {
      codes.push_back(ChineseSingleByteCode(b));
    }
  }
  return codes;
}

}  // namespace

std::vector<uint16_t> TextCodes(std::string_view text, TextLocale locale) {
  return locale == TextLocale::Japanese ? JapaneseCodes(text) : ChineseCodes(text);
}

}  // namespace farrow
