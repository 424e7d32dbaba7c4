#pragma once
// The decisions of the logo and font file dialog that need no window: which
// extension a typed name gets before the dialog may close, and how the font
// preview pages through the characters.
#include <filesystem>
#include <optional>
#include <string>

namespace quillet {

// The extension the selected filter wants: ".VEC" for filter 1, ".LOGO"
// for any other (filter indexes start at 1).
std::string WantedLogoExtension(int filterIndex);
inline constexpr char kFontExtension[] = ".FON";

// The text from the last point of the typed name's file-name part, point
// included; empty without a point.
std::string TypedExtension(const std::filesystem::path& typed);

// An open dialog may close when the typed file exists with the wanted
// extension (nothing appended), or when typed name + wanted extension exists
// (that extension appended). None keeps the dialog open.
std::optional<std::string> OpenDialogAppendix(const std::filesystem::path& typed, const std::string& wanted);
// The font dialog accepts any existing file, else typed name + ".FON".
std::optional<std::string> FontDialogAppendix(const std::filesystem::path& typed);
// A save dialog always closes; the wanted extension is appended unless the
// typed name already ends in it (compared without regard to case).
std::string SaveDialogAppendix(const std::filesystem::path& typed, const std::string& wanted);

// The character page of the font preview: a grid of thumbnails.
struct FontPage {
  int columns = 5;
  int rows = 0;
  int cellSize = 0;  // the glyph square; each thumbnail adds a 1-pixel border
  int firstGlyph = 0;

  int glyphsPerPage() const { return columns * rows; }
  bool CanPageForward(int charCount) const { return firstGlyph + glyphsPerPage() < charCount; }
  bool CanPageBack() const { return firstGlyph > 0; }
  // A page step keeps the last column of the page in view.
  void PageForward(int charCount);
  void PageBack();
};

FontPage LayOutFontPage(int previewWidth, int previewHeight);

}  // namespace quillet
