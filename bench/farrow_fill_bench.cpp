// DXF areas and text through the library's export, end to end:
//  - one HATCH: a circle of 40,000 vertices with 100 round islands given
//    edge by edge, filled with 2,000 scan lines (1:1, pitch 40 µm);
//  - 5,000 characters of TEXT in 50 lines, written in a stroke font of 94
//    glyphs of 5 points each.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "convlib/farrow3.h"
#include "platform/full_width_code.h"
#include "tests/convlib/stroke_font_fixture.h"
#include "tests/convlib/vec_fixture.h"

namespace {

// One DXF group: the code on a line, then the value on a line, so Group(8, "0") gives "8\n0\n".
std::string Group(int code, const std::string& value) { return std::to_string(code) + "\n" + value + "\n"; }

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", value);
  return text;
}

// Both arguments must be empty or end in a newline, as whatever Group makes does; otherwise the
// "0" before ENDSEC would run into the last value.
std::string Drawing(const std::string& tables, const std::string& entities) {
  return "0\nSECTION\n2\nTABLES\n" + tables + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entities +
         "0\nENDSEC\n0\nEOF\n";
}

std::string HatchDrawing() {
  constexpr int kVertices = 40000;
  std::string entities = Group(0, "LINE") + Group(8, "0") + Group(10, "-40") + Group(20, "-40") +
                         Group(11, "40") + Group(21, "40");
  // Group 91 is the number of boundary paths: the outer circle and the 100 islands. It must change
  // with the loop below.
  entities += Group(0, "HATCH") + Group(8, "0") + Group(91, "101");
  // The outer path is a polyline (flags 3: external and polyline) without bulges (72) and closed
  // (73). Since it is closed, the loop stops one step short of the full turn and does not repeat
  // the first vertex.
  entities += Group(92, "3") + Group(72, "0") + Group(73, "1") + Group(93, std::to_string(kVertices));
  for (int i = 0; i < kVertices; ++i) {
    const double angle = 2 * std::numbers::pi * i / kVertices;
    entities += Group(10, Number(40 * std::cos(angle))) + Group(20, Number(40 * std::sin(angle)));
  }
  for (int i = 0; i < 100; ++i) {
    // Each island is a path of one edge, a full circular arc of radius 2. Centres are 5 apart,
    // which leaves a gap of 1 between neighbours; i = 37 lies at (12.5, -7.5). The corner centres
    // are about 31.8 from the origin, so the islands stay inside the circle of radius 40.
    entities += Group(92, "16") + Group(93, "1") + Group(72, "2") + Group(10, Number(-22.5 + 5 * (i % 10))) +
                Group(20, Number(-22.5 + 5 * (i / 10))) + Group(40, "2") + Group(50, "0") + Group(51, "360") +
                Group(73, "1");
  }
  entities += Group(75, "0") + Group(76, "1");
  return Drawing("", entities);
}

std::string TextDrawing() {
  const std::string style = Group(0, "TABLE") + Group(2, "STYLE") + Group(0, "STYLE") + Group(2, "STANDARD") +
                            Group(41, "1") + Group(0, "ENDTAB");
  std::string entities;
  for (int line = 0; line < 50; ++line) {
    std::string text;
    // Runs through '!' to '~' and wraps, each line starting one character later than the one
    // before. Neighbouring characters always differ, so "%%", which starts a control code in DXF
    // text, does not occur.
    for (int i = 0; i < 100; ++i) text += static_cast<char>('!' + (line + i) % 94);
    entities += Group(0, "TEXT") + Group(8, "0") + Group(10, "-45") + Group(20, Number(45 - 1.8 * line)) +
                Group(40, "0.9") + Group(1, text);
  }
  return Drawing(style, entities);
}

class Scratch {
 public:
  Scratch() {
    const std::string font = [] {
      std::vector<fontgen::FonGlyph> glyphs;
      // The same 94 characters that TextDrawing uses; a wider range there needs more glyphs here.
      for (int b = 0x21; b <= 0x7E; ++b) {
        // Glyphs are filed under the full-width Shift-JIS code of the character, not its ASCII
        // byte. Each is one closed box whose fifth point repeats the first.
        glyphs.push_back({platform::FullWidthShiftJisCode(static_cast<uint8_t>(b)),
                          {{{200, 204, 0}, {800, 204, 0}, {800, 900, 0}, {200, 900, 0}, {200, 204, 0}}}});
      }
      return fontgen::EncodeFon("BOX", glyphs);
    }();
    platform::testing::WriteFileBytes(folder_.path() / "box.fon", font);
    platform::testing::WriteFileBytes(folder_.path() / "hatch.dxf", HatchDrawing());
    platform::testing::WriteFileBytes(folder_.path() / "text.dxf", TextDrawing());
  }
  std::filesystem::path Path(const char* name) const { return folder_.path() / name; }

 private:
  platform::testing::ScratchFolder folder_;
};

const Scratch& Files() {
  static const Scratch scratch;
  return scratch;
}

TMcParam Param(const std::filesystem::path& path) {
  TMcParam param = farrow::testing::DefaultParam(path);
  param.sizeX = param.sizeY = 90000;
  param.fillPitch = 40;
  param.fontLocale = 1;
  std::strncpy(param.strFontPath, Files().Path("box.fon").c_str(), sizeof param.strFontPath - 1);
  return param;
}

void Convert(benchmark::State& state, const char* drawing) {
  // The first call of Files() writes the font and both drawings, so this stays ahead of the loop
  // to keep that work out of the timing.
  const TMcParam param = Param(Files().Path(drawing));
  TMcResult result;
  for (auto _ : state) {
    const int32_t status = MultiConvert(&param, &result);
    if (status != FARROW3_STATUS_OK) state.SkipWithError("conversion failed");
    benchmark::DoNotOptimize(result.count);
  }
  // Holds the count of the last conversion.
  state.counters["points"] = result.count;
}

void BM_HatchOfManyVerticesAndIslands(benchmark::State& state) { Convert(state, "hatch.dxf"); }
void BM_FiveThousandCharacters(benchmark::State& state) { Convert(state, "text.dxf"); }

BENCHMARK(BM_HatchOfManyVerticesAndIslands)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveThousandCharacters)->Unit(benchmark::kMillisecond);

}  // namespace
