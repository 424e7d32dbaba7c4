#pragma once
// The link to the controller's USB chip through the bound library: find the
// one controller in the device list, open it, write a request, read what
// has arrived within a second, close. Every failed call keeps its status,
// which the transfer shows as the link's error code.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/transfer/usb/ftd_dll_io.h"

namespace quillet {

struct DetectedDevice {
  uint32_t id = 0;     // USB vendor in the high 16 bits, product in the low 16
  std::string serial;  // at most 16 characters
};

// What choosing the controller came to.
enum class LinkSelection : int {
  Opened = 0,
  LinkError = 1,      // a call failed; status() says which way
  NoController = -1,  // no device, or none with the controller's identifier
  Several = -2,       // more than one controller: none is opened
};

// ReadAvailable's results.
inline constexpr int kReadDone = 0;
inline constexpr int kReadFailed = 1;
inline constexpr int kReadNothing = 3;

class FTDIComm {
 public:
  // The most devices a list is read for; a larger count is refused.
  static constexpr DWORD kMaxDevices = 128;
  // How long a read waits for the first byte.
  static constexpr int kReceiveWaitMs = 1000;

  explicit FTDIComm(CFtdDllIO& dll);
  ~FTDIComm();
  FTDIComm(const FTDIComm&) = delete;
  FTDIComm& operator=(const FTDIComm&) = delete;

  // Each returns 0 on success and 1 on failure, the status kept.
  int CreateDeviceList(DWORD& count);
  int GetDeviceList(DWORD count);
  int OpenBySerial(std::size_t index);
  int CloseDevice();
  int WriteText(std::string_view text);
  // Appends the bytes queued (waiting up to a second for the first) to
  // `buffer`, at most up to `capacity` bytes in all: kReadDone,
  // kReadFailed or kReadNothing.
  int ReadAvailable(std::string& buffer, std::size_t capacity);

  // The library loaded, the list read, and the one device with `deviceId`
  // opened.
  LinkSelection SelectController(uint32_t deviceId);

  FT_STATUS status() const { return status_; }
  const std::vector<DetectedDevice>& devices() const { return devices_; }
  const std::string& openedSerial() const { return openedSerial_; }
  bool isOpen() const { return handle_ != nullptr; }

 private:
  // Keeps the status; true when it is FT_OK.
  bool Succeeded(FT_STATUS status);
  bool WaitForReceive();

  CFtdDllIO& dll_;
  FT_STATUS status_ = FT_OK;
  std::vector<DetectedDevice> devices_;
  std::string openedSerial_;
  FT_HANDLE handle_ = nullptr;
  bool eventReady_ = false;
  EVENT_HANDLE event_{};
};

}  // namespace quillet
