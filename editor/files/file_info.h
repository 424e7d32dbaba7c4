#pragma once
// The summary of a logo file and the result codes of the file operations.
#include <cstdint>
#include <filesystem>
#include <string>

#include "editor/model/vec_point.h"

namespace quillet {

enum class FileKind : uint8_t { Vec = 0, Logo = 1 };

struct TFileInfo {
  std::filesystem::path path;  // set by the caller
  FileKind kind = FileKind::Vec;
  std::u16string title;
  std::u16string machine;  // .LOGO only
  VecPoint min;            // .VEC only: smallest raw x and y
  VecPoint max;            // .VEC only: largest raw x and y
};

// Result codes of readInfo, read and write.
enum class FileResult : uint8_t {
  Done = 0,
  Damaged = 2,         // cannot open or damaged; write: temporary file or write error
  StaleTemporary = 3,  // write: an old temporary file cannot be deleted
  CannotReplace = 4,   // write: the temporary file cannot replace the target
  VecCountOutOfRange = 5,
  UnknownKind = 6,
  OutsideGrid = 7,     // write .VEC: a point beyond ±halfGrid
  NewerVersion = 8,    // read .LOGO of a version above 5
  TooLarge = 9,        // write: too many points or objects
  HeaderDamaged = 10,  // readInfo .LOGO
};

}  // namespace quillet
