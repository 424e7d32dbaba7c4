#pragma once
// Picture conversions through the library's export. The parameters make a
// pixel 0.1 mm (254 dpi) and a count 10 µm, 1:1 size, the drawing's own
// origin: pixel (i, j) of a picture of h rows has its corner at
// (10 i, 10 (h - j)) counts, and a scan line of 0.1 mm is one pixel row.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/convlib/bmp_writer.h"
#include "tests/convlib/farrow3_api.h"
#include "tests/convlib/vec_fixture.h"

namespace farrow::testing {

enum ImageMode : int32_t { kScanMode = 0, kOutlineMode = 1, kOrderedMode = 2, kDiffusionMode = 3 };

inline TMcParam PictureParam(const std::filesystem::path& path, int32_t mode) {
  TMcParam param = DefaultParam(path);
  param.imageMode = mode;
  param.imageDpi = 254;
  param.threshold = 128;
  param.linePitch = 100;
  return param;
}

using Strokes = std::vector<TMcVect>;

// A two-point scan stroke.
inline Strokes Line(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
  return {P(x0, y0, kFirst), P(x1, y1, kLast)};
}

inline Strokes Joined(std::initializer_list<Strokes> parts) {
  Strokes all;
  for (const Strokes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A closed outline through `corners` (the first repeated at the end).
inline Strokes Closed(const std::vector<std::pair<int16_t, int16_t>>& corners) {
  Strokes stroke;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    stroke.push_back(P(corners[i].first, corners[i].second, i == 0 ? kFirst : kInner));
  }
  stroke.push_back(P(corners[0].first, corners[0].second, kLast | FARROW3_ATTR_CLOSED));
  return stroke;
}

class PictureTest : public Farrow3Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = folder_.path() / name;
    platform::testing::WriteFileBytes(path, bytes);
    return path;
  }

  std::filesystem::path WriteGrey(const TestPicture& picture, const std::string& name = "picture.bmp") {
    return Write(name, GreyBmpBytes(picture));
  }

  // MultiConvertExt with extended output; the ordinary points come back in
  // result_.
  int32_t Convert(const TMcParam& param) {
    std::memset(&result_, 0x5A, sizeof result_);
    extPoints_.assign(FARROW3_MAX_POINTS, TMcExtVect{});
    int32_t extCount = -1;
    return lib().multiConvertExt(&param, &result_, extPoints_.data(), &extCount);
  }

  // The strokes of a picture file in `mode` with the default parameters.
  Strokes StrokesOf(const std::filesystem::path& path, int32_t mode = kScanMode) {
    const int32_t status = Convert(PictureParam(path, mode));
    EXPECT_EQ(status, FARROW3_STATUS_OK);
    return status == FARROW3_STATUS_OK ? ResultPoints(result_) : Strokes{};
  }

  platform::testing::ScratchFolder folder_;
  TMcResult result_{};
  std::vector<TMcExtVect> extPoints_;
};

}  // namespace farrow::testing
