/*
 * Wraps the dlopen calls in a move-only owner of one handle. Failures are copied into error_ at
 * once, because dlerror forgets its message once it is read.
 */
#include "platform/dynamic_library.h"

#include <dlfcn.h>

#include <utility>

namespace platform {
namespace {

// A null from dlerror means no error is pending; the fallback then keeps error_ from being empty
// after a failure.
std::string TakeLoaderError(const char* fallback) {
  const char* message = dlerror();
  return message != nullptr ? message : fallback;
}

}  // namespace

DynamicLibrary DynamicLibrary::Open(const std::filesystem::path& pathOrName) {
  DynamicLibrary library;
  // dlopen(nullptr) would hand out the program itself.
  if (pathOrName.empty()) {
    library.error_ = "no library name given";
    return library;
  }
  library.handle_ = dlopen(pathOrName.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library.handle_ == nullptr) {
    library.error_ = TakeLoaderError("cannot load library");
  }
  return library;
}

DynamicLibrary::~DynamicLibrary() { Close(); }

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), error_(std::move(other.error_)) {}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept {
  if (this != &other) {
    // The old handle must go before it is overwritten, or its library would never be closed.
    Close();
    handle_ = std::exchange(other.handle_, nullptr);
    error_ = std::move(other.error_);
  }
  return *this;
}

void DynamicLibrary::Close() {
  if (handle_ != nullptr) {
    dlclose(handle_);
    handle_ = nullptr;
  }
}

void* DynamicLibrary::RawSymbol(const char* name) {
  if (handle_ == nullptr) {
    error_ = "library is not open";
    return nullptr;
  }
  dlerror();  // clear a stale message so that the check below is about this lookup
  void* address = dlsym(handle_, name);
  // A symbol that exists with a null address also counts as failed; dlerror has no message then,
  // so the fallback is stored.
  if (address == nullptr) {
    error_ = TakeLoaderError("symbol not found");
    return nullptr;
  }
  error_.clear();
  return address;
}

}  // namespace platform
