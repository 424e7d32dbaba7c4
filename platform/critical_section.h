#pragma once
// A critical section and its scoped lock for the threads that share data
// (transfers, conversions, the log). Like the Windows object it stands in
// for, the section is re-entrant: the thread that holds it may enter it
// again and must leave it as often as it entered.
#include <mutex>

namespace platform {

class CriticalSection {
 public:
  CriticalSection() = default;
  CriticalSection(const CriticalSection&) = delete;
  CriticalSection& operator=(const CriticalSection&) = delete;

  void Enter() { mutex_.lock(); }
  void Leave() { mutex_.unlock(); }
  bool TryEnter() { return mutex_.try_lock(); }

 private:
  std::recursive_mutex mutex_;
};

// Enters the section on creation and leaves it on destruction.
class TLock {
 public:
  explicit TLock(CriticalSection& section) : section_(section) { section_.Enter(); }
  ~TLock() { section_.Leave(); }
  TLock(const TLock&) = delete;
  TLock& operator=(const TLock&) = delete;

 private:
  CriticalSection& section_;
};

}  // namespace platform
