#pragma once
// The check a name passes before it is used for a device upload or a
// hand-over to the setup software: the name must be usable as a file name
// both on the controller (a Windows-style file system) and here.
#include <filesystem>
#include <string_view>

namespace platform {

enum class FileNameVerdict {
  Ok,
  Empty,
  NotPlainName,      // has a folder or drive part: "/", "\" or ":"
  InvalidCharacter,  // a control, wildcard or reserved character (reported)
  DeviceName,        // CON, PRN, AUX, NUL, COM0..COM9, LPT0..LPT9
  CannotCreate,      // no file of that name can be created in the probe folder
};

struct FileNameCheck {
  FileNameVerdict verdict = FileNameVerdict::Ok;
  char16_t character = 0;  // the first offending character for InvalidCharacter

  bool ok() const { return verdict == FileNameVerdict::Ok; }
};

// True for the characters a Windows file name may not contain: 0..31 and
// < > : " / \ | ? *.
bool IsInvalidFileNameCharacter(char16_t c);

// True if `name` is a reserved device name, compared in upper case. As on
// Windows, an extension does not make it safe: "con.txt" and "LPT1.VEC"
// are device names too.
bool IsDeviceName(std::u16string_view name);

// Runs the checks in order (empty, plain name, characters, device names) and
// finally probes `probeFolder` by creating a file of that name exclusively
// and deleting it again. A file that already exists there is left alone and
// counts as proof that the name can be created.
FileNameCheck CheckFileName(std::u16string_view name, const std::filesystem::path& probeFolder);

}  // namespace platform
