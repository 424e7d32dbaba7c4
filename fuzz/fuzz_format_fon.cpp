// Any bytes as a marker font, read by the format's own reader: a result code,
// never a crash or a view outside the bytes; every whole font it reads
// writes back to the same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "formats/fon/fon_file.h"

namespace {

namespace fon = formats::fon;

void Check(bool condition) {
  if (!condition) std::abort();
}

bool Inside(std::string_view part, std::string_view whole) {
  return part.empty() ||
         (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fon::Header header;
  std::vector<fon::Record> records;
  const fon::ReadResult result = fon::Decode(bytes, header, records);
  Check(records.size() <= header.count);
  std::vector<fon::Glyph> glyphs;
  for (const fon::Record& record : records) {
    Check(Inside(record.packedPoints, bytes));
    glyphs.push_back({record.code, fon::UnpackPoints(record.packedPoints)});
    for (const fon::Point& p : glyphs.back().points)
      Check(p.x >= 0 && p.x <= fon::kMaxUnit && p.y >= 0 && p.y <= fon::kMaxUnit);
  }
  if (result != fon::ReadResult::Done) return 0;
  std::string written;
  Check(fon::Encode(header.title.substr(0, fon::kTitleBytes), glyphs, written).result ==
        fon::WriteResult::Done);
  fon::Header againHeader;
  std::vector<fon::Record> again;
  Check(fon::Decode(written, againHeader, again) == fon::ReadResult::Done && again.size() == records.size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    Check(again[i].code == records[i].code && fon::UnpackPoints(again[i].packedPoints) == glyphs[i].points);
  }
  return 0;
}
