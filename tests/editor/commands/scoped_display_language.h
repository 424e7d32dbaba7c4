#pragma once
// Switches the display language for one test and restores the former one.
#include "editor/shell/localised_text.h"

namespace quillet::testing {

class ScopedDisplayLanguage {
 public:
  explicit ScopedDisplayLanguage(DisplayLanguage language) : saved_(CurrentDisplayLanguage()) {
    SetDisplayLanguage(static_cast<int>(language));
  }
  ~ScopedDisplayLanguage() { SetDisplayLanguage(static_cast<int>(saved_)); }
  ScopedDisplayLanguage(const ScopedDisplayLanguage&) = delete;
  ScopedDisplayLanguage& operator=(const ScopedDisplayLanguage&) = delete;

 private:
  DisplayLanguage saved_;
};

}  // namespace quillet::testing
