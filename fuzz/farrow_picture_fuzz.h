#pragma once
// What the two picture fuzz targets share: the picture parameters picked by
// input bytes, and the skip of inputs that claim very large pictures.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "convlib/farrow3.h"
#include "fuzz/farrow_fuzz_support.h"

namespace farrow_fuzz {

// Pictures claiming more pixels than this are not converted: within the
// library's limit they are valid, only slow, and take the same loops as
// small ones; beyond it they end at once (and are converted).
constexpr uint64_t kLargestFuzzedPicture = uint64_t{1} << 20;
constexpr uint64_t kLibraryPictureLimit = uint64_t{1} << 26;

struct ClaimedSize {
  uint64_t width = 0;
  uint64_t height = 0;
};

inline bool WorthConverting(const ClaimedSize& size) {
  const uint64_t pixels = size.width * size.height;
  return pixels <= kLargestFuzzedPicture || pixels > kLibraryPictureLimit;
}

// Mode (with an unknown one), resolution, threshold, pitch, scan direction,
// inversion and simplification from four choice bytes.
inline void SetPictureParam(TMcParam& param, const uint8_t choice[4]) {
  static const int32_t kDpi[] = {72, 96, 150, 254, 300, 600, 1200, 0};
  static const int32_t kPitch[] = {25, 50, 100, 200, 500, 1000, 0, -100};
  param.imageMode = choice[0] % 5;
  param.imageDpi = kDpi[choice[0] >> 5];
  param.threshold = choice[1];
  param.linePitch = kPitch[choice[2] % 8];
  param.scanDirection = (choice[2] >> 3) & 1;
  param.invert = (choice[2] >> 4) & 1;
  param.traceOption = (choice[2] >> 5) & 1;
  // The picture converter reads the order type as well.
  param.orderType = choice[3] % 7;
}

// The requested size within a factor of four of the picture's own, so that
// the scan modes' working pictures stay near the picture's size: a picture
// blown up many times is valid and only slow (the unit tests cover the
// limit of the working picture).
inline void SetSizeNearPicture(TMcParam& param, const ClaimedSize& size, uint8_t choice) {
  static const double kFactor[] = {0.25, 0.5, 1, 2, 4, 1, 1, 1};
  if (param.imageDpi <= 0) return;
  const double micrometresPerPixel = 25400.0 / param.imageDpi * kFactor[choice % 8];
  auto length = [&](uint64_t pixels) {
    return static_cast<int32_t>(std::min(1000 + static_cast<double>(pixels) * micrometresPerPixel, 2e9));
  };
  param.sizeX = length(size.width);
  param.sizeY = length(size.height);
}

// One picture through MultiConvertExt: the file as given, the parameters
// chosen by its last 12 bytes, a size near the size the header claims.
inline int ConvertPicture(ScratchFile& file, const uint8_t* data, size_t size, const ClaimedSize& claimed) {
  if (!WorthConverting(claimed)) return 0;
  uint8_t choice[12];
  for (size_t i = 0; i < 12; ++i) choice[i] = size >= 12 ? data[size - 12 + i] : 0;
  TMcParam param = ParamFor(file.Write(data, size), choice);
  SetPictureParam(param, choice + 8);
  SetSizeNearPicture(param, claimed, choice[3]);
  ConvertAndCheck(param, (choice[7] & 1) != 0, {0, 2, 4, 5, 6, 7});
  return 0;
}

}  // namespace farrow_fuzz
