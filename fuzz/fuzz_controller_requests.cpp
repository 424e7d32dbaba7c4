// Any bytes as what the editor sends the controller simulator: a stream cut
// into frames at each CR, every frame answered by one session over a small
// file folder. Every answer must be one well-formed reply frame, and the
// folder must never hold more than its capacity.
#include <stdlib.h>

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "editor/transfer/protocol/frames.h"
#include "tools/controller_sim/controller_session.h"

namespace {

constexpr uint64_t kCapacity = 64 * 1024;

// The folder's name, also for the clean-up at exit (which runs after the
// path object below is gone).
char folderName[4096];

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    const std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-controller-XXXXXX").string();
    std::snprintf(folderName, sizeof folderName, "%s", pattern.c_str());
    if (pattern.size() >= sizeof folderName || !::mkdtemp(folderName)) std::abort();
    // Removed again when the run ends, so replays leave nothing behind.
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folderName, ignored);
    });
    return std::filesystem::path(folderName);
  }();
  return folder;
}

uint64_t FolderBytes() {
  uint64_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(Folder())) bytes += file.file_size();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace tp = quillet::transfer;
  std::filesystem::remove_all(Folder());
  controller_sim::LogoStore store(Folder(), kCapacity);
  controller_sim::ControllerSession session(store, controller_sim::ControllerState{});
  tp::FrameSplitter splitter;
  splitter.Append(std::string_view(reinterpret_cast<const char*>(data), size));
  std::string frame;
  for (auto result = splitter.Next(frame); result != tp::FrameSplitter::Result::None;
       result = splitter.Next(frame)) {
    if (result != tp::FrameSplitter::Result::Frame) continue;
    const std::string reply = session.Handle(frame);
    if (tp::ParseReply(reply).status == tp::ReplyStatus::Malformed) std::abort();
  }
  if (FolderBytes() > kCapacity) std::abort();
  return 0;
}
