// Picture conversion of a 2400 x 2400 logo (large text, rings, filled
// shapes; drawn by bench/make_logo_picture.sh with ImageMagick) through the
// library's export, beside potrace tracing the same 1-bit bitmap in the
// same run. The target: outline tracing faster than potrace.
//
// Time: Google Benchmark's wall time per conversion (MultiConvertExt in
// this process; potrace as a child process from start to exit, its SVG
// written to a memory-backed folder), and the CPU time (this process's for
// the library, the child's user and system time for potrace), which a busy
// machine disturbs less. Peak memory: the largest resident set
// of a fresh process that does one conversion and exits, from GNU time
// (this program started again in a one-conversion mode, and potrace
// itself); this program converting nothing is reported as the baseline.
//
// Parameters: 600 dpi (the logo is 101.6 mm square), the result 100 mm
// wide in a 110 mm field of 55,000 counts; scan lines and dithering at a
// 0.1 mm pitch. Every result must fit the 131,072 points of a conversion.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "convlib/farrow3.h"

extern char** environ;

namespace {

constexpr char kOneConversionVariable[] = "FARROW_PICTURE_BENCH_ONE";

struct Child {
  bool ok = false;
  double seconds = 0;     // wall time
  double cpuSeconds = 0;  // user and system time of the child
};

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

// Runs `argv` (with `extraEnvironment` added) to its end, its output
// discarded.
Child Run(const std::vector<std::string>& argv, const std::string& extraEnvironment = {}) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  std::vector<char*> env;
  for (char** e = environ; *e != nullptr; ++e) env.push_back(*e);
  if (!extraEnvironment.empty()) env.push_back(const_cast<char*>(extraEnvironment.c_str()));
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  Child child;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data()) == 0) {
    int status = 0;
    rusage usage{};
    child.ok = wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    child.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  }
  child.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

// The peak resident set of `argv` in MiB, or -1. A child's peak counts its
// parent's resident set at the moment it started (the address space it
// left on exec), so GNU time, a small program, starts the process measured.
double PeakMiB(const std::filesystem::path& folder, std::vector<std::string> argv,
               const std::string& extraEnvironment = {}) {
  const std::filesystem::path report = folder / "peak.txt";
  argv.insert(argv.begin(), {"/usr/bin/time", "-f", "%M", "-o", report.string()});
  if (!Run(argv, extraEnvironment).ok) return -1;
  std::FILE* file = std::fopen(report.c_str(), "r");
  if (file == nullptr) return -1;
  double kib = -1;
  if (std::fscanf(file, "%lf", &kib) != 1) kib = -1;
  std::fclose(file);
  return kib < 0 ? -1 : kib / 1024.0;
}

struct Workspace {
  std::filesystem::path folder;
  std::filesystem::path picture;
  std::string error;
};

const Workspace& Logo() {
  static const Workspace workspace = [] {
    Workspace w;
    std::error_code ignored;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ignored)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "farrow-picture-bench-XXXXXX").native();
    if (mkdtemp(pattern.data()) == nullptr) {
      w.error = "no scratch folder";
      return w;
    }
    w.folder = pattern;
    w.picture = w.folder / "logo.bmp";
    const Child drawn = Run({"bash", MARKSUITE_SOURCE_DIR "/bench/make_logo_picture.sh", w.picture.string()});
    if (!drawn.ok)
      w.error = "bench/make_logo_picture.sh failed (is ImageMagick installed? scripts/install-deps --bench)";
    return w;
  }();
  return workspace;
}

struct Mode {
  int32_t imageMode;
  uint8_t traceOption;
};

TMcParam ParamFor(const std::filesystem::path& picture, Mode mode) {
  TMcParam param;
  std::memset(&param, 0, sizeof param);
  std::strncpy(param.path, picture.c_str(), sizeof param.path - 1);
  param.spotSize = 180;
  param.workSize = 110000;
  param.areaPixel = 55000;
  param.sizeX = param.sizeY = 100000;
  param.ratioType = FARROW3_RATIO_BY_WIDTH;
  param.originType = FARROW3_ORIGIN_CENTRE;
  param.orderType = mode.imageMode == 1 ? FARROW3_ORDER_NEAREST : FARROW3_ORDER_FILE;
  param.imageMode = mode.imageMode;
  param.imageDpi = 600;
  param.threshold = 128;
  param.linePitch = 100;
  param.traceOption = mode.traceOption;
  return param;
}

struct Converted {
  int32_t status;
  int32_t count;
  int32_t extCount;
};

Converted ConvertOnce(const std::filesystem::path& picture, Mode mode) {
  static std::vector<TMcExtVect> extended(FARROW3_MAX_POINTS);
  const TMcParam param = ParamFor(picture, mode);
  TMcResult result;
  int32_t extCount = 0;
  const int32_t status = MultiConvertExt(&param, &result, extended.data(), &extCount);
  return {status, result.count, extCount};
}

// The one-conversion mode: FARROW_PICTURE_BENCH_ONE="mode simplify path"
// converts once before main and exits (0 on success); "none" exits at once.
[[maybe_unused]] const bool kRanOneConversion = [] {
  const char* request = std::getenv(kOneConversionVariable);
  if (request == nullptr) return false;
  int imageMode = 0, traceOption = 0, consumed = 0;
  if (std::strcmp(request, "none") == 0) std::_Exit(0);
  if (std::sscanf(request, "%d %d %n", &imageMode, &traceOption, &consumed) < 2) std::_Exit(2);
  const Converted converted = ConvertOnce(request + consumed, {imageMode, static_cast<uint8_t>(traceOption)});
  std::_Exit(converted.status == FARROW3_STATUS_OK ? 0 : 1);
}();

double PeakOfOneConversion(const std::string& request) {
  static const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  return PeakMiB(Logo().folder, {self}, std::string(kOneConversionVariable) + "=" + request);
}

void BM_Library(benchmark::State& state, Mode mode) {
  const Workspace& logo = Logo();
  if (!logo.error.empty()) return state.SkipWithError(logo.error.c_str());
  Converted converted{};
  for (auto _ : state) converted = ConvertOnce(logo.picture, mode);
  if (converted.status != FARROW3_STATUS_OK) return state.SkipWithError("the conversion failed");
  state.counters["points"] = converted.count;
  state.counters["peak_MiB"] = PeakOfOneConversion(
      std::to_string(mode.imageMode) + " " + std::to_string(mode.traceOption) + " " + logo.picture.string());
  state.counters["baseline_MiB"] = PeakOfOneConversion("none");
}

void BM_Potrace(benchmark::State& state) {
  const Workspace& logo = Logo();
  if (!logo.error.empty()) return state.SkipWithError(logo.error.c_str());
  const std::vector<std::string> argv = {
      "potrace", "-b", "svg", "-o", (logo.folder / "logo.svg").string(), logo.picture.string()};
  double cpuSeconds = 0;
  for (auto _ : state) {
    const Child child = Run(argv);
    if (!child.ok)
      return state.SkipWithError("potrace failed (is it installed? scripts/install-deps --bench)");
    state.SetIterationTime(child.seconds);
    cpuSeconds += child.cpuSeconds;
  }
  // The CPU column above is this process's; the child's own is here.
  state.counters["child_cpu_ms"] = 1000 * cpuSeconds / static_cast<double>(state.iterations());
  state.counters["peak_MiB"] = PeakMiB(logo.folder, argv);
}

BENCHMARK_CAPTURE(BM_Library, TraceOutlines, Mode{1, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Library, TraceOutlinesSimplified, Mode{1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Potrace)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_Library, ScanLinesAt100um, Mode{0, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Library, OrderedDitherAt100um, Mode{2, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Library, ErrorDiffusionAt100um, Mode{3, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
