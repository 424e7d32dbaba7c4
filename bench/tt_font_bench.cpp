// Laying out and filling TrueType text through the editor's own services
// (fontconfig, FreeType, the hatch scanner and the point clean-up): 260
// characters, the longest text the property panel accepts, 5 mm high,
// proportional, outlines and hatch lines 0.1 mm apart. Latin in DejaVu Sans
// and Japanese in IPAGothic. Time per layout, and the process's peak
// resident memory against what it held at start-up.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/peak_rss.h"
#include "editor/fonts/true_type_services.h"
#include "editor/model/mdl_tt_font.h"
#include "tests/editor/model/model_fixture.h"

namespace quillet {
namespace {

constexpr std::size_t kTextLength = 260;

const double kStartRssMiB = bench::PeakRssMiB();

const ModelSettings& Settings() {
  static const ModelSettings settings = [] {
    ModelSettings s = testing::DefaultModelSettings();
    s.trueType = MakeTrueTypeServices();
    return s;
  }();
  return settings;
}

std::u16string Repeated(std::u16string_view sample) {
  std::u16string text;
  while (text.size() < kTextLength) text += sample;
  text.resize(kTextLength);
  return text;
}

ParamFont Text(std::u16string_view sample, const char16_t* family) {
  ParamFont param;
  param.text = Repeated(sample);
  param.fontName = family;
  param.height = 5000;
  param.width = 5000;
  param.spacing = 0;
  param.style = static_cast<uint8_t>(TextStyle::Proportional);
  param.x = -950000;
  return param;
}

ParamHatch OutlinesAndHatch() {
  ParamHatch hatch;
  hatch.flags = 1;  // hatching on, outlines kept, horizontal lines
  hatch.interval = 100;
  return hatch;
}

void LayOut(benchmark::State& state, const ParamFont& param) {
  MdlTtFont text(&Settings());
  text.restoreHatch(OutlinesAndHatch());
  for (auto _ : state) {
    if (text.setFontParam(param) != ModelResult::Ok) state.SkipWithError("the text does not fit the field");
  }
  state.counters["strokes"] = static_cast<double>(text.sourceStrokes().size());
  state.counters["points"] = static_cast<double>(PointCount(text.sourceStrokes()));
  state.counters["start_rss_MiB"] = kStartRssMiB;
  state.counters["peak_rss_MiB"] = bench::PeakRssMiB();
}

void BM_LatinTextHatched(benchmark::State& state) {
  LayOut(state, Text(u"The quick brown fox jumps over the lazy dog. AV To 0123456789. ", u"DejaVu Sans"));
}
BENCHMARK(BM_LatinTextHatched)->Unit(benchmark::kMillisecond);

void BM_JapaneseTextHatched(benchmark::State& state) {
  LayOut(state, Text(u"\u30EC\u30FC\u30B6\u30FC\u30DE\u30FC\u30AB\u30FC\u7528\u306E\u30ED\u30B4\u3092\u4F5C\u6210"
                     u"\u3059\u308B\u3002\u6F22\u5B57\u3068\u4EEE\u540D\u3002",
                     u"IPAGothic"));
}
BENCHMARK(BM_JapaneseTextHatched)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
