#pragma once
// Bringing a marker-font file the user chose into the marker-font folder,
// where the settings name it by its file name alone. A file from another
// folder is copied there; an existing file of that name is replaced only
// when the user agrees, and the copy is written whole or not at all.
#include <filesystem>
#include <functional>
#include <string>

namespace quillet {

enum class FontImportResult {
  AlreadyInFolder,  // the chosen file is in the font folder
  Copied,
  Declined,      // the user kept the file of that name in the folder
  InvalidName,   // the chosen path names no plain file
  CannotRead,    // the chosen file could not be read
  CannotWrite,   // the copy could not be written
};

struct FontImport {
  FontImportResult result = FontImportResult::InvalidName;
  std::u16string name;  // the file name the settings take (when usable)
  std::string failure;  // why reading or writing failed, for the log

  // The slot takes `name`.
  bool usable() const {
    return result == FontImportResult::AlreadyInFolder || result == FontImportResult::Copied;
  }
};

// Marker fonts are far smaller; a larger file is not copied.
inline constexpr std::size_t kMaxFontFileBytes = 64u << 20;

// Makes `chosen` available in `fontFolder` under its file name. When a file
// of that name is there already (and is not the chosen one), `replace` is
// asked first.
FontImport ImportFontFile(const std::filesystem::path& chosen, const std::filesystem::path& fontFolder,
                          const std::function<bool()>& replace);

}  // namespace quillet
