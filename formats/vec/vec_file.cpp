/*
 * Converts between vector files held in memory and their records. Decode reads the header, checks
 * its count against the byte size and only then reads the records, so the record loop cannot run
 * past the end. The same three steps can be called one by one, in that order, when the whole file
 * is not at hand. Encode lays out the same bytes from a title, a grid byte and records.
 */
#include "formats/vec/vec_file.h"

#include "formats/bytes/byte_reader.h"
#include "formats/bytes/byte_writer.h"
#include "formats/bytes/stroke_position.h"

namespace formats::vec {
namespace {

Record ReadRecord(ByteReader& in) {
  Record record;
  record.x = in.I16();
  record.y = in.I16();
  record.flags = static_cast<uint8_t>(in.U8() & (kPositionMask | kAttributeMask));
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

ReadResult CheckSize(const Header& header, uint64_t fileSize) {
  // A negative count has to be refused before the cast below turns it into a huge unsigned one.
  // With a count of 2 the whole is 64 + 5 * 2 = 74 bytes: 73 are truncated, 75 have trailing
  // bytes.
  if (header.count < 0 || header.count > kMaxPoints) return ReadResult::CountOutOfRange;
  const uint64_t whole = kHeaderSize + kRecordSize * static_cast<uint64_t>(header.count);
  if (fileSize < whole) return ReadResult::Truncated;
  return fileSize > whole ? ReadResult::TrailingBytes : ReadResult::Done;
}

Record DecodeRecord(std::string_view bytes) {
  ByteReader in(bytes);
  return ReadRecord(in);
}

ReadResult Decode(std::string_view bytes, File& file) {
  Header header;
  if (DecodeHeader(bytes, header) != ReadResult::Done) return ReadResult::Truncated;
  if (const ReadResult size = CheckSize(header, bytes.size()); size != ReadResult::Done) return size;
  ByteReader in(bytes.substr(kHeaderSize));
  // The caller's file is first changed here, after both checks, so a refused input leaves it as it
  // was.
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
