#pragma once
// The preferences dialog's rules that need no window: which font tab shows
// first, which font set a tab edits, how a field describes its font file,
// and the settings the dialog edits (its two check boxes say the opposite
// of their settings).
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "editor/settings/ini_file.h"

namespace quillet {

inline constexpr int kFontTabCount = 3;
inline constexpr int kFontLevelCount = 3;
// The width a font's title is padded to in its field.
inline constexpr int kFontTitleColumns = 20;

// Tab 1 (Japanese) for marker language 0, tab 2 (Chinese) for 2, tab 0
// (Western) for any other.
int FirstFontTab(int markerLanguage);
// Tab 0 edits the Western set, tab 1 the Japanese set, tab 2 the Chinese set.
FontSet FontSetOfTab(int tab);

// The columns a text takes in a fixed-pitch field: one for each character
// up to code 127, two for every other.
int TextColumns(std::u16string_view text);
// `text` followed by blanks up to `columns` columns; a wider text stays as
// it is.
std::u16string PadToColumns(std::u16string_view text, int columns);

// What a font field shows for the file `name` in `fontFolder`: "Not
// Selected" for no name; the font's title padded to 20 columns followed by
// "[name]"; "Cannot Find Selected Font" when its title cannot be read.
std::u16string FontFileDescription(const std::filesystem::path& fontFolder, std::u16string_view name);

// The settings the preferences dialog edits, as its controls show them.
struct PreferenceValues {
  // The file names of the three levels of each set, indexed by FontSet.
  std::array<std::array<std::u16string, kFontLevelCount>, kFontTabCount> fontNames;
  bool hideObjectList = false;  // the check box "Do not display Object List."
  bool keepTool = false;        // the check box "Continue using previously selected tool."

  static PreferenceValues Read(const IniFile& settings);
  void Store(IniFile& settings) const;

  // Level 1..3 of the set tab `tab` edits.
  std::u16string& FontName(int tab, int level);
  const std::u16string& FontName(int tab, int level) const;
};

}  // namespace quillet
