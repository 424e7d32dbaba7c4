/*
 * Finds a device by its identifier, opens it by serial number and moves bytes in both directions.
 * SelectController runs the chain of counting, listing, matching and opening; WriteText and
 * ReadAvailable then use the handle it left. The status of each chip library call goes through
 * Succeeded, which keeps it for status(). Reading rests on an event made of a condition, a mutex
 * and a flag, set up at the first read.
 */
#include "editor/transfer/usb/ftdi_comm.h"

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quillet {
namespace {

constexpr ULONG kPurgeBoth = FT_PURGE_RX | FT_PURGE_TX;
constexpr ULONG kLinkTimeoutMs = 100;

// pthread_cond_timedwait takes a moment, not a span, and needs nanoseconds below 1000000000, hence
// the carry: 1500 ms after 10.7 s gives 11 s and 1200000000 ns, which becomes 12.2 s.
timespec MonotonicDeadline(int milliseconds) {
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_sec += milliseconds / 1000;
  deadline.tv_nsec += static_cast<long>(milliseconds % 1000) * 1000000L;
  if (deadline.tv_nsec >= 1000000000L) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= 1000000000L;
  }
  return deadline;
}

}  // namespace

FTDIComm::FTDIComm(CFtdDllIO& dll) : dll_(dll) {}

FTDIComm::~FTDIComm() {
  // The condition and mutex exist only once ReadAvailable has run; destroying them before that
  // would be undefined.
  if (!eventReady_) return;
  pthread_cond_destroy(&event_.cond);
  pthread_mutex_destroy(&event_.mutex);
}

bool FTDIComm::Succeeded(FT_STATUS status) {
  status_ = status;
  return status == FT_OK;
}

int FTDIComm::CreateDeviceList(DWORD& count) {
  count = 0;
  return Succeeded(dll_.CreateDeviceInfoList(&count)) ? 0 : 1;
}

int FTDIComm::GetDeviceList(DWORD count) {
  devices_.clear();
  // Refused before the vector is sized from it: 128 passes, 129 fails.
  if (count > kMaxDevices) {
    status_ = FT_INSUFFICIENT_RESOURCES;
    return 1;
  }
  std::vector<FT_DEVICE_LIST_INFO_NODE> nodes(count);
  DWORD listed = count;
  if (!Succeeded(dll_.GetDeviceInfoList(nodes.data(), &listed))) return 1;
  // The library may list fewer devices than it counted a moment ago.
  for (DWORD i = 0; i < std::min(listed, count); ++i) {
    const FT_DEVICE_LIST_INFO_NODE& node = nodes[i];
    // Bounded by the field's size, so a serial number without a terminating zero is not read past
    // its end.
    const std::size_t length = strnlen(node.SerialNumber, sizeof node.SerialNumber);
    devices_.push_back({node.ID, std::string(node.SerialNumber, length)});
  }
  return 0;
}

int FTDIComm::OpenBySerial(std::size_t index) {
  if (index >= devices_.size()) {
    status_ = FT_DEVICE_NOT_FOUND;
    return 1;
  }
  openedSerial_ = devices_[index].serial;
  std::string serial = openedSerial_;
  // The chain stops at the first failure, so status_ names the step that failed. If a step after
  // OpenEx fails, handle_ is already set and CloseDevice has something to release.
  const bool opened = Succeeded(dll_.OpenEx(serial.data(), FT_OPEN_BY_SERIAL_NUMBER, &handle_)) &&
                      Succeeded(dll_.SetTimeouts(handle_, kLinkTimeoutMs, kLinkTimeoutMs)) &&
                      Succeeded(dll_.ResetDevice(handle_)) && Succeeded(dll_.Purge(handle_, kPurgeBoth));
  return opened ? 0 : 1;
}

int FTDIComm::CloseDevice() {
  if (!handle_) return 0;
  if (!Succeeded(dll_.Purge(handle_, kPurgeBoth))) return 1;
  return Succeeded(dll_.Close(handle_)) ? 0 : 1;
}

int FTDIComm::WriteText(std::string_view text) {
  std::string bytes(text);
  DWORD written = 0;
  return Succeeded(dll_.Write(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written)) ? 0 : 1;
}

bool FTDIComm::WaitForReceive() {
  const timespec deadline = MonotonicDeadline(kReceiveWaitMs);
  pthread_mutex_lock(&event_.mutex);
  // Waits can wake without a signal, hence the loop; the fixed deadline keeps such wake-ups from
  // extending the wait. A signal given before the lock was taken skips the wait.
  int waited = 0;
  while (!event_.signalled && waited != ETIMEDOUT) waited = pthread_cond_timedwait(&event_.cond, &event_.mutex, &deadline);
  const bool signalled = event_.signalled != 0;
  event_.signalled = 0;  // an auto-reset event
  pthread_mutex_unlock(&event_.mutex);
  return signalled;
}

int FTDIComm::ReadAvailable(std::string& buffer, std::size_t capacity) {
  if (!eventReady_) {
    pthread_condattr_t attributes;
    pthread_condattr_init(&attributes);
    // Must be the clock MonotonicDeadline reads; a condition uses the real-time clock by default.
    pthread_condattr_setclock(&attributes, CLOCK_MONOTONIC);
    pthread_cond_init(&event_.cond, &attributes);
    pthread_condattr_destroy(&attributes);
    pthread_mutex_init(&event_.mutex, nullptr);
    event_.signalled = 0;
    eventReady_ = true;
  }
  // Registered before the queue is looked at, so bytes arriving in between still set the flag and
  // end the wait.
  if (!Succeeded(dll_.SetEventNotification(handle_, FT_EVENT_RXCHAR, &event_))) return kReadFailed;
  DWORD queued = 0;
  DWORD sending = 0;
  DWORD events = 0;
  if (!Succeeded(dll_.GetStatus(handle_, &queued, &sending, &events))) return kReadFailed;
  if (queued == 0) {
    WaitForReceive();
    // The queue decides, not the wait's result, since the flag may stem from bytes already read.
    if (!Succeeded(dll_.GetStatus(handle_, &queued, &sending, &events))) return kReadFailed;
    if (queued == 0) return kReadNothing;
  }
  // What does not fit stays queued; the caller sees a full buffer.
  const std::size_t room = capacity > buffer.size() ? capacity - buffer.size() : 0;
  // With capacity 100, 90 bytes held and 25 queued, 10 are read and 15 stay.
  const DWORD toRead = static_cast<DWORD>(std::min<std::size_t>(queued, room));
  const std::size_t start = buffer.size();
  buffer.resize(start + toRead);
  DWORD read = 0;
  const bool ok = Succeeded(dll_.Read(handle_, buffer.data() + start, toRead, &read));
  // Cuts off the filler that a short or failed read did not overwrite.
  buffer.resize(start + std::min(read, toRead));
  return ok ? kReadDone : kReadFailed;
}

LinkSelection FTDIComm::SelectController(uint32_t deviceId) {
  dll_.EnsureLoaded();  // a missing library shows as the first call's status
  DWORD count = 0;
  if (CreateDeviceList(count) != 0) return LinkSelection::LinkError;
  if (count == 0) return LinkSelection::NoController;
  if (GetDeviceList(count) != 0) return LinkSelection::LinkError;
  std::size_t found = 0;
  std::size_t index = 0;
  for (std::size_t i = 0; i < devices_.size(); ++i) {
    if (devices_[i].id != deviceId) continue;
    ++found;
    index = i;
  }
  if (found == 0) return LinkSelection::NoController;
  // index holds the last match, so it is used only when exactly one was found.
  if (found > 1) return LinkSelection::Several;
  return OpenBySerial(index) == 0 ? LinkSelection::Opened : LinkSelection::LinkError;
}

}  // namespace quillet
