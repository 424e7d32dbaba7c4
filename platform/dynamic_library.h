#pragma once
// A shared library loaded at run time (the D2XX and scanner bridges, the
// converter's language libraries). Owns the handle: the library is closed
// when the object goes, so pointers taken from it must not outlive it.
#include <filesystem>
#include <string>

namespace platform {

class DynamicLibrary {
 public:
  // Loads a library by path (with a "/") or by name through the loader's
  // search path. All its symbols are bound at once, so a library with
  // unresolved references fails here rather than at the first call.
  // Failure gives an object that is not open and carries the loader's
  // message in Error().
  static DynamicLibrary Open(const std::filesystem::path& pathOrName);

  DynamicLibrary() = default;
  ~DynamicLibrary();
  DynamicLibrary(DynamicLibrary&& other) noexcept;
  DynamicLibrary& operator=(DynamicLibrary&& other) noexcept;
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  bool IsOpen() const { return handle_ != nullptr; }
  explicit operator bool() const { return IsOpen(); }

  // Why the last Open or Symbol failed; empty after success.
  const std::string& Error() const { return error_; }

  // The address of the exported `name` as a T*: Symbol<double(double)>("cos")
  // gives a function pointer. Null (and Error() set) if the library is not
  // open or does not export the name.
  template <typename T>
  T* Symbol(const char* name) {
    return reinterpret_cast<T*>(RawSymbol(name));
  }

 private:
  void* RawSymbol(const char* name);
  void Close();

  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace platform
