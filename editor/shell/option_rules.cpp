/*
 * Holds the font and check-box rules of the preferences dialog and copies its values from and to
 * the settings. Read and Store are mirror images: both walk every tab and level, go through
 * FontSetOfTab, and invert the two flags, so a change to one needs the same change in the other.
 * FontFileDescription builds a field's text from the title read from the font file.
 */
#include "editor/shell/option_rules.h"

#include <utility>

#include "editor/model/kx_font.h"
#include "editor/texts/resource_data.h"
#include "platform/code_page.h"

namespace quillet {
namespace {

constexpr char16_t kLastSingleColumnCode = 127;

std::size_t SetIndex(FontSet set) { return static_cast<std::size_t>(set); }

}  // namespace

int FirstFontTab(int markerLanguage) {
  switch (markerLanguage) {
    case 0: return 1;
    case 2: return 2;
    default: return 0;
  }
}

FontSet FontSetOfTab(int tab) {
  switch (tab) {
    case 1: return FontSet::Japanese;
    case 2: return FontSet::SimplifiedChinese;
    default: return FontSet::Western;
  }
}

int TextColumns(std::u16string_view text) {
  int columns = 0;
  // Counts UTF-16 units: two Latin letters and one kanji take 2 + 2 = 4 columns.
  for (const char16_t unit : text) columns += unit > kLastSingleColumnCode ? 2 : 1;
  return columns;
}

std::u16string PadToColumns(std::u16string_view text, int columns) {
  std::u16string padded(text);
  const int missing = columns - TextColumns(text);
  // A wider text gives a negative count, which would turn into a huge size_t.
  if (missing > 0) padded.append(static_cast<std::size_t>(missing), u' ');
  return padded;
}

std::u16string FontFileDescription(const std::filesystem::path& fontFolder, std::u16string_view name) {
  // Tested first, since an empty name would make the path that of the folder itself.
  if (name.empty()) return std::u16string(Text(TextId::OptionFontNotSelected));
  const FontTitle title = KxFont::readTitle(fontFolder / platform::Utf16ToUtf8(name));
  if (title.result != FontFileResult::Done) return std::u16string(Text(TextId::OptionFontNotFound));
  return PadToColumns(title.title, kFontTitleColumns) + u"[" + std::u16string(name) + u"]";
}

PreferenceValues PreferenceValues::Read(const IniFile& settings) {
  PreferenceValues values;
  for (int tab = 0; tab < kFontTabCount; ++tab) {
    for (int level = 1; level <= kFontLevelCount; ++level)
      values.FontName(tab, level) = settings.FontFile(FontSetOfTab(tab), level);
  }
  values.hideObjectList = !settings.showObjList;
  values.keepTool = !settings.backToSelect;
  return values;
}

void PreferenceValues::Store(IniFile& settings) const {
  for (int tab = 0; tab < kFontTabCount; ++tab) {
    for (int level = 1; level <= kFontLevelCount; ++level)
      settings.FontFile(FontSetOfTab(tab), level) = FontName(tab, level);
  }
  settings.showObjList = !hideObjectList;
  settings.backToSelect = !keepTool;
}

std::u16string& PreferenceValues::FontName(int tab, int level) {
  return const_cast<std::u16string&>(std::as_const(*this).FontName(tab, level));
}

const std::u16string& PreferenceValues::FontName(int tab, int level) const {
  // The set's number, not the tab, picks the row, so FontSet values must stay below kFontTabCount;
  // levels start at 1, the array at 0.
  return fontNames[SetIndex(FontSetOfTab(tab))][static_cast<std::size_t>(level - 1)];
}

}  // namespace quillet
