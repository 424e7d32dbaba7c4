#include "platform/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// glibc's names for the Windows code pages. "SHIFT_JIS" is deliberately not
// used for 932: it maps 0x5C and 0x7E differently and lacks the vendor
// extensions (NEC specials, IBM extensions) that Windows text relies on.
const char* IconvName(CodePage codePage) {
  switch (codePage) {
    case CodePage::Cp932: return "CP932";
    case CodePage::Cp936: return "CP936";
    case CodePage::Cp1252: return "CP1252";
  }
  throw std::invalid_argument("unknown code page");
}

class IconvHandle {
 public:
  IconvHandle(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
  }
  ~IconvHandle() { iconv_close(handle_); }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;
  iconv_t get() const { return handle_; }

 private:
  iconv_t handle_;
};

// How many input bytes to step over when iconv rejects the sequence at the
// start of `rest`. The caller has already emitted one replacement for it.
using SkipLength = std::size_t (*)(std::string_view rest);

// Runs the whole input through iconv. A rejected sequence (EILSEQ) yields
// `replacement` and conversion resumes after `skip(rest)` bytes; an
// incomplete sequence at the end (EINVAL) yields one replacement and ends
// the text. Output is collected in fixed chunks, so E2BIG only means "flush
// and go on"; every pass either consumes input or fills output, so the loop
// always terminates.
std::string Convert(const IconvHandle& converter, std::string_view input, std::string_view replacement,
                    SkipLength skip) {
  std::string output;
  output.reserve(input.size() * 2);
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  char chunk[4096];
  while (inLeft > 0) {
    char* out = chunk;
    std::size_t outLeft = sizeof chunk;
    const std::size_t result = iconv(converter.get(), &in, &inLeft, &out, &outLeft);
    const int error = errno;
    output.append(chunk, static_cast<std::size_t>(out - chunk));
    if (result != static_cast<std::size_t>(-1)) {
      break;
    }
    if (error == E2BIG && out != chunk) {
      continue;
    }
    output.append(replacement);
    if (error != EILSEQ) {
      break;  // EINVAL: truncated sequence at the end; anything else: give up
    }
    const std::size_t step = std::min(skip(std::string_view(in, inLeft)), inLeft);
    in += step;
    inLeft -= step;
  }
  return output;
}

std::size_t SkipOneByte(std::string_view) { return 1; }

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

char16_t ReadUnitLe(std::string_view bytes, std::size_t at) {
  return static_cast<char16_t>(static_cast<unsigned char>(bytes[at]) |
                               (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// A character iconv cannot write is one UTF-16 unit, or two when it is a
// valid surrogate pair (a character outside the BMP gets one '?', as on
// Windows).
std::size_t SkipOneUtf16Character(std::string_view rest) {
  if (rest.size() >= 4 && IsHighSurrogate(ReadUnitLe(rest, 0)) && IsLowSurrogate(ReadUnitLe(rest, 2))) {
    return 4;
  }
  return 2;
}

}  // namespace

std::string Utf16ToLeBytes(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

std::u16string Utf16FromLeBytes(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size() / 2);
  for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
    text.push_back(ReadUnitLe(bytes, at));
  }
  return text;
}

namespace {

void AppendUtf16(std::u16string& out, char32_t codePoint) {
  if (codePoint < 0x10000) {
    out.push_back(static_cast<char16_t>(codePoint));
    return;
  }
  codePoint -= 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

// The shape of a well-formed UTF-8 sequence by its lead byte: its length and
// the allowed range of the second byte. The narrowed second-byte ranges
// exclude overlong forms, surrogates and code points above U+10FFFF.
struct Utf8Lead {
  int length = 0;  // 0: the byte cannot start a sequence
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
};

Utf8Lead ClassifyUtf8Lead(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {};
}

// Decodes one character at `at`. Returns the code point and how many bytes
// it took; an ill-formed sequence gives U+FFFD for its maximal valid prefix
// (at least one byte), the usual practice for replacement.
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    return {lead, 1};
  }
  const Utf8Lead shape = ClassifyUtf8Lead(lead);
  if (shape.length == 0) {
    return {kReplacementCharacter, 1};
  }
  char32_t codePoint = lead & (0x7F >> shape.length);
  unsigned char low = shape.secondLow;
  unsigned char high = shape.secondHigh;
  for (int taken = 1; taken < shape.length; ++taken) {
    const std::size_t next = at + static_cast<std::size_t>(taken);
    if (next >= text.size()) {
      return {kReplacementCharacter, static_cast<std::size_t>(taken)};
    }
    const auto byte = static_cast<unsigned char>(text[next]);
    if (byte < low || byte > high) {
      return {kReplacementCharacter, static_cast<std::size_t>(taken)};
    }
    codePoint = (codePoint << 6) | (byte & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return {codePoint, static_cast<std::size_t>(shape.length)};
}

}  // namespace

std::string WideToCodePage(std::u16string_view text, CodePage codePage) {
  const IconvHandle converter(IconvName(codePage), "UTF-16LE");
  return Convert(converter, Utf16ToLeBytes(text), "?", SkipOneUtf16Character);
}

std::u16string CodePageToWide(std::string_view bytes, CodePage codePage) {
  const IconvHandle converter("UTF-16LE", IconvName(codePage));
  return Utf16FromLeBytes(Convert(converter, bytes, "\xFD\xFF", SkipOneByte));
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto [codePoint, length] = DecodeUtf8(text, at);
    AppendUtf16(out, codePoint);
    at += length;
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char32_t unit = text[at];
    if (IsHighSurrogate(unit) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[at + 1] - 0xDC00));
      ++at;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(out, kReplacementCharacter);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace platform
