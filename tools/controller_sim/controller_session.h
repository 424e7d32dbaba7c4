#pragma once
// The controller's side of one open connection: every request frame gets
// the reply frame the controller would send. Requests out of turn (a copy
// block without a copy start, a listing part without a listing, file
// commands before the log-in) and damaged requests get error replies; the
// codes the simulator uses are below.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/transfer/protocol/directory_listing.h"
#include "editor/transfer/protocol/frames.h"
#include "tools/controller_sim/logo_store.h"

namespace controller_sim {

// Device error codes of the simulator's own error replies.
inline constexpr int kCodeRefused = 3;       // request damaged, unknown or out of turn (not retried)
inline constexpr int kCodeOutOfMemory = 12;  // the files would not fit
inline constexpr int kCodeDataError = 20;    // a file block or the file's size is wrong (retried)
inline constexpr int kCodeNoSuchFile = 55;   // the file to download does not exist (not retried)

struct ControllerState {
  std::string model = "QX-R7";
  std::string middleField = "SIM";
  std::string secondName = "SIMULATOR";
  bool inError = false;        // STS answers '1'
  bool busy = false;           // MMS answers '0' (lasing or run mode)
  bool remoteControl = false;  // SNS answers '1'
  // Entries in one DIR C reply at most; 0: as many as fit the frame.
  std::size_t listingPartEntries = 0;
};

class ControllerSession {
 public:
  ControllerSession(LogoStore& store, ControllerState state) : store_(store), state_(std::move(state)) {}

  // The reply frame to one request frame (CR included).
  std::string Handle(std::string_view frame);
  std::string Handle(const quillet::transfer::Request& request);

  // The peer did not get a usable reply to the last request: a block phase
  // it retries starts again from its first block, so the copy in progress
  // forgets the blocks so far (the copy start itself stays).
  void RestartBlockPhase();

  bool loggedIn() const { return loggedIn_; }

 private:
  std::string Directory(const quillet::transfer::Request& request);
  std::string DirectoryContinue(const quillet::transfer::Request& request);
  std::string CopyStart(const quillet::transfer::Request& request);
  std::string CopyData(const quillet::transfer::Request& request);
  std::string CopyRead(const quillet::transfer::Request& request);
  std::string CopyContinue(const quillet::transfer::Request& request);
  std::string Positive(const quillet::transfer::Request& request, std::string_view data = {}) const;

  struct Upload {
    std::string name;
    uint32_t size = 0;
    quillet::transfer::Timestamp stamp;
    std::string text;  // the Base64 characters so far
  };
  struct Download {
    std::string text;  // the whole file as Base64
    std::size_t sent = 0;
  };

  LogoStore& store_;
  ControllerState state_;
  bool loggedIn_ = false;
  std::optional<std::vector<quillet::transfer::DirectoryEntry>> listing_;
  std::size_t listingSent_ = 0;
  std::optional<Upload> upload_;
  std::optional<Download> download_;
};

}  // namespace controller_sim
