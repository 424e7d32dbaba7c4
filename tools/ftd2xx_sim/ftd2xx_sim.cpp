// The USB chip library's functions over the controller simulator. Handles
// are checked against the devices this library opened, so a stale or
// foreign handle gives FT_INVALID_HANDLE instead of a crash; no exception
// leaves a function.
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "editor/transfer/d2xx_api.h"
#include "tools/ftd2xx_sim/open_device.h"
#include "tools/ftd2xx_sim/sim_socket.h"

namespace ftd2xx_sim {
namespace {

// One mutex guards both members. Calls that ask the simulator something do so without holding it,
// so a slow answer does not hold up work on devices already open.
struct LibraryState {
  std::mutex mutex;
  // The list as FT_CreateDeviceInfoList last built it.
  std::vector<controller_sim::SimDevice> devices;
  // The key is the address of the OpenDevice it maps to. Ownership is shared with calls in
  // progress, so erasing an entry does not destroy a device that another thread is still using.
  std::map<FT_HANDLE, std::shared_ptr<OpenDevice>> open;
};

LibraryState& State() {
  // Destroyed when the library is unloaded: devices still open are closed
  // then, and nothing is left for a leak check to find.
  static LibraryState state;
  return state;
}

// Returns a shared owner, so the device survives the release of the lock even if FT_Close removes
// its entry right after. The handle serves only as a search key and is not dereferenced; an
// unknown one gives null.
std::shared_ptr<OpenDevice> Find(FT_HANDLE handle) {
  std::lock_guard lock(State().mutex);
  const auto found = State().open.find(handle);
  return found == State().open.end() ? nullptr : found->second;
}

// The caller must hold the library mutex; it is not recursive, so this function cannot take it as
// Find does. Null means that this library has no device with that serial open.
FT_HANDLE HandleOfSerial(const std::string& serial) {
  for (const auto& [handle, device] : State().open)
    if (device->serial() == serial) return handle;
  return nullptr;
}

// Zeroes the whole field and copies at most size - 1 bytes, so the text ends in a null and no old
// bytes remain: with size 16, a 20-character text is cut to 15. `size` must be at least 1.
void CopyText(char* destination, std::size_t size, const std::string& text) {
  std::memset(destination, 0, size);
  std::memcpy(destination, text.data(), std::min(text.size(), size - 1));
}

// Runs the body of an exported function and turns whatever it throws into a status, because the
// callers use a C interface that has no way to receive an exception.
template <typename Body>
FT_STATUS Guarded(Body body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return FT_INSUFFICIENT_RESOURCES;
  } catch (...) {
    return FT_OTHER_ERROR;
  }
}

// The local shared_ptr keeps the device alive until the body returns. Find has released the
// library mutex by then, so a read that waits on one device does not block calls on another.
template <typename Body>
FT_STATUS WithDevice(FT_HANDLE handle, Body body) {
  return Guarded([&]() -> FT_STATUS {
    const std::shared_ptr<OpenDevice> device = Find(handle);
    return device ? body(*device) : FT_STATUS(FT_INVALID_HANDLE);
  });
}

}  // namespace
}  // namespace ftd2xx_sim

using ftd2xx_sim::OpenDevice;
using ftd2xx_sim::State;

extern "C" {

// The stored list is replaced only after a successful fetch, so a failure leaves both it and the
// caller's count untouched. When no simulator can be reached the fetch gives an empty list,
// reported here as zero devices with FT_OK.
__attribute__((visibility("default"))) FT_STATUS FT_CreateDeviceInfoList(LPDWORD lpdwNumDevs) {
  return ftd2xx_sim::Guarded([&]() -> FT_STATUS {
    if (!lpdwNumDevs) return FT_INVALID_PARAMETER;
    auto devices = ftd2xx_sim::FetchDeviceList();
    if (!devices) return FT_IO_ERROR;
    std::lock_guard lock(State().mutex);
    State().devices = std::move(*devices);
    *lpdwNumDevs = DWORD(State().devices.size());
    return FT_OK;
  });
}

// Copies the stored list without asking the simulator again, so FT_CreateDeviceInfoList has to
// come first. pDest must have room for as many nodes as that call counted, since its length is not
// passed in.
__attribute__((visibility("default"))) FT_STATUS FT_GetDeviceInfoList(FT_DEVICE_LIST_INFO_NODE* pDest,
                                                                      LPDWORD lpdwNumDevs) {
  return ftd2xx_sim::Guarded([&]() -> FT_STATUS {
    if (!pDest || !lpdwNumDevs) return FT_INVALID_PARAMETER;
    std::lock_guard lock(State().mutex);
    const auto& devices = State().devices;
    for (std::size_t i = 0; i < devices.size(); ++i) {
      FT_DEVICE_LIST_INFO_NODE& node = pDest[i];
      // The open state is looked up now, not when the list was built, so a device opened through
      // this library since then shows its flag and handle.
      const FT_HANDLE handle = ftd2xx_sim::HandleOfSerial(devices[i].serial);
      node.Flags = handle ? FT_FLAGS_OPENED : 0;
      node.Type = 0;
      node.ID = devices[i].id;
      // Derived from the position in the list: the third entry, i = 2, gets 0x102.
      node.LocId = DWORD(0x100 + i);
      ftd2xx_sim::CopyText(node.SerialNumber, sizeof node.SerialNumber, devices[i].serial);
      ftd2xx_sim::CopyText(node.Description, sizeof node.Description, devices[i].description);
      node.ftHandle = handle;
    }
    *lpdwNumDevs = DWORD(devices.size());
    return FT_OK;
  });
}

// Asks the simulator afresh and leaves the stored list alone. Flags decides what pArg1 is: a DWORD
// to fill for FT_LIST_NUMBER_ONLY, or the index itself for FT_LIST_BY_INDEX.
__attribute__((visibility("default"))) FT_STATUS FT_ListDevices(PVOID pArg1, PVOID pArg2, DWORD Flags) {
  return ftd2xx_sim::Guarded([&]() -> FT_STATUS {
    const auto devices = ftd2xx_sim::FetchDeviceList();
    if (!devices) return FT_IO_ERROR;
    if (Flags & FT_LIST_NUMBER_ONLY) {
      if (!pArg1) return FT_INVALID_PARAMETER;
      *static_cast<DWORD*>(pArg1) = DWORD(devices->size());
      return FT_OK;
    }
    if (!(Flags & FT_LIST_BY_INDEX) || !pArg2) return FT_INVALID_PARAMETER;
    // The pointer's value is the number, so index 0 arrives as null and must not be rejected as a
    // missing argument.
    const std::size_t index = reinterpret_cast<uintptr_t>(pArg1);
    if (index >= devices->size()) return FT_DEVICE_NOT_FOUND;
    // CopyText fills the full size however short the text is, so the caller's buffer needs 16
    // bytes for a serial and 64 for a description.
    if (Flags & FT_OPEN_BY_SERIAL_NUMBER)
      ftd2xx_sim::CopyText(static_cast<char*>(pArg2), 16, (*devices)[index].serial);
    else
      ftd2xx_sim::CopyText(static_cast<char*>(pArg2), 64, (*devices)[index].description);
    return FT_OK;
  });
}

__attribute__((visibility("default"))) FT_STATUS FT_OpenEx(PVOID pArg1, DWORD Flags, FT_HANDLE* pHandle) {
  return ftd2xx_sim::Guarded([&]() -> FT_STATUS {
    // Flags is compared as a whole, so the serial-number flag combined with another bit is refused
    // too.
    if (!pArg1 || !pHandle || Flags != FT_OPEN_BY_SERIAL_NUMBER) return FT_INVALID_PARAMETER;
    *pHandle = nullptr;
    // Looks at no more than 16 bytes, so a 16-byte field without a terminator is not read past its
    // end.
    const std::string serial(static_cast<const char*>(pArg1), strnlen(static_cast<const char*>(pArg1), 16));
    {
      std::lock_guard lock(State().mutex);
      if (ftd2xx_sim::HandleOfSerial(serial)) return FT_DEVICE_NOT_OPENED;  // one opener at a time
    }
    const int fd = ftd2xx_sim::OpenDeviceStream(serial);
    if (fd < 0) return FT_DEVICE_NOT_FOUND;
    auto device = std::make_shared<OpenDevice>(fd, serial);
    std::lock_guard lock(State().mutex);
    *pHandle = device.get();
    // The handle was taken from device.get() beforehand, because the move leaves `device` null.
    State().open.emplace(*pHandle, std::move(device));
    return FT_OK;
  });
}

__attribute__((visibility("default"))) FT_STATUS FT_Close(FT_HANDLE ftHandle) {
  return ftd2xx_sim::Guarded([&]() -> FT_STATUS {
    std::shared_ptr<OpenDevice> device;
    {
      std::lock_guard lock(State().mutex);
      const auto found = State().open.find(ftHandle);
      if (found == State().open.end()) return FT_INVALID_HANDLE;
      // Moved to a variable outside the locked block, so that if this is the last owner, the
      // destructor, which joins the receiving thread, runs after the mutex is released.
      device = std::move(found->second);
      State().open.erase(found);
    }
    return FT_OK;  // the connection closes when the last call using it returns
  });
}

__attribute__((visibility("default"))) FT_STATUS FT_Read(FT_HANDLE ftHandle, LPVOID lpBuffer,
                                                         DWORD dwBytesToRead, LPDWORD lpBytesReturned) {
  return ftd2xx_sim::WithDevice(ftHandle, [&](OpenDevice& device) -> FT_STATUS {
    if ((!lpBuffer && dwBytesToRead > 0) || !lpBytesReturned) return FT_INVALID_PARAMETER;
    return device.Read(static_cast<char*>(lpBuffer), dwBytesToRead, *lpBytesReturned);
  });
}

__attribute__((visibility("default"))) FT_STATUS FT_Write(FT_HANDLE ftHandle, LPVOID lpBuffer,
                                                          DWORD dwBytesToWrite, LPDWORD lpBytesWritten) {
  return ftd2xx_sim::WithDevice(ftHandle, [&](OpenDevice& device) -> FT_STATUS {
    if ((!lpBuffer && dwBytesToWrite > 0) || !lpBytesWritten) return FT_INVALID_PARAMETER;
    return device.Write(std::string_view(static_cast<const char*>(lpBuffer), dwBytesToWrite),
                        *lpBytesWritten);
  });
}

// Only checks the handle; queued bytes, time-outs and the notification stay as they are.
__attribute__((visibility("default"))) FT_STATUS FT_ResetDevice(FT_HANDLE ftHandle) {
  return ftd2xx_sim::WithDevice(ftHandle, [](OpenDevice&) -> FT_STATUS { return FT_OK; });
}

__attribute__((visibility("default"))) FT_STATUS FT_Purge(FT_HANDLE ftHandle, ULONG Mask) {
  return ftd2xx_sim::WithDevice(ftHandle, [&](OpenDevice& device) -> FT_STATUS {
    // Written bytes go out at once, so only the receive side holds anything.
    if (Mask & FT_PURGE_RX) device.PurgeReceived();
    return FT_OK;
  });
}

__attribute__((visibility("default"))) FT_STATUS FT_SetTimeouts(FT_HANDLE ftHandle, ULONG ReadTimeout,
                                                                ULONG WriteTimeout) {
  return ftd2xx_sim::WithDevice(ftHandle, [&](OpenDevice& device) -> FT_STATUS {
    device.SetTimeouts(ReadTimeout, WriteTimeout);
    return FT_OK;
  });
}

__attribute__((visibility("default"))) FT_STATUS FT_GetQueueStatus(FT_HANDLE ftHandle, DWORD* dwRxBytes) {
  return ftd2xx_sim::WithDevice(ftHandle, [&](OpenDevice& device) -> FT_STATUS {
    if (!dwRxBytes) return FT_INVALID_PARAMETER;
    return device.Queued(*dwRxBytes);
  });
}

__attribute__((visibility("default"))) FT_STATUS FT_SetEventNotification(FT_HANDLE ftHandle, DWORD Mask,
                                                                         PVOID Param) {
  return ftd2xx_sim::WithDevice(ftHandle, [&](OpenDevice& device) -> FT_STATUS {
    // Mask 0 may come with a null event. Otherwise the event must stay valid until it is replaced
    // or the device is destroyed, because the receiving thread signals it later.
    if (Mask != 0 && !Param) return FT_INVALID_PARAMETER;
    device.SetNotification(Mask, static_cast<EVENT_HANDLE*>(Param));
    return FT_OK;
  });
}

__attribute__((visibility("default"))) FT_STATUS FT_GetStatus(FT_HANDLE ftHandle, DWORD* dwRxBytes,
                                                              DWORD* dwTxBytes, DWORD* dwEventDWord) {
  return ftd2xx_sim::WithDevice(ftHandle, [&](OpenDevice& device) -> FT_STATUS {
    if (!dwRxBytes || !dwTxBytes || !dwEventDWord) return FT_INVALID_PARAMETER;
    *dwTxBytes = 0;
    *dwEventDWord = 0;
    return device.Queued(*dwRxBytes);
  });
}

}  // extern "C"
