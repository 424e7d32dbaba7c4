#pragma once
// Reads a logo file in every version from 0 to kVersion: the header, then the
// title, then the records, each step after the one before.
#include <string>
#include <string_view>
#include <vector>

#include "formats/bytes/byte_reader.h"
#include "formats/logo/logo_records.h"

namespace formats::logo {

// Takes the records as they are read; false refuses the record and stops
// the reading.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  virtual bool Take(const Record& record) = 0;
};

enum class ReadResult : uint8_t {
  Done,
  Damaged,       // a size, complement, count, kind or string the format refuses, or bytes ending early
  NewerVersion,  // the header is whole but its version is past kVersion
};

class LogoReader {
 public:
  // `bytes` must outlive the reader.
  explicit LogoReader(std::string_view bytes) : in_(bytes) {}

  // On NewerVersion the header's fields are filled all the same.
  ReadResult ReadHeader(Header& header);
  // The title: in the header up to version 1, a string after it from 2.
  ReadResult ReadTitle(std::u16string& title);
  // The root group's start record and every record of the tree after it, in
  // file order (the root's own end record is not read), each handed to
  // `sink` as soon as it is read. The record handed over is reused for the
  // next one, so a sink keeps what it needs. Reading stops as Damaged when
  // the sink refuses a record. Groups must close, and nest no deeper than
  // kMaxDepth.
  ReadResult ReadRecords(RecordSink& sink);
  // The same, collected. On Damaged, `records` holds those before the fault.
  ReadResult ReadRecords(std::vector<Record>& records);

 private:
  std::u16string String();
  Bold ReadBold();
  Hatch ReadHatch();
  std::array<int32_t, 5> WideBlock();
  std::array<int32_t, 5> ArcBlock();
  int32_t Angle();
  void Body(Kind kind, Record& record);
  void GroupBody(Record& record);
  void ShapeBody(Record& record, std::array<int32_t, 5> (LogoReader::*readBlock)());
  void PolylineBody(Record& record);
  void TextBody(Record& record);
  void TrueTypeTextBody(Record& record);
  // The nine numbers of a text, its style flags and its layout style.
  void TextLayout(Text& text);

  ByteReader in_;
  Header header_;
};

}  // namespace formats::logo
