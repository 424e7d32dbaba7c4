#pragma once
// A fontconfig configuration of a test's own: a fonts.conf that lists one
// scratch folder of font files and nothing else, current from Use() until
// the object ends, when the process's configuration comes back.
#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/platform/scratch_folder.h"

namespace quillet::testing {

class PrivateFontConfig {
 public:
  PrivateFontConfig() { std::filesystem::create_directory(fonts()); }
  ~PrivateFontConfig() {
    if (!previous_) return;
    FcConfigSetCurrent(previous_);
    FcConfigDestroy(previous_);
  }
  PrivateFontConfig(const PrivateFontConfig&) = delete;
  PrivateFontConfig& operator=(const PrivateFontConfig&) = delete;

  // The folder the configuration lists.
  std::filesystem::path fonts() const { return scratch_.path() / "fonts"; }

  // Scans the folder and makes the configuration current.
  void Use() {
    const std::filesystem::path file = scratch_.path() / "fonts.conf";
    platform::testing::WriteFileBytes(
        file, "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>" + fonts().native() + "</dir>\n  <cachedir>" +
                  (scratch_.path() / "cache").native() + "</cachedir>\n</fontconfig>\n");
    FcConfig* config = FcConfigCreate();
    if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.c_str()), FcTrue) ||
        !FcConfigBuildFonts(config)) {
      FcConfigDestroy(config);
      throw std::runtime_error("cannot load the private font configuration");
    }
    previous_ = FcConfigReference(nullptr);
    FcConfigSetCurrent(config);  // holds its own reference
    FcConfigDestroy(config);
  }

 private:
  platform::testing::ScratchFolder scratch_;
  FcConfig* previous_ = nullptr;
};

}  // namespace quillet::testing
