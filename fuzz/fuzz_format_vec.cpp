// Any bytes as a marker vector file, read by the format's own reader: a
// result code, never a crash; what it takes is exactly the header and its
// records, and writes back to the same header fields and records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/vec/vec_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace vec = formats::vec;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  vec::File file;
  if (vec::Decode(bytes, file) != vec::ReadResult::Done) return 0;
  Check(file.records.size() <= static_cast<std::size_t>(vec::kMaxPoints));
  Check(vec::kHeaderSize + file.records.size() * vec::kRecordSize == size);
  const std::string written = vec::Encode(file.title, file.grid, file.records);
  vec::File again;
  Check(vec::Decode(written, again) == vec::ReadResult::Done);
  Check(again.title == file.title.substr(0, vec::kTitleBytes) && again.grid == file.grid &&
        again.records == file.records);
  return 0;
}
