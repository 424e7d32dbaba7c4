#pragma once
// Reading a whole file for a parser, and writing one through the temporary
// file beside it (target name + "__").
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "editor/files/file_info.h"
#include "platform/code_page.h"

namespace quillet {

inline constexpr char kTemporarySuffix[] = "__";

// nullopt when the file cannot be read or exceeds `maxBytes`.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

// The data are complete and flushed in P + "__" (beside the file a link at
// P names) before one rename replaces that file, so the old file survives
// any failure. Done, StaleTemporary (an old temporary that cannot be
// removed), Damaged (cannot create or write) or CannotReplace (a
// write-protected target, the rename failed, or the folder not flushed).
FileResult WriteThroughTemporary(const std::filesystem::path& path, std::string_view bytes);

// `text` in the narrow code page, cut to `maxBytes` bytes.
std::string NarrowCut(std::u16string_view text, platform::CodePage codePage, std::size_t maxBytes);
// The text of a zero-terminated narrow field.
std::u16string NarrowField(std::string_view field, platform::CodePage codePage);

}  // namespace quillet
