/*
 * Wraps the platform's file access for the format handlers and converts text to and from narrow
 * byte fields. Write outcomes are folded into the smaller set of result codes that callers pass
 * on.
 */
#include "editor/files/file_transfer.h"

#include "platform/atomic_file.h"

namespace quillet {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
  return platform::ReadWholeFile(path, maxBytes);
}

FileResult WriteThroughTemporary(const std::filesystem::path& path, std::string_view bytes) {
  // There is no default case, so a compiler that warns about unhandled enumerators will point here
  // when a new outcome is added.
  switch (platform::WriteFileAtomically(path, bytes, kTemporarySuffix)) {
    case platform::WriteFileResult::Ok: return FileResult::Done;
    case platform::WriteFileResult::StaleTemporary: return FileResult::StaleTemporary;
    case platform::WriteFileResult::CannotCreate: return FileResult::Damaged;
    case platform::WriteFileResult::ReadOnlyTarget:
    case platform::WriteFileResult::CannotReplace:
    case platform::WriteFileResult::NotAFile:
    case platform::WriteFileResult::NotFlushed: break;
  }
  return FileResult::CannotReplace;
}

std::string NarrowCut(std::u16string_view text, platform::CodePage codePage, std::size_t maxBytes) {
  std::string narrow = platform::WideToCodePage(text, codePage);
  // The limit counts bytes, not characters, so it can be applied only after the conversion: two
  // kanji take four bytes in code page 932.
  if (narrow.size() > maxBytes) narrow.resize(maxBytes);
  return narrow;
}

std::u16string NarrowField(std::string_view field, platform::CodePage codePage) {
  // Without a zero, find gives npos and substr then takes the whole field.
  const std::size_t end = field.find('\0');
  return platform::CodePageToWide(field.substr(0, end), codePage);
}

}  // namespace quillet
