#include "formats/logo/logo_writer.h"

#include "formats/bytes/byte_writer.h"

namespace formats::logo {
namespace {

struct StringTooLong {};

class RecordWriter {
 public:
  explicit RecordWriter(ByteWriter& out) : out_(out) {}

  void String(std::u16string_view text) {
    if (text.size() > kMaxStringUnits) throw StringTooLong{};
    out_.U16(static_cast<uint16_t>(text.size()));
    for (char16_t unit : text) out_.U16(unit);
  }

  void Write(const Record& record) {
    out_.U8(static_cast<uint8_t>(record.kind));
    switch (record.kind) {
      case Kind::GroupEnd:
        return;
      case Kind::Lines:
        String(record.name);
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
      case Kind::Group:
      case Kind::Rect:
      case Kind::Circle:
      case Kind::Arc:
      case Kind::TtFont:
        String(record.name);
        for (int32_t value : record.block) out_.I32(value);
        WriteBold(record.bold.value_or(Bold{}));
        WriteHatch(record.hatch);
        return;
    }
  }

 private:
  void WriteBold(const Bold& bold) {
    out_.U8(bold.flags);
    out_.I16(bold.lineCount);
    out_.I16(bold.interval);
    out_.U8(bold.method);
    out_.U8(bold.spiralAdjust);
    out_.I16(bold.spiralWidth);
    out_.I16(bold.spiralPeriod);
  }

  void WriteHatch(const Hatch& hatch) {
    out_.U8(hatch.flags);
    out_.I16(hatch.margin);
    out_.I16(hatch.reserved);
    out_.I16(hatch.interval);
  }

  // Text as the current version has it: no second text, the bold between
  // the style and the character set.
  void WriteText(const Text& t, const Bold& bold) {
    String(t.text);
    for (int32_t value : {t.height, t.width, t.spacing, t.x, t.y, t.radius, t.tilt, t.startAngle, t.intervalAngle}) {
      out_.I32(value);
    }
    out_.U8(t.styleFlags);
    out_.U8(t.style);
    WriteBold(bold);
    out_.U8(t.charset);
    out_.U8(t.kerning);
    out_.I32(t.spaceWidth);
  }

  ByteWriter& out_;
};

}  // namespace

WriteResult Encode(std::string_view machine, std::u16string_view title, const std::vector<Record>& records,
                   std::string& bytes) {
  if (records.size() > kMaxRecordCount) return WriteResult::TooManyRecords;
  const auto count = static_cast<uint16_t>(records.size());
  ByteWriter out;
  out.U16(kHeaderSize);
  out.U16(kVersion);
  out.Zeros(kNameField);
  out.Field(machine.substr(0, kNameBytes), kNameField);
  out.U16(count);
  out.U16(static_cast<uint16_t>(~count));
  try {
    RecordWriter writer(out);
    writer.String(title);
    for (const Record& record : records) writer.Write(record);
  } catch (const StringTooLong&) {
    return WriteResult::StringTooLong;
  }
  bytes = std::move(out.bytes());
  return WriteResult::Done;
}

}  // namespace formats::logo
