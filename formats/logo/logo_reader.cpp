/*
 * Reads a logo file front to back through one ByteReader, so the calls must come in the order
 * ReadHeader, ReadTitle, ReadRecords. The version kept from the header decides which fields are
 * read, how wide they are and what stands in for those an older file lacks. The private methods
 * let FileDamage pass up, and the public ones turn it into Damaged.
 */
#include "formats/logo/logo_reader.h"

#include <algorithm>
#include <limits>

#include "platform/code_page.h"

namespace formats::logo {
namespace {

// Values stored in hundredths before version 4.
int32_t Hundredfold(int16_t value) { return static_cast<int32_t>(value) * 100; }

// Clamps instead of wrapping: 40000 becomes 32767, where a plain cast would give a negative value.
int16_t SaturatedInt16(int32_t value) {
  return static_cast<int16_t>(
      std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

}  // namespace

ReadResult LogoReader::ReadHeader(Header& header) {
  try {
    const uint16_t size = in_.U16();
    header.version = in_.U16();
    header.title = std::string(TerminatedField(in_.Take(kNameField)));
    header.machine = std::string(TerminatedField(in_.Take(kNameField)));
    header.recordCount = in_.U16();
    const uint16_t check = in_.U16();
    // The complement guards the record count: 5 must come with 0xFFFA. The cast is needed because
    // ~ works on int and would set the upper bits as well.
    if (size != kHeaderSize || check != static_cast<uint16_t>(~header.recordCount))
      return ReadResult::Damaged;
  } catch (const FileDamage&) {
    return ReadResult::Damaged;
  }
  // Stored for a newer version too, but not for a damaged header, where the caller's copy may be
  // partly filled.
  header_ = header;
  return header.version > kVersion ? ReadResult::NewerVersion : ReadResult::Done;
}

ReadResult LogoReader::ReadTitle(std::u16string& title) {
  // Nothing is consumed here, so the records follow the header directly in these versions.
  if (header_.version < 2) {
    title = platform::CodePageToWide(header_.title, platform::CodePage::Cp932);
    return ReadResult::Done;
  }
  try {
    title = String();
  } catch (const FileDamage&) {
    return ReadResult::Damaged;
  }
  return ReadResult::Done;
}

ReadResult LogoReader::ReadRecords(RecordSink& sink) {
  Record record;
  try {
    // The count includes the root's start and end records, so 2 is the least possible and means an
    // empty root.
    if (header_.recordCount < 2 || in_.U8() != static_cast<uint8_t>(Kind::Group)) {
      throw FileDamage("no root group");
    }
    Body(Kind::Group, record);
    if (!sink.Take(record)) throw FileDamage("record refused");
    int depth = 0;
    // With a count of 6, four records are read here, for example Group, Lines, GroupEnd, Lines;
    // depth goes 1, 1, 0, 0 and the file is accepted.
    for (int i = 0; i < header_.recordCount - 2; ++i) {
      const auto kind = static_cast<Kind>(in_.U8());
      if (kind == Kind::Group && ++depth > kMaxDepth) throw FileDamage("groups nested too deep");
      // Compares before it decrements: an end record at depth 0 would close the root while counted
      // records still follow.
      if (kind == Kind::GroupEnd && depth-- == 0) throw FileDamage("end record without a group");
      Body(kind, record);
      if (!sink.Take(record)) throw FileDamage("record refused");
    }
    // The root's own end record is not read; every other group must be closed.
    if (depth != 0) throw FileDamage("record count does not match the groups");
  } catch (const FileDamage&) {
    return ReadResult::Damaged;
  }
  return ReadResult::Done;
}

ReadResult LogoReader::ReadRecords(std::vector<Record>& records) {
  class Collect final : public RecordSink {
   public:
    explicit Collect(std::vector<Record>& records) : records_(records) {}
    bool Take(const Record& record) override {
      // Copies the record, because the reader overwrites the same one for the next.
      records_.push_back(record);
      return true;
    }

   private:
    std::vector<Record>& records_;
  } collect(records);
  records.clear();
  return ReadRecords(collect);
}

// The unit of the length depends on the version: a length of 3 takes three bytes of code page 932
// text in version 1 and six bytes of UTF-16 from version 2. Version 0 stores no strings, so not
// even a length is read.
std::u16string LogoReader::String() {
  if (header_.version == 0) return {};
  const uint16_t length = in_.U16();
  if (length > kMaxStringUnits) throw FileDamage("string too long");
  if (header_.version == 1) {
    std::u16string text = platform::CodePageToWide(in_.Take(length), platform::CodePage::Cp932);
    if (text.size() > kMaxVersion1Characters) text.resize(kMaxVersion1Characters);
    return text;
  }
  in_.RequireItems(length, 2);
  std::u16string text;
  text.reserve(length);
  for (uint16_t i = 0; i < length; ++i) text.push_back(static_cast<char16_t>(in_.U16()));
  return text;
}

Bold LogoReader::ReadBold() {
  Bold bold;
  bold.flags = in_.U8();
  bold.lineCount = in_.I16();
  bold.interval = in_.I16();
  // Older files end the block here, after five bytes; the remaining fields keep their defaults.
  if (header_.version < 4) return bold;
  bold.method = in_.U8();
  bold.spiralAdjust = in_.U8();
  bold.spiralWidth = in_.I16();
  bold.spiralPeriod = in_.I16();
  return bold;
}

Hatch LogoReader::ReadHatch() {
  Hatch hatch;
  hatch.flags = in_.U8();
  hatch.margin = in_.I16();
  hatch.reserved = in_.I16();
  hatch.interval = in_.I16();
  // Only version 1 margins are scaled. The product is formed in 32 bits and then clamped, so 400
  // becomes 32767, not a wrapped 40000.
  if (header_.version == 1) hatch.margin = SaturatedInt16(static_cast<int32_t>(hatch.margin) * 100);
  return hatch;
}

// Takes 20 bytes from version 4 and 18 before, as the angle is then two bytes shorter.
std::array<int32_t, 5> LogoReader::WideBlock() {
  std::array<int32_t, 5> block{};
  for (std::size_t i = 0; i < 4; ++i) block[i] = in_.I32();
  block[4] = Angle();
  return block;
}

std::array<int32_t, 5> LogoReader::ArcBlock() {
  std::array<int32_t, 5> block{};
  for (std::size_t i = 0; i < 3; ++i) block[i] = in_.I32();
  for (std::size_t i = 3; i < 5; ++i) block[i] = Angle();
  return block;
}

// An older file's 45 comes back as 4500, the scale that newer files store directly in four bytes.
int32_t LogoReader::Angle() { return header_.version >= 4 ? in_.I32() : Hundredfold(in_.I16()); }

// Every field a kind does not carry is left at its default; the points'
// buffer is kept for the next record.
void LogoReader::Body(Kind kind, Record& record) {
  record.kind = kind;
  record.name.clear();
  record.block = {};
  record.bold.reset();
  record.hatch = {};
  record.points.clear();
  record.text = {};
  switch (kind) {
    case Kind::Group: return GroupBody(record);
    case Kind::GroupEnd: return;
    case Kind::Lines: return PolylineBody(record);
    case Kind::Rect:
    case Kind::Circle: return ShapeBody(record, &LogoReader::WideBlock);
    case Kind::Arc: return ShapeBody(record, &LogoReader::ArcBlock);
    case Kind::KxFont: return TextBody(record);
    case Kind::TtFont: return TrueTypeTextBody(record);
  }
  // Records carry no size, so an unknown kind cannot be skipped and ends the reading.
  throw FileDamage("unknown record kind");
}

void LogoReader::GroupBody(Record& record) {
  record.name = String();
  record.block = WideBlock();
  record.bold = ReadBold();
  record.hatch = ReadHatch();
}

// The member pointer picks the layout of the five numbers, the one part in which these shapes
// differ.
void LogoReader::ShapeBody(Record& record, std::array<int32_t, 5> (LogoReader::*readBlock)()) {
  record.name = String();
  record.block = (this->*readBlock)();
  record.bold = ReadBold();
  record.hatch = ReadHatch();
}

void LogoReader::PolylineBody(Record& record) {
  record.name = String();
  record.bold = ReadBold();
  const uint32_t count = in_.U32();
  // Must come before the multiplication and the resize: it bounds the count by the bytes left, so
  // a false count can neither overflow the product nor allocate a huge buffer.
  in_.RequireItems(count, kPolylinePointBytes);
  const std::string_view raw = in_.Take(count * kPolylinePointBytes);
  record.points.resize(count);
  const char* at = raw.data();
  for (Point& p : record.points) {
    p.x = static_cast<int32_t>(LoadLittleEndian(at, 4));
    p.y = static_cast<int32_t>(LoadLittleEndian(at + 4, 4));
    p.attribute = static_cast<uint8_t>(at[8]);
    at += kPolylinePointBytes;
  }
}

void LogoReader::TextBody(Record& record) {
  Text& t = record.text;
  record.name = String();
  t.text = String();
  if (header_.version == 1) t.text2 = String();
  TextLayout(t);
  if (header_.version >= 3) {
    record.bold = ReadBold();
    // ReadBold stops before this field in version 3, so the value is supplied here. Below version
    // 3 the record has no bold at all.
    if (header_.version == 3) record.bold->spiralAdjust = 1;
  }
  t.charset = header_.version >= 2 ? in_.U8() : 0;
  if (header_.version >= 5) {
    t.kerning = in_.U8();
    t.spaceWidth = in_.I32();
  } else {
    t.kerning = 2;
    // Relies on TextLayout having filled in the width already.
    t.spaceWidth = t.width;
  }
}

void LogoReader::TrueTypeTextBody(Record& record) {
  Text& t = record.text;
  record.name = String();
  t.text = String();
  t.fontName = String();
  TextLayout(t);
  record.hatch = ReadHatch();
  t.ttKerning = header_.version >= 5 ? in_.U8() : 0;
}

// Takes 38 bytes from version 4 and 32 before, the three angles being two bytes shorter each.
void LogoReader::TextLayout(Text& t) {
  for (int32_t* value : {&t.height, &t.width, &t.spacing, &t.x, &t.y, &t.radius}) *value = in_.I32();
  t.tilt = Angle();
  t.startAngle = Angle();
  t.intervalAngle = Angle();
  t.styleFlags = in_.U8();
  t.style = in_.U8();
}

}  // namespace formats::logo
