#pragma once
// One device opened through the simulator library: the connection's bytes
// are received by a thread of their own into a queue, as the chip's driver
// receives them, so that the receive event is signalled when they arrive
// even while the caller only waits on the event.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "editor/transfer/d2xx_api.h"

namespace ftd2xx_sim {

class OpenDevice {
 public:
  // Takes over `fd`, a connection on which the device is open.
  OpenDevice(int fd, std::string serial);
  ~OpenDevice();  // closes the connection and ends the receiving thread
  OpenDevice(const OpenDevice&) = delete;
  OpenDevice& operator=(const OpenDevice&) = delete;

  const std::string& serial() const { return serial_; }

  // Sends all of `bytes`; FT_IO_ERROR once the connection is gone.
  FT_STATUS Write(std::string_view bytes, DWORD& written);
  // Waits up to the read time-out for `wanted` bytes, then takes what has
  // come (up to `wanted`). FT_IO_ERROR when the connection is gone and
  // nothing is queued.
  FT_STATUS Read(char* buffer, DWORD wanted, DWORD& received);
  // The queued byte count; FT_IO_ERROR when the connection is gone and
  // nothing is queued.
  FT_STATUS Queued(DWORD& count);
  void PurgeReceived();
  void SetTimeouts(ULONG readMs, ULONG writeMs);
  // `event` (an EVENT_HANDLE, or null to stop) is signalled on every arrival
  // of bytes while `mask` holds FT_EVENT_RXCHAR.
  void SetNotification(DWORD mask, EVENT_HANDLE* event);

 private:
  void Receive();
  void Signal();

  int fd_;
  std::string serial_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::string queue_;
  bool connected_ = true;
  ULONG readTimeoutMs_ = 1000;
  DWORD eventMask_ = 0;
  EVENT_HANDLE* event_ = nullptr;
  std::thread receiver_;
};

}  // namespace ftd2xx_sim
