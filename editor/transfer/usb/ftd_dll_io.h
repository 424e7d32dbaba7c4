#pragma once
// The USB chip library, loaded at run time and bound by name. The editor
// does not link against it: a missing library or function shows up as the
// status FT_OTHER_ERROR of the first call that needs it, never as a crash.
#include <filesystem>

#include "editor/transfer/d2xx_api.h"
#include "platform/dynamic_library.h"

namespace quillet {

// The name the library is looked up by when the settings name no path.
inline constexpr const char* kD2xxLibraryName = "libftd2xx.so";

class CFtdDllIO {
 public:
  // Loads the library at once; `library` is a name for the loader's search
  // path or a path.
  explicit CFtdDllIO(std::filesystem::path library = kD2xxLibraryName);
  virtual ~CFtdDllIO();
  CFtdDllIO(const CFtdDllIO&) = delete;
  CFtdDllIO& operator=(const CFtdDllIO&) = delete;

  // Unloads, then loads and binds all thirteen functions: 1 when every one
  // was found, else 0 (unbound, keeping the ones found).
  int Load();
  void Unload();
  // Loads unless bound; whether it is bound.
  bool EnsureLoaded();
  bool bound() const { return bound_; }
  // Why the library or a function could not be had; empty when bound.
  const std::string& loadError() const { return loadError_; }

  // Each calls its function when it was found, else returns FT_OTHER_ERROR.
  FT_STATUS OpenEx(PVOID arg, DWORD flags, FT_HANDLE* handle);
  FT_STATUS ListDevices(PVOID arg1, PVOID arg2, DWORD flags);
  FT_STATUS GetDeviceInfoList(FT_DEVICE_LIST_INFO_NODE* nodes, LPDWORD count);
  FT_STATUS CreateDeviceInfoList(LPDWORD count);
  FT_STATUS Close(FT_HANDLE handle);
  FT_STATUS Read(FT_HANDLE handle, LPVOID buffer, DWORD toRead, LPDWORD read);
  FT_STATUS Write(FT_HANDLE handle, LPVOID buffer, DWORD toWrite, LPDWORD written);
  FT_STATUS ResetDevice(FT_HANDLE handle);
  FT_STATUS Purge(FT_HANDLE handle, ULONG mask);
  FT_STATUS SetTimeouts(FT_HANDLE handle, ULONG readTimeout, ULONG writeTimeout);
  FT_STATUS GetQueueStatus(FT_HANDLE handle, DWORD* received);
  FT_STATUS SetEventNotification(FT_HANDLE handle, DWORD mask, PVOID event);
  FT_STATUS GetStatus(FT_HANDLE handle, DWORD* received, DWORD* sending, DWORD* events);

 private:
  struct Functions {
    PFN_FT_OpenEx openEx = nullptr;
    PFN_FT_ListDevices listDevices = nullptr;
    PFN_FT_GetDeviceInfoList getDeviceInfoList = nullptr;
    PFN_FT_CreateDeviceInfoList createDeviceInfoList = nullptr;
    PFN_FT_Close close = nullptr;
    PFN_FT_Read read = nullptr;
    PFN_FT_Write write = nullptr;
    PFN_FT_ResetDevice resetDevice = nullptr;
    PFN_FT_Purge purge = nullptr;
    PFN_FT_SetTimeouts setTimeouts = nullptr;
    PFN_FT_GetQueueStatus getQueueStatus = nullptr;
    PFN_FT_SetEventNotification setEventNotification = nullptr;
    PFN_FT_GetStatus getStatus = nullptr;
  };

  std::filesystem::path libraryPath_;
  platform::DynamicLibrary library_;
  Functions functions_;
  bool bound_ = false;
  std::string loadError_;
};

}  // namespace quillet
