/*
 * Receives a connection's bytes on a separate thread into a queue that callers drain. Receive
 * appends under the mutex, wakes a blocked Read and signals the registered event; Read waits for
 * enough bytes, a lost connection or the time-out. Once connected_ turns false it stays so, but
 * bytes already queued can still be read. The destructor shuts the socket down first, which
 * unblocks the receiver so that it can be joined.
 */
#include "tools/ftd2xx_sim/open_device.h"

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace ftd2xx_sim {
namespace {

// Bytes held for the caller at most; the controller never sends more than
// one reply at a time, so this only stops a runaway peer.
constexpr std::size_t kQueueLimit = 1 << 20;

}  // namespace

OpenDevice::OpenDevice(int fd, std::string serial) : fd_(fd), serial_(std::move(serial)) {
  receiver_ = std::thread([this] { Receive(); });
}

OpenDevice::~OpenDevice() {
  ::shutdown(fd_, SHUT_RDWR);
  receiver_.join();
  ::close(fd_);
}

void OpenDevice::Receive() {
  char buffer[4096];
  while (true) {
    const ssize_t received = ::recv(fd_, buffer, sizeof buffer, 0);
    std::lock_guard lock(mutex_);
    // A closed connection, an error and an overfull queue all end the thread; the chunk that would
    // pass the limit is dropped.
    if (received <= 0 || queue_.size() + std::size_t(received) > kQueueLimit) {
      connected_ = false;
      arrived_.notify_all();
      return;
    }
    queue_.append(buffer, std::size_t(received));
    arrived_.notify_all();
    Signal();
  }
}

// Called with mutex_ held, so the event cannot be swapped or dropped meanwhile.
void OpenDevice::Signal() {
  if (!(eventMask_ & FT_EVENT_RXCHAR) || !event_) return;
  pthread_mutex_lock(&event_->mutex);
  // Set under the event's own mutex, so a waiter that checks the flag before sleeping does not
  // miss the signal.
  event_->signalled = 1;
  pthread_cond_signal(&event_->cond);
  pthread_mutex_unlock(&event_->mutex);
}

FT_STATUS OpenDevice::Write(std::string_view bytes, DWORD& written) {
  written = 0;
  {
    std::lock_guard lock(mutex_);
    if (!connected_) return FT_IO_ERROR;
  }
  // send may accept only part of the bytes, so the loop continues with the rest; `written` keeps
  // what went out before a failure.
  while (!bytes.empty()) {
    const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return FT_IO_ERROR;
    written += DWORD(sent);
    bytes.remove_prefix(std::size_t(sent));
  }
  return FT_OK;
}

FT_STATUS OpenDevice::Read(char* buffer, DWORD wanted, DWORD& received) {
  std::unique_lock lock(mutex_);
  arrived_.wait_for(lock, std::chrono::milliseconds(readTimeoutMs_),
                    [&] { return queue_.size() >= wanted || !connected_; });
  if (queue_.empty() && !connected_ && wanted > 0) {
    received = 0;
    return FT_IO_ERROR;
  }
  received = DWORD(std::min<std::size_t>(wanted, queue_.size()));
  std::memcpy(buffer, queue_.data(), received);
  queue_.erase(0, received);
  return FT_OK;
}

FT_STATUS OpenDevice::Queued(DWORD& count) {
  std::lock_guard lock(mutex_);
  count = DWORD(queue_.size());
  return queue_.empty() && !connected_ ? FT_IO_ERROR : FT_OK;
}

void OpenDevice::PurgeReceived() {
  std::lock_guard lock(mutex_);
  queue_.clear();
}

void OpenDevice::SetTimeouts(ULONG readMs, ULONG) {
  std::lock_guard lock(mutex_);
  readTimeoutMs_ = readMs;
}

void OpenDevice::SetNotification(DWORD mask, EVENT_HANDLE* event) {
  std::lock_guard lock(mutex_);
  eventMask_ = mask;
  event_ = event;
}

}  // namespace ftd2xx_sim
