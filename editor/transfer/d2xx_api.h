#pragma once
/* The USB chip library's C interface as the editor uses it: the types,
 * constants and the thirteen functions it binds by name at run time. The
 * shapes are those of the 64-bit Linux build of that library: every DWORD,
 * ULONG and FT_STATUS is 32 bits, a handle is a pointer, the device-list
 * node holds a pointer and so is 104 bytes here (allocate by sizeof), and
 * the receive event is a condition variable, its mutex and a flag.
 *
 * Plain C, so that the simulator library can export exactly these. */
#include <pthread.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t DWORD;
typedef uint32_t ULONG;
typedef DWORD* LPDWORD;
typedef void* PVOID;
typedef void* LPVOID;
typedef void* FT_HANDLE;
typedef uint32_t FT_STATUS;

/* Status codes. The editor shows a failed call's status as a two-digit code. */
enum {
  FT_OK = 0,
  FT_INVALID_HANDLE = 1,
  FT_DEVICE_NOT_FOUND = 2,
  FT_DEVICE_NOT_OPENED = 3,
  FT_IO_ERROR = 4,
  FT_INSUFFICIENT_RESOURCES = 5,
  FT_INVALID_PARAMETER = 6,
  FT_OTHER_ERROR = 18
};

/* FT_OpenEx: the argument is a serial number (zero-terminated). */
#define FT_OPEN_BY_SERIAL_NUMBER 1u
/* FT_ListDevices flags. */
#define FT_LIST_NUMBER_ONLY 0x80000000u
#define FT_LIST_BY_INDEX 0x40000000u
/* FT_Purge mask bits. */
#define FT_PURGE_RX 1u
#define FT_PURGE_TX 2u
/* FT_SetEventNotification mask: a character was received. */
#define FT_EVENT_RXCHAR 1u
/* Flags of a device-list node. */
#define FT_FLAGS_OPENED 1u

/* One device of FT_GetDeviceInfoList. ID: USB vendor in the high 16 bits,
 * product in the low 16. SerialNumber and Description are zero-terminated
 * within their arrays. ftHandle is the handle when this process has the
 * device open, else null. */
typedef struct ft_device_list_info_node {
  ULONG Flags;
  ULONG Type;
  ULONG ID;
  DWORD LocId;
  char SerialNumber[16];
  char Description[64];
  FT_HANDLE ftHandle;
} FT_DEVICE_LIST_INFO_NODE;

/* The receive event given to FT_SetEventNotification. The library sets
 * `signalled` to 1 and signals `cond`, both under `mutex`, when bytes
 * arrive. A waiter locks `mutex`, waits on `cond` while `signalled` is 0,
 * and clears it (an auto-reset event): a signal that came before the wait
 * is then not lost. The owner initialises and destroys the three. */
typedef struct event_handle {
  pthread_cond_t cond;
  pthread_mutex_t mutex;
  int signalled;
} EVENT_HANDLE;

FT_STATUS FT_OpenEx(PVOID pArg1, DWORD Flags, FT_HANDLE* pHandle);
FT_STATUS FT_ListDevices(PVOID pArg1, PVOID pArg2, DWORD Flags);
FT_STATUS FT_GetDeviceInfoList(FT_DEVICE_LIST_INFO_NODE* pDest, LPDWORD lpdwNumDevs);
FT_STATUS FT_CreateDeviceInfoList(LPDWORD lpdwNumDevs);
FT_STATUS FT_Close(FT_HANDLE ftHandle);
FT_STATUS FT_Read(FT_HANDLE ftHandle, LPVOID lpBuffer, DWORD dwBytesToRead, LPDWORD lpBytesReturned);
FT_STATUS FT_Write(FT_HANDLE ftHandle, LPVOID lpBuffer, DWORD dwBytesToWrite, LPDWORD lpBytesWritten);
FT_STATUS FT_ResetDevice(FT_HANDLE ftHandle);
FT_STATUS FT_Purge(FT_HANDLE ftHandle, ULONG Mask);
FT_STATUS FT_SetTimeouts(FT_HANDLE ftHandle, ULONG ReadTimeout, ULONG WriteTimeout);
FT_STATUS FT_GetQueueStatus(FT_HANDLE ftHandle, DWORD* dwRxBytes);
FT_STATUS FT_SetEventNotification(FT_HANDLE ftHandle, DWORD Mask, PVOID Param);
FT_STATUS FT_GetStatus(FT_HANDLE ftHandle, DWORD* dwRxBytes, DWORD* dwTxBytes, DWORD* dwEventDWord);

/* Pointer types of the functions, for binding them by name. */
typedef FT_STATUS (*PFN_FT_OpenEx)(PVOID, DWORD, FT_HANDLE*);
typedef FT_STATUS (*PFN_FT_ListDevices)(PVOID, PVOID, DWORD);
typedef FT_STATUS (*PFN_FT_GetDeviceInfoList)(FT_DEVICE_LIST_INFO_NODE*, LPDWORD);
typedef FT_STATUS (*PFN_FT_CreateDeviceInfoList)(LPDWORD);
typedef FT_STATUS (*PFN_FT_Close)(FT_HANDLE);
typedef FT_STATUS (*PFN_FT_Read)(FT_HANDLE, LPVOID, DWORD, LPDWORD);
typedef FT_STATUS (*PFN_FT_Write)(FT_HANDLE, LPVOID, DWORD, LPDWORD);
typedef FT_STATUS (*PFN_FT_ResetDevice)(FT_HANDLE);
typedef FT_STATUS (*PFN_FT_Purge)(FT_HANDLE, ULONG);
typedef FT_STATUS (*PFN_FT_SetTimeouts)(FT_HANDLE, ULONG, ULONG);
typedef FT_STATUS (*PFN_FT_GetQueueStatus)(FT_HANDLE, DWORD*);
typedef FT_STATUS (*PFN_FT_SetEventNotification)(FT_HANDLE, DWORD, PVOID);
typedef FT_STATUS (*PFN_FT_GetStatus)(FT_HANDLE, DWORD*, DWORD*, DWORD*);

#ifdef __cplusplus
}

static_assert(sizeof(DWORD) == 4 && sizeof(FT_STATUS) == 4, "32-bit status and counts");
static_assert(sizeof(FT_DEVICE_LIST_INFO_NODE) == 4 * 4 + 16 + 64 + sizeof(void*), "list node layout");
#endif
