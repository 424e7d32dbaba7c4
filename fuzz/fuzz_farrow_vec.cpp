// Any bytes as a marker vector file, converted through the library's export
// as a caller would: every input must end in a status, and a successful
// conversion must hand back well-formed strokes inside the result array.
// Header bytes 40-47, which the converter does not read, pick the
// conversion parameters, so the post-processing runs in every order.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "convlib/farrow3.h"

namespace {

class ScratchFile {
 public:
  ScratchFile() {
    // A memory-backed folder where there is one: the input is written anew for every run.
    std::error_code error;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", error) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    std::string pattern = (base / "fuzz-farrow-XXXXXX").native();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern;
    path_ = folder_ / "input.vec";
  }
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::filesystem::path& Write(const uint8_t* data, size_t size) {
    std::ofstream(path_, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    return path_;
  }

 private:
  std::filesystem::path folder_, path_;
};

uint8_t ByteAt(const uint8_t* data, size_t size, size_t index) { return index < size ? data[index] : 0; }

TMcParam ParamFor(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  TMcParam param;
  std::memset(&param, 0, sizeof param);
  std::strncpy(param.path, path.c_str(), sizeof param.path - 1);
  const uint8_t order = ByteAt(data, size, 40), fit = ByteAt(data, size, 41), turn = ByteAt(data, size, 42);
  param.spotSize = 180;
  param.workSize = 110000;
  param.areaPixel = (fit & 0x80) ? 55000 : 65535;
  param.sizeX = 20000 + 1000 * ByteAt(data, size, 43);
  param.sizeY = 20000 + 1000 * ByteAt(data, size, 44);
  param.offsetX = static_cast<int8_t>(ByteAt(data, size, 45)) * 500;
  param.offsetY = static_cast<int8_t>(ByteAt(data, size, 46)) * 500;
  param.rotation = turn * 147;
  param.originType = fit % 6;
  param.ratioType = (fit >> 3) % 5;
  param.orderType = order % 7;
  return param;
}

// First, inner and last points must alternate properly, and the result
// must lie in the library's array.
void CheckStrokes(const TMcResult& result) {
  if (result.points == nullptr || result.count <= 0 || result.count > FARROW3_MAX_POINTS) std::abort();
  bool inside = false;
  for (int32_t i = 0; i < result.count; ++i) {
    const int position = (result.points[i].attribute >> 2) & 3;
    if (position == 1 && inside) std::abort();
    if ((position == 2 || position == 3) && !inside) std::abort();
    if (position == 0) std::abort();
    if (position == 1) inside = true;
    if (position == 3) inside = false;
  }
  if (inside) std::abort();
}

bool Known(int32_t status) {
  switch (status) {
    case 0: case 2: case 4: case 5: case 6: case 7: case 20: return true;
    default: return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchFile file;
  static std::vector<TMcExtVect> extended(FARROW3_MAX_POINTS);
  const TMcParam param = ParamFor(file.Write(data, size), data, size);
  TMcResult result;
  int32_t extCount = -1;
  const bool wantExtended = (ByteAt(data, size, 47) & 1) != 0;
  const int32_t status = wantExtended ? MultiConvertExt(&param, &result, extended.data(), &extCount)
                                      : MultiConvert(&param, &result);
  if (!Known(status)) std::abort();
  if (status == 0 || status == 4) CheckStrokes(result);
  if (wantExtended && (status == 0 || status == 4) && (extCount <= 0 || extCount > FARROW3_MAX_POINTS)) std::abort();
  return 0;
}
