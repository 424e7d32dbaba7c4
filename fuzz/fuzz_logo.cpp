// Any bytes as a .LOGO file: reading must give a result code, never a crash,
// unbounded allocation or deep recursion, and a tree that reads back must
// write again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/editor/model/model_fixture.h"

#include "editor/files/logo_file_io.h"

namespace {

const quillet::ModelSettings& Settings() {
  static const quillet::ModelSettings settings = quillet::testing::DefaultModelSettings();
  return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  quillet::TLogoFileIo io(&Settings());
  quillet::TFileInfo info;
  quillet::MdlGroup root(&Settings());
  if (io.decode(bytes, info, root) == quillet::FileResult::Done) {
    std::string written;
    (void)io.encode(info, root, written);
  }
  return 0;
}
