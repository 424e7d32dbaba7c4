/*
 * Opens the USB chip library at run time, looks its functions up by name and forwards calls
 * through the pointers found. The constructor and EnsureLoaded both go through Load, which fills
 * the table functions_. The forwarding methods only consult that table and never load by
 * themselves, so a null entry gives FT_OTHER_ERROR until a later load fills it.
 */
#include "editor/transfer/usb/ftd_dll_io.h"

#include <utility>

namespace quillet {
namespace {

// Calls `function` when it was bound.
template <typename Function, typename... Args>
FT_STATUS CallBound(Function function, Args... args) {
  // A null pointer becomes an ordinary status, so callers need one check for a missing function
  // and a failed call alike. Output parameters then stay as the caller set them.
  return function ? function(args...) : static_cast<FT_STATUS>(FT_OTHER_ERROR);
}

}  // namespace

// The result of Load is dropped here; bound() and loadError() tell how it went.
CFtdDllIO::CFtdDllIO(std::filesystem::path library) : libraryPath_(std::move(library)) { Load(); }

CFtdDllIO::~CFtdDllIO() { Unload(); }

int CFtdDllIO::Load() {
  Unload();
  library_ = platform::DynamicLibrary::Open(libraryPath_);
  if (!library_) {
    loadError_ = library_.Error();
    return 0;
  }
  bool all = true;
  // Each pointer is cast to its own declared type. Binding goes on after a miss, so with several
  // functions missing loadError_ ends up holding the last missing name.
  const auto bind = [&](auto& pointer, const char* name) {
    pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(library_.Symbol<void>(name));
    if (!pointer) {
      all = false;
      loadError_ = name;
    }
  };
  Functions& f = functions_;
  bind(f.openEx, "FT_OpenEx");
  bind(f.listDevices, "FT_ListDevices");
  bind(f.getDeviceInfoList, "FT_GetDeviceInfoList");
  bind(f.createDeviceInfoList, "FT_CreateDeviceInfoList");
  bind(f.close, "FT_Close");
  bind(f.read, "FT_Read");
  bind(f.write, "FT_Write");
  bind(f.resetDevice, "FT_ResetDevice");
  bind(f.purge, "FT_Purge");
  bind(f.setTimeouts, "FT_SetTimeouts");
  bind(f.getQueueStatus, "FT_GetQueueStatus");
  bind(f.setEventNotification, "FT_SetEventNotification");
  bind(f.getStatus, "FT_GetStatus");
  bound_ = all;
  if (all) loadError_.clear();
  return all ? 1 : 0;
}

// The pointers are cleared before the library goes, since they point into its code. loadError_ is
// left as it was.
void CFtdDllIO::Unload() {
  functions_ = {};
  library_ = platform::DynamicLibrary();
  bound_ = false;
}

// A load that found only some functions leaves bound_ false, so the next call here repeats the
// whole load.
bool CFtdDllIO::EnsureLoaded() {
  if (!bound_) Load();
  return bound_;
}

FT_STATUS CFtdDllIO::OpenEx(PVOID arg, DWORD flags, FT_HANDLE* handle) {
  return CallBound(functions_.openEx, arg, flags, handle);
}
FT_STATUS CFtdDllIO::ListDevices(PVOID arg1, PVOID arg2, DWORD flags) {
  return CallBound(functions_.listDevices, arg1, arg2, flags);
}
FT_STATUS CFtdDllIO::GetDeviceInfoList(FT_DEVICE_LIST_INFO_NODE* nodes, LPDWORD count) {
  return CallBound(functions_.getDeviceInfoList, nodes, count);
}
FT_STATUS CFtdDllIO::CreateDeviceInfoList(LPDWORD count) { return CallBound(functions_.createDeviceInfoList, count); }
FT_STATUS CFtdDllIO::Close(FT_HANDLE handle) { return CallBound(functions_.close, handle); }
FT_STATUS CFtdDllIO::Read(FT_HANDLE handle, LPVOID buffer, DWORD toRead, LPDWORD read) {
  return CallBound(functions_.read, handle, buffer, toRead, read);
}
FT_STATUS CFtdDllIO::Write(FT_HANDLE handle, LPVOID buffer, DWORD toWrite, LPDWORD written) {
  return CallBound(functions_.write, handle, buffer, toWrite, written);
}
FT_STATUS CFtdDllIO::ResetDevice(FT_HANDLE handle) { return CallBound(functions_.resetDevice, handle); }
FT_STATUS CFtdDllIO::Purge(FT_HANDLE handle, ULONG mask) { return CallBound(functions_.purge, handle, mask); }
FT_STATUS CFtdDllIO::SetTimeouts(FT_HANDLE handle, ULONG readTimeout, ULONG writeTimeout) {
  return CallBound(functions_.setTimeouts, handle, readTimeout, writeTimeout);
}
FT_STATUS CFtdDllIO::GetQueueStatus(FT_HANDLE handle, DWORD* received) {
  return CallBound(functions_.getQueueStatus, handle, received);
}
FT_STATUS CFtdDllIO::SetEventNotification(FT_HANDLE handle, DWORD mask, PVOID event) {
  return CallBound(functions_.setEventNotification, handle, mask, event);
}
FT_STATUS CFtdDllIO::GetStatus(FT_HANDLE handle, DWORD* received, DWORD* sending, DWORD* events) {
  return CallBound(functions_.getStatus, handle, received, sending, events);
}

}  // namespace quillet
