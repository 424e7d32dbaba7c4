// DXF conversion through the library's export against dxflib's parse
// alone, on the same bytes in the same process:
//  - the sample folder's drawings (shared/samples/dxf beside the source),
//    copied without what the converter refuses at the top level (comments
//    between sections, foreign sections), one after another;
//  - one large drawing made of a sample's entities repeated to 40 MB, where
//    the conversion ends with too many points once the file is read.
// MB/s are 10^6 bytes of input a second; "ratio" is how many times faster
// the complete conversion is than dxflib's parse.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/dxflib_reader.h"
#include "convlib/farrow3.h"
#include "tests/convlib/dxf_sample_copy.h"

namespace {

constexpr std::size_t kLargeBytes = 40'000'000;

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The drawings of one run, written to a temporary folder.
class Drawings {
 public:
  static const Drawings& Get() {
    static const Drawings drawings;
    return drawings;
  }

  const std::vector<std::filesystem::path>& Samples() const { return samples_; }
  std::size_t SampleBytes() const { return sampleBytes_; }
  const std::filesystem::path& Large() const { return large_; }
  std::size_t LargeBytes() const { return largeBytes_; }

  ~Drawings() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  Drawings() {
    std::string pattern = (std::filesystem::temp_directory_path() / "farrow-dxf-bench-XXXXXX").native();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    const std::filesystem::path source =
        std::filesystem::path(MARKSUITE_SOURCE_DIR).parent_path() / "shared" / "samples" / "dxf";
    if (!std::filesystem::is_directory(source)) return;
    std::vector<std::filesystem::path> originals;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
      if (entry.is_regular_file() && entry.path().extension() == ".dxf") originals.push_back(entry.path());
    }
    std::sort(originals.begin(), originals.end());
    for (const std::filesystem::path& original : originals) {
      const std::string bytes = ReadBytes(original);
      if (bytes.starts_with("AutoCAD Binary DXF")) continue;
      bool foreign = false;
      const std::string text = farrow::testing::KnownSections(bytes, foreign);
      samples_.push_back(folder_ /
                         (original.parent_path().filename().string() + "-" + original.filename().string()));
      std::ofstream(samples_.back(), std::ios::binary) << text;
      sampleBytes_ += text.size();
      if (original.filename() == "floorplan.dxf") MakeLarge(text);
    }
  }

  // Every section of `text` but its entities and objects, then its entities
  // over and over.
  void MakeLarge(const std::string& text) {
    const std::string start = "0\nSECTION\n2\nENTITIES\n";
    const std::size_t begin = text.find(start);
    const std::size_t end = text.find("\n0\nENDSEC\n", begin);
    if (begin == std::string::npos || end == std::string::npos) return;
    const std::string entities = text.substr(begin + start.size(), end + 1 - begin - start.size());
    std::string drawing = text.substr(0, begin) + start;
    while (drawing.size() < kLargeBytes) drawing += entities;
    drawing += "0\nENDSEC\n0\nEOF\n";
    large_ = folder_ / "large.dxf";
    std::ofstream(large_, std::ios::binary) << drawing;
    largeBytes_ = drawing.size();
  }

  std::filesystem::path folder_, large_;
  std::vector<std::filesystem::path> samples_;
  std::size_t sampleBytes_ = 0, largeBytes_ = 0;
};

// The conversion program's preview: a 110 mm field, fitted to 100 mm wide,
// with extended output.
int32_t Convert(const std::filesystem::path& path) {
  static std::vector<TMcExtVect> extended(FARROW3_MAX_POINTS);
  TMcParam param;
  std::memset(&param, 0, sizeof param);
  std::strncpy(param.path, path.c_str(), sizeof param.path - 1);
  param.spotSize = 180;
  param.workSize = 110000;
  param.areaPixel = 65535;
  param.sizeX = param.sizeY = 100000;
  param.ratioType = FARROW3_RATIO_BY_WIDTH;
  param.originType = FARROW3_ORIGIN_CENTRE;
  TMcResult result;
  int32_t count = 0;
  return MultiConvertExt(&param, &result, extended.data(), &count);
}

void ConvertAll(const std::vector<std::filesystem::path>& paths) {
  for (const auto& path : paths) benchmark::DoNotOptimize(Convert(path));
}

void ReadAllWithDxflib(const std::vector<std::filesystem::path>& paths) {
  for (const auto& path : paths) benchmark::DoNotOptimize(dxf_peer::ReadWithDxflib(path));
}

void SetThroughput(benchmark::State& state, std::size_t bytesPerIteration) {
  state.counters["MB/s"] = benchmark::Counter(
      static_cast<double>(bytesPerIteration) / 1e6 * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["MB"] = static_cast<double>(bytesPerIteration) / 1e6;
}

bool HaveSamples(benchmark::State& state) {
  if (!Drawings::Get().Samples().empty()) return true;
  state.SkipWithError("no sample drawings beside the source");
  return false;
}

void BM_DxfSamplesConvert(benchmark::State& state) {
  if (!HaveSamples(state)) return;
  for (auto _ : state) ConvertAll(Drawings::Get().Samples());
  SetThroughput(state, Drawings::Get().SampleBytes());
}

void BM_DxfSamplesDxflibParse(benchmark::State& state) {
  if (!HaveSamples(state)) return;
  for (auto _ : state) ReadAllWithDxflib(Drawings::Get().Samples());
  SetThroughput(state, Drawings::Get().SampleBytes());
}

// Both in every iteration, timed apart: their throughputs and the ratio.
void BM_DxfSamplesRatio(benchmark::State& state) {
  if (!HaveSamples(state)) return;
  using Clock = std::chrono::steady_clock;
  Clock::duration ours{}, theirs{};
  for (auto _ : state) {
    const auto start = Clock::now();
    ConvertAll(Drawings::Get().Samples());
    const auto middle = Clock::now();
    ReadAllWithDxflib(Drawings::Get().Samples());
    ours += middle - start;
    theirs += Clock::now() - middle;
  }
  const double megabytes = static_cast<double>(Drawings::Get().SampleBytes()) / 1e6 * state.iterations();
  const double oursSeconds = std::chrono::duration<double>(ours).count();
  const double theirSeconds = std::chrono::duration<double>(theirs).count();
  state.counters["convert_MB/s"] = megabytes / oursSeconds;
  state.counters["dxflib_MB/s"] = megabytes / theirSeconds;
  state.counters["ratio"] = theirSeconds / oursSeconds;
}

bool HaveLarge(benchmark::State& state) {
  if (!Drawings::Get().Large().empty()) return true;
  state.SkipWithError("no floorplan.dxf among the samples");
  return false;
}

void BM_DxfLargeConvert(benchmark::State& state) {
  if (!HaveLarge(state)) return;
  int32_t status = 0;
  for (auto _ : state) status = Convert(Drawings::Get().Large());
  state.counters["status"] = status;
  SetThroughput(state, Drawings::Get().LargeBytes());
}

void BM_DxfLargeDxflibParse(benchmark::State& state) {
  if (!HaveLarge(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(dxf_peer::ReadWithDxflib(Drawings::Get().Large()));
  SetThroughput(state, Drawings::Get().LargeBytes());
}

BENCHMARK(BM_DxfSamplesConvert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DxfSamplesDxflibParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DxfSamplesRatio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DxfLargeConvert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DxfLargeDxflibParse)->Unit(benchmark::kMillisecond);

}  // namespace
