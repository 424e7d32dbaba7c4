/*
 * Builds a logo file in one growing buffer. The constructor lays down the header with an empty
 * count, Write appends records, and Finish patches the count in and hands the buffer over. A
 * string too long or a record too many sets a fault that stops later records and comes back from
 * Finish, so a caller need only look at that one result. Encode runs this whole sequence over a
 * vector.
 */
#include "formats/logo/logo_writer.h"

namespace formats::logo {
namespace {

// The record count and its complement close the header.
constexpr std::size_t kCountOffset = kHeaderSize - 4;
// A marker-font text record without its strings: the largest of them all.
constexpr std::size_t kLargestRecordBody = 1 + 2 + 2 + 9 * 4 + 2 + 11 + 1 + 1 + 4;

}  // namespace

LogoWriter::LogoWriter(std::string_view machine, std::u16string_view title, std::size_t expectedRecords,
                       std::size_t expectedPoints) {
  // Growing a string of megabytes copies it each time; the names and texts
  // are left out of the estimate, as they are short.
  out_.bytes().reserve(kHeaderSize + 2 * (1 + title.size()) + expectedRecords * kLargestRecordBody +
                       expectedPoints * kPolylinePointBytes);
  out_.U16(kHeaderSize);
  out_.U16(kVersion);
  // The current version keeps its title after the header, so this field stays zero but must still
  // take its place: 2 + 2 + 21 + 21 + 4 = 50 bytes.
  out_.Zeros(kNameField);
  out_.Field(machine.substr(0, kNameBytes), kNameField);
  out_.U16(0);  // the count and its complement, filled in by Finish
  out_.U16(0);
  String(title);
}

void LogoWriter::String(std::u16string_view text) {
  // Checked before the length goes out: 260 units pass, 261 fault. Write still finishes the record
  // it is in, which does not matter because Finish never releases a faulted buffer.
  if (text.size() > kMaxStringUnits) {
    fault_ = WriteResult::StringTooLong;
    return;
  }
  out_.U16(static_cast<uint16_t>(text.size()));
  for (char16_t unit : text) out_.U16(unit);
}

void LogoWriter::Write(const Record& record) {
  if (fault_ != WriteResult::Done) return;
  // End records count too. The 65534th record is written; the 65535th is refused before its kind
  // byte goes out.
  if (++count_ > kMaxRecordCount) {
    fault_ = WriteResult::TooManyRecords;
    return;
  }
  out_.U8(static_cast<uint8_t>(record.kind));
  switch (record.kind) {
    case Kind::GroupEnd: return;
    case Kind::Lines:
      String(record.name);
      // The bold block cannot be left out of this layout, so a record without one gets the
      // defaults.
      WriteBold(record.bold.value_or(Bold{}));
      out_.U32(static_cast<uint32_t>(record.points.size()));
      for (const Point& p : record.points) {
        out_.I32(p.x);
        out_.I32(p.y);
        out_.U8(p.attribute);
      }
      return;
    case Kind::KxFont:
      String(record.name);
      WriteText(record.text, record.bold.value_or(Bold{}));
      return;
    case Kind::TtFont:
      String(record.name);
      WriteTrueTypeText(record.text, record.hatch);
      return;
    case Kind::Group:
    case Kind::Rect:
    case Kind::Circle:
    case Kind::Arc:
      String(record.name);
      for (int32_t value : record.block) out_.I32(value);
      WriteBold(record.bold.value_or(Bold{}));
      WriteHatch(record.hatch);
      return;
  }
}

WriteResult LogoWriter::Finish(std::string& bytes) {
  if (fault_ != WriteResult::Done) return fault_;
  const auto count = static_cast<uint16_t>(count_);
  out_.SetU16(kCountOffset, count);
  // The complement is computed as an int and cut back to 16 bits: for 3 records, 0x0003 is
  // followed by 0xFFFC.
  out_.SetU16(kCountOffset + 2, static_cast<uint16_t>(~count));
  // Moving leaves the writer without its buffer, so Finish must be the last call on it.
  bytes = std::move(out_.bytes());
  return WriteResult::Done;
}

void LogoWriter::WriteBold(const Bold& bold) {
  out_.U8(bold.flags);
  out_.I16(bold.lineCount);
  out_.I16(bold.interval);
  out_.U8(bold.method);
  out_.U8(bold.spiralAdjust);
  out_.I16(bold.spiralWidth);
  out_.I16(bold.spiralPeriod);
}

void LogoWriter::WriteHatch(const Hatch& hatch) {
  out_.U8(hatch.flags);
  out_.I16(hatch.margin);
  out_.I16(hatch.reserved);
  out_.I16(hatch.interval);
}

// Text as the current version has it: no second text, the bold between the
// style and the character set.
void LogoWriter::WriteTextLayout(const Text& t) {
  for (int32_t value :
       {t.height, t.width, t.spacing, t.x, t.y, t.radius, t.tilt, t.startAngle, t.intervalAngle}) {
    out_.I32(value);
  }
  out_.U8(t.styleFlags);
  out_.U8(t.style);
}

void LogoWriter::WriteTrueTypeText(const Text& t, const Hatch& hatch) {
  String(t.text);
  String(t.fontName);
  WriteTextLayout(t);
  WriteHatch(hatch);
  out_.U8(t.ttKerning);
}

void LogoWriter::WriteText(const Text& t, const Bold& bold) {
  String(t.text);
  WriteTextLayout(t);
  WriteBold(bold);
  out_.U8(t.charset);
  out_.U8(t.kerning);
  out_.I32(t.spaceWidth);
}

WriteResult Encode(std::string_view machine, std::u16string_view title, const std::vector<Record>& records,
                   std::string& bytes) {
  if (records.size() > kMaxRecordCount) return WriteResult::TooManyRecords;
  std::size_t points = 0;
  // Points of all kinds are summed though only polylines write theirs; the sum just sizes the
  // buffer.
  for (const Record& record : records) points += record.points.size();
  LogoWriter writer(machine, title, records.size(), points);
  for (const Record& record : records) writer.Write(record);
  return writer.Finish(bytes);
}

}  // namespace formats::logo
