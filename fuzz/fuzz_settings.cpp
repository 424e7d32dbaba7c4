// Any bytes as the editor's settings file: every key is read with its
// type's rules, then stored and read back unchanged.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/settings/ini_file.h"
#include "platform/wide_mem_ini_file.h"

// Writes the input to a scratch file, loads settings from it, stores them and loads again through
// the same ini object, then gives the raw bytes to two text parsers whose results are ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The process id keeps fuzzers running in parallel off each other's file.
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("fuzz_settings_" + std::to_string(::getpid()) + ".ini");
  {
    // Leaving this scope flushes and closes the stream before the file is read.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  platform::TWideMemIniFile ini(file);
  const quillet::IniFile settings = quillet::IniFile::Load(ini);
  settings.Store(ini);
  const quillet::IniFile again = quillet::IniFile::Load(ini);
  // Compares two loads, not the input, whose values may be malformed.
  if (again.lastModel != settings.lastModel || again.gridWidth != settings.gridWidth ||
      again.fontGb3 != settings.fontGb3 || again.splinizing != settings.splinizing) {
    std::abort();
  }
  (void)platform::DecodeHexText(std::string_view(reinterpret_cast<const char*>(data), size));
  (void)platform::ParseWholeInteger(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
