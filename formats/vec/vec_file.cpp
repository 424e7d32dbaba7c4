#include "formats/vec/vec_file.h"

#include "formats/bytes/byte_reader.h"
#include "formats/bytes/byte_writer.h"

namespace formats::vec {
namespace {

Record ReadRecord(ByteReader& in) {
  Record record;
  record.x = in.I16();
  record.y = in.I16();
  record.flags = in.U8();
  return record;
}

}  // namespace

ReadResult DecodeHeader(std::string_view bytes, Header& header) {
  if (bytes.size() < kHeaderSize) return ReadResult::Truncated;
  header.title = std::string(TerminatedField(bytes.substr(0, kTitleField)));
  ByteReader fields(bytes.substr(kCountOffset, kHeaderSize - kCountOffset));
  header.count = fields.I32();
  header.grid = fields.U8();
  return ReadResult::Done;
}

Record DecodeRecord(std::string_view bytes) {
  ByteReader in(bytes);
  return ReadRecord(in);
}

ReadResult Decode(std::string_view bytes, File& file) {
  Header header;
  if (DecodeHeader(bytes, header) != ReadResult::Done) return ReadResult::Truncated;
  if (header.count < 0 || header.count > kMaxPoints) return ReadResult::CountOutOfRange;
  ByteReader in(bytes.substr(kHeaderSize));
  if (static_cast<uint64_t>(header.count) > in.remaining() / kRecordSize) return ReadResult::Truncated;
  file.title = std::move(header.title);
  file.grid = header.grid;
  file.records.clear();
  file.records.reserve(static_cast<std::size_t>(header.count));
  for (int32_t i = 0; i < header.count; ++i) file.records.push_back(ReadRecord(in));
  return ReadResult::Done;
}

std::string Encode(std::string_view title, uint8_t grid, std::span<const Record> records) {
  ByteWriter out;
  out.Field(title.substr(0, kTitleBytes), kCountOffset);
  out.I32(static_cast<int32_t>(records.size()));
  out.U8(grid);
  out.Zeros(kHeaderSize - kGridOffset - 1);
  out.bytes().reserve(kHeaderSize + kRecordSize * records.size());
  for (const Record& record : records) {
    out.I16(record.x);
    out.I16(record.y);
    out.U8(record.flags);
  }
  return std::move(out.bytes());
}

}  // namespace formats::vec
