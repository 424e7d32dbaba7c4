#pragma once
// libfarrow3 loaded at run time by name, as the conversion program loads it:
// first from the "lib" folder beside the executable's folder (the layout of
// a build and of an installation), then through the loader's search path.
#include <string>

#include "convlib/farrow3.h"
#include "platform/dynamic_library.h"

namespace farrow_convert {

inline constexpr char kFarrowLibraryName[] = "libfarrow3.so";

class FarrowLibrary {
 public:
  // Not loaded() on failure, with the loader's messages in Error().
  static FarrowLibrary Load();

  bool Loaded() const { return multiConvertExt_ != nullptr; }
  const std::string& Error() const { return error_; }
  // The file the library was loaded from, or its name for the search path.
  const std::string& Source() const { return source_; }

  int32_t MultiConvertExt(const TMcParam* param, TMcResult* result, TMcExtVect* extPoints,
                          int32_t* extCount) const {
    return multiConvertExt_(param, result, extPoints, extCount);
  }
  int32_t GetConvFileType(const char* path) const { return getConvFileType_(path); }

 private:
  platform::DynamicLibrary library_;
  decltype(&::MultiConvertExt) multiConvertExt_ = nullptr;
  decltype(&::GetConvFileType) getConvFileType_ = nullptr;
  std::string source_;
  std::string error_;
};

}  // namespace farrow_convert
