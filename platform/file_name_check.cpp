#include "platform/file_name_check.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "platform/code_page.h"

namespace platform {
namespace {

constexpr std::u16string_view kReservedCharacters = u"<>:\"/\\|?*";

// "." and ".." name folders, not files.
bool HasFolderPart(std::u16string_view name) {
  return name == u"." || name == u".." || name.find_first_of(u"/\\:") != std::u16string_view::npos;
}

char16_t AsciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c; }

bool EqualsUpper(std::u16string_view text, std::u16string_view upper) {
  if (text.size() != upper.size()) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (AsciiUpper(text[i]) != upper[i]) {
      return false;
    }
  }
  return true;
}

bool IsNumberedDevice(std::u16string_view base) {
  return base.size() == 4 &&
         (EqualsUpper(base.substr(0, 3), u"COM") || EqualsUpper(base.substr(0, 3), u"LPT")) &&
         base[3] >= u'0' && base[3] <= u'9';
}

// Creates `path` exclusively and removes it again. EEXIST means a file of
// that name is already there: the name is evidently possible, and the file
// is not ours to touch. A folder of that name blocks the file.
bool CanCreateFile(const std::filesystem::path& path) {
  int fd;
  do {
    fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    std::error_code ignored;
    return errno == EEXIST && !std::filesystem::is_directory(path, ignored);
  }
  close(fd);
  unlink(path.c_str());
  return true;
}

}  // namespace

bool IsInvalidFileNameCharacter(char16_t c) {
  return c < 0x20 || kReservedCharacters.find(c) != std::u16string_view::npos;
}

bool IsDeviceName(std::u16string_view name) {
  static constexpr std::array<std::u16string_view, 4> kPlainDevices = {u"CON", u"PRN", u"AUX", u"NUL"};
  const std::u16string_view base = name.substr(0, name.find(u'.'));
  for (const std::u16string_view device : kPlainDevices) {
    if (EqualsUpper(base, device)) {
      return true;
    }
  }
  return IsNumberedDevice(base);
}

FileNameCheck CheckFileName(std::u16string_view name, const std::filesystem::path& probeFolder) {
  if (name.empty()) {
    return {FileNameVerdict::Empty};
  }
  if (HasFolderPart(name)) {
    return {FileNameVerdict::NotPlainName};
  }
  for (const char16_t c : name) {
    if (IsInvalidFileNameCharacter(c)) {
      return {FileNameVerdict::InvalidCharacter, c};
    }
  }
  if (IsDeviceName(name)) {
    return {FileNameVerdict::DeviceName};
  }
  // A name with an unpaired surrogate has no exact UTF-8 form here.
  const std::string utf8 = Utf16ToUtf8(name);
  if (Utf8ToUtf16(utf8) != name || !CanCreateFile(probeFolder / utf8)) {
    return {FileNameVerdict::CannotCreate};
  }
  return {FileNameVerdict::Ok};
}

}  // namespace platform
