// Reading and writing the largest files the editor makes: a .VEC of 131,072
// points and a .LOGO of 10,000 polylines, through real files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "tests/editor/model/model_fixture.h"

#include "editor/files/logo_file_io.h"
#include "editor/files/vec_file_io.h"
#include "editor/model/mdl_lines.h"

namespace quillet {
namespace {

const ModelSettings& Settings() {
  static const ModelSettings settings = testing::DefaultModelSettings();
  return settings;
}

// 10,000 polylines of 13 or 14 points: 131,072 points in all.
std::unique_ptr<MdlGroup> MakeDocument() {
  auto root = std::make_unique<MdlGroup>(&Settings());
  constexpr int kObjects = 10000;
  int remaining = 131072;
  for (int i = 0; i < kObjects; ++i) {
    // Shares what is left among the lines still to come: 131072 / 10000 gives 13 until 1072 lines
    // remain, which get 14 each. The last division is by 1, so the total is exact.
    const int points = remaining / (kObjects - i);
    remaining -= points;
    Line stroke;
    for (int k = 0; k < points; ++k)
      stroke.push_back({-50000 + (i % 100) * 1000 + k * 60, -50000 + (i / 100) * 1000, 0});
    auto line = std::make_unique<MdlLines>(&Settings());
    line->setStroke(std::move(stroke));
    root->addChild(std::move(line));
  }
  return root;
}

const MdlGroup& Document() {
  static const std::unique_ptr<MdlGroup> document = MakeDocument();
  return *document;
}

std::filesystem::path BenchFile(const char* name) { return std::filesystem::temp_directory_path() / name; }

void BM_WriteVec(benchmark::State& state) {
  const TVecFileIo io(&Settings());
  TFileInfo info;
  info.path = BenchFile("bench.VEC");
  for (auto _ : state) {
    if (io.write(info, Document()) != FileResult::Done) state.SkipWithError("the file was not written");
  }
}
BENCHMARK(BM_WriteVec)->Unit(benchmark::kMillisecond);

void BM_ReadVec(benchmark::State& state) {
  const TVecFileIo io(&Settings());
  TFileInfo info;
  info.path = BenchFile("bench.VEC");
  io.write(info, Document());
  for (auto _ : state) {
    // A new group per pass keeps earlier results out; building and destroying it is timed too.
    MdlGroup root(&Settings());
    if (io.read(info, root) != FileResult::Done) state.SkipWithError("the file was not read");
  }
}
BENCHMARK(BM_ReadVec)->Unit(benchmark::kMillisecond);

void BM_WriteLogo(benchmark::State& state) {
  const TLogoFileIo io(&Settings());
  TFileInfo info;
  info.path = BenchFile("bench.LOGO");
  for (auto _ : state) {
    if (io.write(info, Document()) != FileResult::Done) state.SkipWithError("the file was not written");
  }
}
BENCHMARK(BM_WriteLogo)->Unit(benchmark::kMillisecond);

// The bytes alone, without the disk.
void BM_EncodeLogo(benchmark::State& state) {
  const TLogoFileIo io(&Settings());
  const TFileInfo info;
  for (auto _ : state) {
    // Starts empty each pass, so growing the string is part of the measured time.
    std::string bytes;
    if (io.encode(info, Document(), bytes) != FileResult::Done)
      state.SkipWithError("the file was not encoded");
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_EncodeLogo)->Unit(benchmark::kMillisecond);

void BM_ReadLogo(benchmark::State& state) {
  TLogoFileIo io(&Settings());
  TFileInfo info;
  info.path = BenchFile("bench.LOGO");
  io.write(info, Document());
  for (auto _ : state) {
    MdlGroup root(&Settings());
    // The child count is compared as well, so a read that reports Done with lines missing still
    // fails.
    if (io.read(info, root) != FileResult::Done || root.children()->size() != Document().children()->size()) {
      state.SkipWithError("the file was not read");
    }
  }
}
BENCHMARK(BM_ReadLogo)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
