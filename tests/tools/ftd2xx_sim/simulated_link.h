#pragma once
// The pieces of an end-to-end test of the simulated controller link: the
// simulator as a separate process on a socket of its own, the simulator
// library loaded by path and bound by name as the editor binds it, a
// receive event, and one request/reply exchange done the way the transfer
// does it (read what is queued, else wait up to a second on the event; at
// most ten reads until the reply ends with CR).
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "editor/transfer/d2xx_api.h"
#include "editor/transfer/protocol/frames.h"
#include "platform/dynamic_library.h"
#include "tests/tools/controller_sim/temp_folder.h"
#include "tests/tools/ftd2xx_sim/simulator_process.h"

namespace marksuite::testing {

// The thirteen functions, bound by name from the library loaded by path.
struct D2xx {
  D2xx() : library(platform::DynamicLibrary::Open(FTD2XX_SIM_LIBRARY)) {
    OpenEx = library.Symbol<FT_STATUS(PVOID, DWORD, FT_HANDLE*)>("FT_OpenEx");
    ListDevices = library.Symbol<FT_STATUS(PVOID, PVOID, DWORD)>("FT_ListDevices");
    GetDeviceInfoList = library.Symbol<FT_STATUS(FT_DEVICE_LIST_INFO_NODE*, LPDWORD)>("FT_GetDeviceInfoList");
    CreateDeviceInfoList = library.Symbol<FT_STATUS(LPDWORD)>("FT_CreateDeviceInfoList");
    Close = library.Symbol<FT_STATUS(FT_HANDLE)>("FT_Close");
    Read = library.Symbol<FT_STATUS(FT_HANDLE, LPVOID, DWORD, LPDWORD)>("FT_Read");
    Write = library.Symbol<FT_STATUS(FT_HANDLE, LPVOID, DWORD, LPDWORD)>("FT_Write");
    ResetDevice = library.Symbol<FT_STATUS(FT_HANDLE)>("FT_ResetDevice");
    Purge = library.Symbol<FT_STATUS(FT_HANDLE, ULONG)>("FT_Purge");
    SetTimeouts = library.Symbol<FT_STATUS(FT_HANDLE, ULONG, ULONG)>("FT_SetTimeouts");
    GetQueueStatus = library.Symbol<FT_STATUS(FT_HANDLE, DWORD*)>("FT_GetQueueStatus");
    SetEventNotification = library.Symbol<FT_STATUS(FT_HANDLE, DWORD, PVOID)>("FT_SetEventNotification");
    GetStatus = library.Symbol<FT_STATUS(FT_HANDLE, DWORD*, DWORD*, DWORD*)>("FT_GetStatus");
  }

  bool Bound() const {
    return OpenEx && ListDevices && GetDeviceInfoList && CreateDeviceInfoList && Close && Read && Write &&
           ResetDevice && Purge && SetTimeouts && GetQueueStatus && SetEventNotification && GetStatus;
  }

  platform::DynamicLibrary library;
  FT_STATUS (*OpenEx)(PVOID, DWORD, FT_HANDLE*) = nullptr;
  FT_STATUS (*ListDevices)(PVOID, PVOID, DWORD) = nullptr;
  FT_STATUS (*GetDeviceInfoList)(FT_DEVICE_LIST_INFO_NODE*, LPDWORD) = nullptr;
  FT_STATUS (*CreateDeviceInfoList)(LPDWORD) = nullptr;
  FT_STATUS (*Close)(FT_HANDLE) = nullptr;
  FT_STATUS (*Read)(FT_HANDLE, LPVOID, DWORD, LPDWORD) = nullptr;
  FT_STATUS (*Write)(FT_HANDLE, LPVOID, DWORD, LPDWORD) = nullptr;
  FT_STATUS (*ResetDevice)(FT_HANDLE) = nullptr;
  FT_STATUS (*Purge)(FT_HANDLE, ULONG) = nullptr;
  FT_STATUS (*SetTimeouts)(FT_HANDLE, ULONG, ULONG) = nullptr;
  FT_STATUS (*GetQueueStatus)(FT_HANDLE, DWORD*) = nullptr;
  FT_STATUS (*SetEventNotification)(FT_HANDLE, DWORD, PVOID) = nullptr;
  FT_STATUS (*GetStatus)(FT_HANDLE, DWORD*, DWORD*, DWORD*) = nullptr;
};

// An auto-reset receive event on the monotonic clock.
class ReceiveEvent {
 public:
  ReceiveEvent() {
    pthread_condattr_t attributes;
    pthread_condattr_init(&attributes);
    pthread_condattr_setclock(&attributes, CLOCK_MONOTONIC);
    pthread_cond_init(&event_.cond, &attributes);
    pthread_condattr_destroy(&attributes);
    pthread_mutex_init(&event_.mutex, nullptr);
    event_.signalled = 0;
  }
  ~ReceiveEvent() {
    pthread_cond_destroy(&event_.cond);
    pthread_mutex_destroy(&event_.mutex);
  }
  ReceiveEvent(const ReceiveEvent&) = delete;
  ReceiveEvent& operator=(const ReceiveEvent&) = delete;

  EVENT_HANDLE* handle() { return &event_; }

  // Whether the event was signalled within `ms`; the signal is consumed.
  bool Wait(int ms) {
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += ms / 1000;
    deadline.tv_nsec += long(ms % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
      deadline.tv_sec += 1;
      deadline.tv_nsec -= 1000000000L;
    }
    pthread_mutex_lock(&event_.mutex);
    int result = 0;
    while (!event_.signalled && result == 0)
      result = pthread_cond_timedwait(&event_.cond, &event_.mutex, &deadline);
    const bool signalled = event_.signalled != 0;
    event_.signalled = 0;
    pthread_mutex_unlock(&event_.mutex);
    return signalled;
  }

 private:
  EVENT_HANDLE event_{};
};

struct Exchange {
  enum class Outcome { Reply, LinkError, Timeout, Overflow } outcome = Outcome::Timeout;
  FT_STATUS status = FT_OK;  // the failed call's status for LinkError
  std::string bytes;         // the reply as assembled
  int reads = 0;             // reads done, empty ones included
  int readsWithBytes = 0;
};

// One open device and the exchanges on it.
class LinkClient {
 public:
  explicit LinkClient(D2xx& d2xx) : d2xx_(d2xx) {}
  ~LinkClient() {
    if (handle_) d2xx_.Close(handle_);
  }

  // Open by serial as the editor does: open, time-outs, reset, purge.
  FT_STATUS Open(const std::string& serial) {
    std::string copy = serial;
    FT_STATUS status = d2xx_.OpenEx(copy.data(), FT_OPEN_BY_SERIAL_NUMBER, &handle_);
    if (status == FT_OK) status = d2xx_.SetTimeouts(handle_, 100, 100);
    if (status == FT_OK) status = d2xx_.ResetDevice(handle_);
    if (status == FT_OK) status = d2xx_.Purge(handle_, FT_PURGE_RX | FT_PURGE_TX);
    return status;
  }
  FT_HANDLE handle() const { return handle_; }

  Exchange Transact(const std::string& request) {
    Exchange exchange;
    DWORD written = 0;
    std::string copy = request;
    exchange.status = d2xx_.Write(handle_, copy.data(), DWORD(copy.size()), &written);
    if (exchange.status != FT_OK) {
      exchange.outcome = Exchange::Outcome::LinkError;
      return exchange;
    }
    quillet::transfer::ReplyAssembler assembler;
    while (exchange.reads < 10 && assembler.state() == quillet::transfer::ReplyAssembler::State::Incomplete) {
      std::string piece;
      ++exchange.reads;
      exchange.status = ReadAvailable(piece);
      if (exchange.status != FT_OK) {
        exchange.outcome = Exchange::Outcome::LinkError;
        return exchange;
      }
      if (!piece.empty()) ++exchange.readsWithBytes;
      assembler.Append(piece);
    }
    exchange.bytes = assembler.bytes();
    switch (assembler.state()) {
      case quillet::transfer::ReplyAssembler::State::Complete:
        exchange.outcome = Exchange::Outcome::Reply;
        break;
      case quillet::transfer::ReplyAssembler::State::Overflow:
        exchange.outcome = Exchange::Outcome::Overflow;
        break;
      default: exchange.outcome = Exchange::Outcome::Timeout; break;
    }
    return exchange;
  }

  quillet::transfer::Reply Send(std::string_view command, char kind, std::string_view data = {}) {
    last_ = Transact(quillet::transfer::BuildRequest(command, kind, data));
    EXPECT_EQ(last_.outcome, Exchange::Outcome::Reply) << command << kind;
    return quillet::transfer::ParseReply(last_.bytes);
  }

 private:
  // What is queued, else what arrives within a second of waiting on the event.
  FT_STATUS ReadAvailable(std::string& piece) {
    FT_STATUS status = d2xx_.SetEventNotification(handle_, FT_EVENT_RXCHAR, event_.handle());
    DWORD queued = 0, transmit = 0, events = 0;
    if (status == FT_OK) status = d2xx_.GetStatus(handle_, &queued, &transmit, &events);
    if (status == FT_OK && queued == 0) {
      event_.Wait(1000);
      status = d2xx_.GetStatus(handle_, &queued, &transmit, &events);
    }
    if (status != FT_OK || queued == 0) return status;
    piece.resize(queued);
    DWORD received = 0;
    status = d2xx_.Read(handle_, piece.data(), queued, &received);
    piece.resize(received);
    return status;
  }

  D2xx& d2xx_;
  FT_HANDLE handle_ = nullptr;
  ReceiveEvent event_;
  Exchange last_;
};

}  // namespace marksuite::testing
