/*
 * Decides which extension a typed file name needs, from the wanted extension and, for opening, the
 * files on disk, and computes the font preview's paging. The open and font rules return an empty
 * string for the name as typed, an extension to append, or nothing when no file fits. FontPage is
 * laid out from the preview's size first, since both page steps depend on its row count.
 */
#include "editor/shell/open_dialog_rules.h"

#include <algorithm>
#include <cctype>

namespace quillet {
namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::filesystem::path WithAppendix(const std::filesystem::path& typed, const std::string& appendix) {
  std::filesystem::path result = typed;
  // Adds to the whole name and replaces nothing: "plate.v2" becomes "plate.v2.LOGO".
  result += appendix;
  return result;
}

}  // namespace

std::string WantedLogoExtension(int filterIndex) { return filterIndex == 1 ? ".VEC" : ".LOGO"; }

std::string TypedExtension(const std::filesystem::path& typed) {
  const std::string name = typed.filename().string();
  const std::size_t point = name.rfind('.');
  return point == std::string::npos ? std::string() : name.substr(point);
}

std::optional<std::string> OpenDialogAppendix(const std::filesystem::path& typed, const std::string& wanted) {
  if (IsFile(typed) && SameIgnoringCase(TypedExtension(typed), wanted)) return std::string();
  if (IsFile(WithAppendix(typed, wanted))) return wanted;
  return std::nullopt;
}

std::optional<std::string> FontDialogAppendix(const std::filesystem::path& typed) {
  if (IsFile(typed)) return std::string();
  if (IsFile(WithAppendix(typed, kFontExtension))) return std::string(kFontExtension);
  return std::nullopt;
}

std::string SaveDialogAppendix(const std::filesystem::path& typed, const std::string& wanted) {
  return SameIgnoringCase(TypedExtension(typed), wanted) ? std::string() : wanted;
}

void FontPage::PageForward(int charCount) {
  // With 5 columns and 4 rows the page advances by 16 of its 20 glyphs.
  if (CanPageForward(charCount)) firstGlyph += (columns - 1) * rows;
}

void FontPage::PageBack() {
  if (CanPageBack()) firstGlyph = std::max(0, firstGlyph - (columns - 1) * rows);
}

FontPage LayOutFontPage(int previewWidth, int previewHeight) {
  FontPage page;
  page.cellSize = previewWidth / page.columns - 2;
  // Rounds up, so a partly visible row counts: with 50-pixel cells and height 200, 251 / 52 gives
  // 4 rows.
  page.rows = (page.cellSize + previewHeight + 1) / (page.cellSize + 2);
  return page;
}

}  // namespace quillet
