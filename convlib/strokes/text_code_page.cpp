/*
 * Holds the process-wide locale, while the lead byte test goes by the locale passed in.
 */
#include "convlib/strokes/text_code_page.h"

namespace farrow {
namespace {

TextLocale g_textLocale = TextLocale::SimplifiedChinese;

}  // namespace

TextLocale CurrentTextLocale() { return g_textLocale; }

void SelectTextLocale(TextLocale locale) { g_textLocale = locale; }

bool IsLeadByte(unsigned char byte, TextLocale locale) {
  // 0xB0 is a single byte here but a lead byte under the other rule.
  if (locale == TextLocale::Japanese) return (byte >= 0x80 && byte <= 0xA0) || byte >= 0xE0;
  return byte >= 0xA1 && byte <= 0xFE;
}

}  // namespace farrow
