/*
 * Fills text patterns and compares UTF-16 texts one unit at a time. FormatText makes a single pass
 * over the pattern and never rescans what it inserts, so a "%s" inside an argument stays as text.
 * CompareTextNoCase folds both sides through FoldCase, which leaves Latin Extended-A to
 * UpperLatinExtendedA; no locale takes part.
 */
#include "platform/text_format.h"

#include <algorithm>

namespace platform {
namespace {

// Simple upper-case mapping of Latin Extended-A (U+0100..U+017F), where
// most pairs are (upper, lower) on even/odd code points and three runs are
// shifted by one.
char16_t UpperLatinExtendedA(char16_t c) {
  const bool upperIsOdd = (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
  if (c == 0x0131) return u'I';  // dotless i
  if (c == 0x017F) return u'S';  // long s
  // Of these only U+0149 would change below, where it would wrongly become U+0148.
  if (c == 0x0130 || c == 0x0138 || c == 0x0149 || c == 0x0178) return c;
  const bool isOdd = (c & 1) != 0;
  // A unit with the wrong parity for an upper-case letter is the lower one of its pair: U+0101
  // gives U+0100, U+013A gives U+0139.
  return isOdd != upperIsOdd ? static_cast<char16_t>(c - 1) : c;
}

char16_t FoldCase(char16_t c) {
  // U+00F7 is the division sign; subtracting 0x20 would turn it into the multiplication sign.
  if ((c >= u'a' && c <= u'z') || (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) ||
      (c >= 0xFF41 && c <= 0xFF5A)) {
    return static_cast<char16_t>(c - 0x20);
  }
  if (c == 0x00FF) return 0x0178;  // y with diaeresis
  if (c >= 0x0100 && c <= 0x017F) return UpperLatinExtendedA(c);
  return c;
}

}  // namespace

std::u16string FormatText(std::u16string_view pattern, std::span<const std::u16string_view> args) {
  std::u16string out;
  std::size_t nextArg = 0;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char16_t next = at + 1 < pattern.size() ? pattern[at + 1] : u'\0';
    if (pattern[at] == u'%' && next == u's') {
      if (nextArg < args.size()) {
        out += args[nextArg];
      }
      ++nextArg;
      ++at;
    } else if (pattern[at] == u'%' && next == u'%') {
      out += u'%';
      ++at;
    } else {
      out += pattern[at];
    }
  }
  return out;
}

int CompareTextNoCase(std::u16string_view a, std::u16string_view b) {
  // Cutting before the lengths are compared makes texts of 300 and 400 units equal when their
  // first 257 match.
  a = a.substr(0, std::min(a.size(), kCompareTextLimit));
  b = b.substr(0, std::min(b.size(), kCompareTextLimit));
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const int difference = FoldCase(a[i]) - FoldCase(b[i]);
    if (difference != 0) {
      return difference;
    }
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace platform
