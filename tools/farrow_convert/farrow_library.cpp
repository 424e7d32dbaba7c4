/*
 * Tries the copy beside the program and then the bare name, and keeps the first candidate that
 * offers both functions, moving its handle into the returned object together with the pointers.
 */
#include "tools/farrow_convert/farrow_library.h"

#include <filesystem>
#include <vector>

#include "platform/program_folder.h"

namespace farrow_convert {

FarrowLibrary FarrowLibrary::Load() {
  FarrowLibrary loaded;
  std::vector<std::string> candidates;
  const std::filesystem::path besideProgram =
      platform::ExecutableFolder().parent_path() / "lib" / kFarrowLibraryName;
  std::error_code error;
  // A missing file is not tried, so it adds no message to the error text.
  if (std::filesystem::exists(besideProgram, error)) candidates.push_back(besideProgram.string());
  candidates.push_back(kFarrowLibraryName);
  for (const std::string& candidate : candidates) {
    platform::DynamicLibrary library = platform::DynamicLibrary::Open(candidate);
    const auto multiConvertExt =
        library.Symbol<int32_t(const TMcParam*, TMcResult*, TMcExtVect*, int32_t*)>("MultiConvertExt");
    const auto getConvFileType = library.Symbol<int32_t(const char*)>("GetConvFileType");
    // A library that lacks either function is passed over like one that did not open.
    if (multiConvertExt == nullptr || getConvFileType == nullptr) {
      loaded.error_ += (loaded.error_.empty() ? "" : "; ") + library.Error();
      continue;
    }
    loaded.library_ = std::move(library);
    loaded.multiConvertExt_ = multiConvertExt;
    loaded.getConvFileType_ = getConvFileType;
    loaded.source_ = candidate;
    // Messages of an earlier failed candidate must not remain after a success.
    loaded.error_.clear();
    break;
  }
  return loaded;
}

}  // namespace farrow_convert
