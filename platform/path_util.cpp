/*
 * Takes paths apart as plain text, cutting at the last separator or at the last dot after it. The
 * name, folder and extension functions share the two helpers below, so folder plus name always
 * gives back the original text. The full path and the existence tests use the error-code forms of
 * std::filesystem, so a failed query becomes a fallback or false.
 */
#include "platform/path_util.h"

#include <system_error>

namespace platform {
namespace {

constexpr char kSeparator = '/';

std::size_t NameStart(std::string_view path) {
  const std::size_t lastSeparator = path.rfind(kSeparator);
  return lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1;
}

// Where the extension begins in `path`, or path.size() when it has none.
// "." and ".." name folders and have no extension.
std::size_t ExtensionStart(std::string_view path) {
  const std::size_t nameStart = NameStart(path);
  const std::string_view name = path.substr(nameStart);
  // Searching the name alone keeps a dot in a folder out of it. For "/a/logo.VEC" the name starts
  // at 3 and its dot is at 4, giving 7.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || name == "." || name == "..") {
    return path.size();
  }
  return nameStart + dot;
}

}  // namespace

std::filesystem::path FullPath(const std::filesystem::path& path) {
  if (path.empty()) {
    return {};
  }
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // If the current folder cannot be determined, the path is still normalised but may stay
  // relative.
  return error ? path.lexically_normal() : absolute.lexically_normal();
}

std::filesystem::path FileNameWithExtension(const std::filesystem::path& path) {
  const std::string& text = path.native();
  return text.substr(NameStart(text));
}

std::filesystem::path DriveAndFolder(const std::filesystem::path& path) {
  const std::string& text = path.native();
  return text.substr(0, NameStart(text));
}

std::string Extension(const std::filesystem::path& path) {
  const std::string& text = path.native();
  return text.substr(ExtensionStart(text));
}

std::filesystem::path ReplaceExtension(const std::filesystem::path& path, std::string_view extension) {
  const std::string& text = path.native();
  std::string result = text.substr(0, ExtensionStart(text));
  result += extension;
  return result;
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  // Both tests use the one status fetched above, so they judge the same moment. A failed query
  // counts as no file.
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool FolderExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

std::filesystem::path JoinPath(const std::filesystem::path& folder, std::string_view name) {
  std::string result = folder.native();
  if (!result.empty() && result.back() != kSeparator) {
    result += kSeparator;
  }
  // Appended as text: unlike the path operator "/", a name with a leading separator does not
  // replace the folder.
  result += name;
  return result;
}

std::string StripDoubleQuotes(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    if (c != '"') {
      result += c;
    }
  }
  return result;
}

}  // namespace platform
