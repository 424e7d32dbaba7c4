// An upload and a download of the largest .VEC the editor writes (131,072
// points, 655,381 bytes) through the simulator library to the controller
// simulator: wall time, and the interface thread's own CPU time beside it
// (the rest is the wire and the simulator).
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>

#include "editor/transfer/vec_file_transfer.h"
#include "tests/tools/ftd2xx_sim/simulator_process.h"

namespace quillet {
namespace {

// Measures whole transfers of a 16 + 655,360 + 5 = 655,381 byte file to and from a simulator
// process. Each benchmark starts its own simulator and puts the file in place before the timed
// loop. Every pass then uses a new transfer object, so connecting and the status check are timed
// along with the data.
constexpr std::size_t kVecBytes = 16 + 131072 * 5 + 5;

class SilentFeedback : public TransferFeedback {
 public:
  // Agrees at once, since each pass sends or fetches the same file name again.
  bool ConfirmOverwrite(std::u16string_view) override { return true; }
  void Progress(int, int) override {}
};

std::filesystem::path WriteLargestVec(const std::filesystem::path& folder) {
  std::mt19937 random(3);
  std::string bytes(kVecBytes, '\0');
  // The fixed seed gives the same bytes in every run; the cast keeps the low eight bits of each
  // number.
  for (char& byte : bytes) byte = static_cast<char>(random());
  const std::filesystem::path path = folder / "LARGE.VEC";
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

void BM_UploadLargestVec(benchmark::State& state) {
  marksuite::testing::SimulatorProcess simulator({});
  marksuite::testing::TempFolder local;
  const std::filesystem::path file = WriteLargestVec(local.path());
  SilentFeedback feedback;
  for (auto _ : state) {
    VecFileTransfer transfer(FTD2XX_SIM_LIBRARY, feedback);
    // The calls run in this order and stop at the first non-zero result.
    if (transfer.Connect() != 0 || transfer.CheckStatus() != 0 || transfer.PrepareSend(file) != 0 ||
        transfer.SendFile() != 0) {
      state.SkipWithError("upload failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kVecBytes));
}
// Wall time is used because the simulator's work happens in another process, outside this thread's
// CPU time.
BENCHMARK(BM_UploadLargestVec)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_DownloadLargestVec(benchmark::State& state) {
  marksuite::testing::SimulatorProcess simulator({});
  marksuite::testing::TempFolder local;
  WriteLargestVec(simulator.folder().parent_path());
  // copy_file does not create folders, so the target must exist first.
  std::filesystem::create_directories(simulator.folder());
  std::filesystem::copy_file(simulator.folder().parent_path() / "LARGE.VEC", simulator.folder() / "LARGE.VEC");
  SilentFeedback feedback;
  for (auto _ : state) {
    VecFileTransfer transfer(FTD2XX_SIM_LIBRARY, feedback);
    if (transfer.Connect() != 0 || transfer.CheckStatus() != 0 || transfer.GetFileList() != 0 ||
        transfer.ReceiveFile("LARGE.VEC", local.path()) != 0) {
      state.SkipWithError("download failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kVecBytes));
}
BENCHMARK(BM_DownloadLargestVec)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace quillet

