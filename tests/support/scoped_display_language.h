#pragma once
// Switches the message catalogue to a language for one test and puts the
// former catalogue state back afterwards.
#include "editor/texts/resource_data.h"

namespace quillet::testing {

class ScopedDisplayLanguage {
 public:
  explicit ScopedDisplayLanguage(DisplayLanguage language) : saved_(ResourceData()) {
    ResourceData().SetLanguage(static_cast<int>(language));
  }
  ~ScopedDisplayLanguage() { ResourceData() = saved_; }
  ScopedDisplayLanguage(const ScopedDisplayLanguage&) = delete;
  ScopedDisplayLanguage& operator=(const ScopedDisplayLanguage&) = delete;

 private:
  TResourceData saved_;
};

}  // namespace quillet::testing
