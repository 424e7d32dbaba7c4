#pragma once
// What the conversion library's fuzz targets share: the input written to a
// file (the library converts files by path, as its callers hand them over),
// input bytes that pick the parameters, and the checks every result must
// pass.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "convlib/farrow3.h"

namespace farrow_fuzz {

class ScratchFile {
 public:
  // `name`: the file name, whose extension selects the converter.
  explicit ScratchFile(const char* name) {
    // A memory-backed folder where there is one: the input is written anew for every run.
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "fuzz-farrow-XXXXXX").native();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern;
    path_ = folder_ / name;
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

inline uint8_t ByteAt(const uint8_t* data, size_t size, size_t index) {
  return index < size ? data[index] : 0;
}

// Parameters for `path` from eight choice bytes: order, fit, turn, width,
// height, X offset, Y offset and join.
inline TMcParam ParamFor(const std::filesystem::path& path, const uint8_t choice[8]) {
  TMcParam param;
  std::memset(&param, 0, sizeof param);
  std::strncpy(param.path, path.c_str(), sizeof param.path - 1);
  const uint8_t order = choice[0], fit = choice[1], turn = choice[2];
  param.spotSize = 180;
  param.workSize = 110000;
  param.areaPixel = (fit & 0x80) ? 55000 : 65535;
  param.sizeX = 20000 + 1000 * choice[3];
  param.sizeY = 20000 + 1000 * choice[4];
  param.offsetX = static_cast<int8_t>(choice[5]) * 500;
  param.offsetY = static_cast<int8_t>(choice[6]) * 500;
  param.rotation = turn * 147;
  param.originType = fit % 6;
  param.ratioType = (fit >> 3) % 5;
  param.orderType = order % 7;
  param.joinDxf = param.joinHpgl = choice[7] & 2;
  return param;
}

// First, inner and last points must alternate properly, and the result
// must lie in the library's array.
inline void CheckStrokes(const TMcResult& result) {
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

// Converts `param`, with extended output when `extended`, and aborts on a
// status outside `known` or a malformed result.
inline void ConvertAndCheck(const TMcParam& param, bool extended, std::initializer_list<int32_t> known) {
  static TMcExtVect extendedPoints[FARROW3_MAX_POINTS];
  TMcResult result;
  int32_t extCount = -1;
  const int32_t status =
      extended ? MultiConvertExt(&param, &result, extendedPoints, &extCount) : MultiConvert(&param, &result);
  bool isKnown = false;
  for (const int32_t code : known) isKnown = isKnown || code == status;
  if (!isKnown) std::abort();
  // Warnings leave a complete result.
  bool complete = false;
  for (const int32_t warning : {FARROW3_STATUS_OK, FARROW3_STATUS_OUTSIDE_FIELD,
                                FARROW3_STATUS_DXF_STYLE_MISSING, FARROW3_STATUS_DXF_COMPLEX_LINETYPE,
                                FARROW3_STATUS_DXF_UNSUPPORTED_ENTITY, FARROW3_STATUS_DXF_NO_FONT,
                                FARROW3_STATUS_DXF_FONT_UNREADABLE, FARROW3_STATUS_DXF_CHARACTER_MISSING}) {
    complete = complete || status == warning;
  }
  if (complete) CheckStrokes(result);
  if (extended && complete && (extCount <= 0 || extCount > FARROW3_MAX_POINTS)) std::abort();
}

}  // namespace farrow_fuzz
