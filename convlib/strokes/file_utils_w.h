#pragma once
// File names as the library's callers hand them over: narrow byte strings.
// They go to the file system as they stand; a name written in Shift-JIS on a
// UTF-8 system is found through its decoded file name.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "convlib/farrow3.h"

namespace farrow {

enum class FileType : int32_t {
  Dxf = FARROW3_FILE_DXF,
  Vec = FARROW3_FILE_VEC,
  Hpgl = FARROW3_FILE_HPGL,
  Bmp = FARROW3_FILE_BMP,
  Jpeg = FARROW3_FILE_JPEG,
  Other = FARROW3_FILE_OTHER,
  Png = FARROW3_FILE_PNG,
};

// A fixed-size path field: its bytes up to the first NUL or the field's end.
std::string_view PathField(const char* field, std::size_t fieldSize);

// The path a file is opened under: `bytes` when something that is not a
// folder exists there; otherwise the folder part of `bytes` joined with the
// file name decoded from code page 932, when that exists; otherwise `bytes`
// (which then names no file).
std::filesystem::path ResolvePath(std::string_view bytes);

// The file type from the extension of `bytes` (text from the last '.' after
// the last '/', any case); the file is not looked at.
FileType FileTypeOf(std::string_view bytes);

// True when something that is not a folder exists at `path`.
bool IsFile(const std::filesystem::path& path);

// True for a regular file (links followed): what the readers open. A FIFO
// or device counts as a file that exists but cannot be read.
bool IsRegularFile(const std::filesystem::path& path);

}  // namespace farrow
