/*
 * Turns a path handed over as raw bytes into a name that can be opened and into a file type.
 * ResolvePath tests the bytes as given first and builds the decoded name only when that fails, so
 * a name that already matches is not reinterpreted. FileTypeOf works on the text alone. No state
 * is kept between calls.
 */
#include "convlib/strokes/file_utils_w.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>

#include "platform/code_page.h"
#include "platform/ini_document.h"
#include "platform/path_util.h"

namespace farrow {
namespace {

// The path with its file name decoded from code page 932 into UTF-8.
std::filesystem::path WithShiftJisFileName(std::string_view bytes) {
  const std::filesystem::path path{std::string(bytes)};
  const std::string name = platform::FileNameWithExtension(path).native();
  const std::string decoded =
      platform::Utf16ToUtf8(platform::CodePageToWide(name, platform::CodePage::Cp932));
  // Only the file name is decoded; the folder part goes in front as DriveAndFolder returns it.
  return platform::DriveAndFolder(path).native() + decoded;
}

}  // namespace

std::string_view PathField(const char* field, std::size_t fieldSize) {
  // The bound lets a field filled to its end do without a NUL. The view points into the caller's
  // field, which must outlive it.
  return {field, ::strnlen(field, fieldSize)};
}

bool IsFile(const std::filesystem::path& path) { return !path.empty() && platform::FileExists(path); }

bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload turns a failed look-up into false instead of an exception.
  return std::filesystem::is_regular_file(path, error);
}

std::filesystem::path ResolvePath(std::string_view bytes) {
  std::filesystem::path asGiven{std::string(bytes)};
  if (IsFile(asGiven)) return asGiven;
  std::filesystem::path decoded = WithShiftJisFileName(bytes);
  // When decoding changes nothing, the comparison saves a second check of the same path.
  if (decoded != asGiven && IsFile(decoded)) return decoded;
  return asGiven;
}

FileType FileTypeOf(std::string_view bytes) {
  static const std::array<std::pair<std::string_view, FileType>, 11> kExtensions{{
      {".DXF", FileType::Dxf},
      {".VEC", FileType::Vec},
      {".PGL", FileType::Hpgl},
      {".HGL", FileType::Hpgl},
      {".PLT", FileType::Hpgl},
      {".BMP", FileType::Bmp},
      {".JPG", FileType::Jpeg},
      {".JPEG", FileType::Jpeg},
      {".JPE", FileType::Jpeg},
      {".JFIF", FileType::Jpeg},
      {".PNG", FileType::Png},
  }};
  const std::string extension = platform::Extension(std::filesystem::path{std::string(bytes)});
  const auto found = std::find_if(kExtensions.begin(), kExtensions.end(), [&](const auto& entry) {
    return platform::EqualsNoCaseAscii(entry.first, extension);
  });
  return found == kExtensions.end() ? FileType::Other : found->second;
}

}  // namespace farrow
