#pragma once
// Plot files converted through the library's export. The field is the one
// of vec_fixture.h (100 mm, 10 µm a count, 1:1, the drawing's own origin),
// so a plotter unit of 0.025 mm is 2.5 counts: 4 plotter units are 10.
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/convlib/farrow3_api.h"
#include "tests/convlib/vec_fixture.h"

namespace farrow::testing {

class HpglTest : public Farrow3Test {
 protected:
  std::filesystem::path WritePlot(std::string_view program, const char* name = "plot.plt") {
    const std::filesystem::path path = folder_.path() / name;
    platform::testing::WriteFileBytes(path, program);
    return path;
  }

  // Converts with extended output, as the conversion program's preview does.
  int32_t Convert(const TMcParam& param) {
    std::memset(&result_, 0x5A, sizeof result_);
    extPoints_.assign(FARROW3_MAX_POINTS, TMcExtVect{});
    extCount_ = -1;
    return lib().multiConvertExt(&param, &result_, extPoints_.data(), &extCount_);
  }

  int32_t ConvertPlot(std::string_view program) { return Convert(DefaultParam(WritePlot(program))); }

  std::vector<TMcVect> Output() const { return ResultPoints(result_); }

  platform::testing::ScratchFolder folder_;
  TMcResult result_{};
  std::vector<TMcExtVect> extPoints_;
  int32_t extCount_ = -1;
};

}  // namespace farrow::testing
