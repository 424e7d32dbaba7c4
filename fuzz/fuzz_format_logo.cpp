// Any bytes as a logo file, read by the format's own reader: a result code,
// never a crash, unbounded allocation or deep recursion; a whole tree it
// reads writes again and reads back the same in the current version.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "formats/logo/logo_reader.h"
#include "formats/logo/logo_writer.h"

namespace {

namespace logo = formats::logo;

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  logo::LogoReader in(bytes);
  logo::Header header;
  std::u16string title;
  std::vector<logo::Record> records;
  if (in.ReadHeader(header) != logo::ReadResult::Done) return 0;
  if (in.ReadTitle(title) != logo::ReadResult::Done) return 0;
  const logo::ReadResult result = in.ReadRecords(records);
  Check(records.size() <= header.recordCount);
  if (result != logo::ReadResult::Done) return 0;
  Check(records.front().kind == logo::Kind::Group);
  // The current version has no second text and a bold for every kind but
  // TrueType text, which has none.
  for (logo::Record& record : records) {
    record.text.text2.clear();
    const bool carriesBold = record.kind != logo::Kind::GroupEnd && record.kind != logo::Kind::TtFont;
    if (carriesBold && !record.bold) record.bold = logo::Bold{};
  }
  logo::Record rootEnd;
  rootEnd.kind = logo::Kind::GroupEnd;
  records.push_back(rootEnd);
  std::string written;
  if (logo::Encode(header.machine, title, records, written) != logo::WriteResult::Done) return 0;
  logo::LogoReader again(written);
  logo::Header againHeader;
  std::u16string againTitle;
  std::vector<logo::Record> againRecords;
  Check(again.ReadHeader(againHeader) == logo::ReadResult::Done);
  Check(again.ReadTitle(againTitle) == logo::ReadResult::Done && againTitle == title);
  Check(again.ReadRecords(againRecords) == logo::ReadResult::Done);
  records.pop_back();
  Check(againRecords == records);
  return 0;
}
