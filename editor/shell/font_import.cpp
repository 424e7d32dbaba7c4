/*
 * Copies a chosen font file into the font folder in checked steps, each of which returns early
 * with its own result. Nothing in the folder is touched until the name is accepted, any
 * replacement is agreed to and the source has been read in full, so a refusal or a failed read
 * leaves an existing file as it was.
 */
#include "editor/shell/font_import.h"

#include <system_error>

#include "platform/atomic_file.h"
#include "platform/code_page.h"

namespace quillet {
namespace {

// A path ending in a slash has an empty filename(), and ".." would lead out of the folder; both
// are refused.
bool IsPlainFileName(const std::filesystem::path& name) {
  return !name.empty() && name != "." && name != ".." && name == name.filename();
}

// equivalent reports an error when a file does not exist and then returns false, so a missing
// target counts as a different file.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

}  // namespace

FontImport ImportFontFile(const std::filesystem::path& chosen, const std::filesystem::path& fontFolder,
                          const std::function<bool()>& replace) {
  FontImport import;
  const std::filesystem::path name = chosen.filename();
  if (!IsPlainFileName(name)) {
    import.failure = "the path names no file";
    return import;
  }
  import.name = platform::Utf8ToUtf16(name.string());
  const std::filesystem::path target = fontFolder / name;
  if (SameFile(chosen, target)) {
    import.result = FontImportResult::AlreadyInFolder;
    return import;
  }
  std::error_code error;
  // symlink_status does not follow links, so even a link whose target is gone counts as existing
  // and is asked about.
  if (std::filesystem::exists(std::filesystem::symlink_status(target, error)) && !replace()) {
    import.result = FontImportResult::Declined;
    return import;
  }
  const std::optional<std::string> bytes = platform::ReadWholeFile(chosen, kMaxFontFileBytes);
  if (!bytes) {
    import.result = FontImportResult::CannotRead;
    import.failure = "the file cannot be read";
    return import;
  }
  // A link of that name would carry the copy out of the folder: the file
  // replaces the link instead.
  if (std::filesystem::is_symlink(target, error)) std::filesystem::remove(target, error);
  const platform::WriteFileResult written = platform::WriteFileAtomically(target, *bytes);
  if (written != platform::WriteFileResult::Ok) {
    import.result = FontImportResult::CannotWrite;
    import.failure = std::string(platform::WriteFileResultText(written));
    return import;
  }
  import.result = FontImportResult::Copied;
  return import;
}

}  // namespace quillet
