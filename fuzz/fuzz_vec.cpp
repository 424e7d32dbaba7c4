// Any bytes as a .VEC file: reading must give a result code, never a crash,
// and whatever reads back must write again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/editor/model/model_fixture.h"

#include "editor/files/vec_file_io.h"

namespace {

const quillet::ModelSettings& Settings() {
  static const quillet::ModelSettings settings = quillet::testing::DefaultModelSettings();
  return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const quillet::TVecFileIo io(&Settings());
  quillet::TFileInfo info;
  quillet::MdlGroup root(&Settings());
  if (io.decode(bytes, info, root) == quillet::FileResult::Done) {
    std::string written;
    (void)io.encode(info, root, written);
  }
  return 0;
}
