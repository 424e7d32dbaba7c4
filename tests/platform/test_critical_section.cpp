#include "platform/critical_section.h"

#include <gtest/gtest.h>

#include <future>

namespace platform {
namespace {

bool TryEnterFromAnotherThread(CriticalSection& section) {
  return std::async(std::launch::async,
                    [&section] {
                      const bool entered = section.TryEnter();
                      if (entered) {
                        section.Leave();
                      }
                      return entered;
                    })
      .get();
}

TEST(TLock, HoldsTheSectionForItsLifetime) {
  CriticalSection section;
  {
    TLock lock(section);
    EXPECT_FALSE(TryEnterFromAnotherThread(section));
  }
  EXPECT_TRUE(TryEnterFromAnotherThread(section));
}

TEST(TLock, NestsInTheOwningThread) {
  CriticalSection section;
  {
    TLock outer(section);
    // Re-entry is probed with TryEnter so that a non-re-entrant section
    // fails the test instead of deadlocking it.
    ASSERT_TRUE(section.TryEnter());
    section.Leave();
    // Leaving the inner entry must not release the outer one.
    EXPECT_FALSE(TryEnterFromAnotherThread(section));
  }
  EXPECT_TRUE(TryEnterFromAnotherThread(section));
}

}  // namespace
}  // namespace platform
