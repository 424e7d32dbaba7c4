#pragma once
// Writes a logo file in the current version, record by record.
#include <string>
#include <string_view>
#include <vector>

#include "formats/bytes/byte_writer.h"
#include "formats/logo/logo_records.h"

namespace formats::logo {

enum class WriteResult : uint8_t {
  Done,
  TooManyRecords,  // more than kMaxRecordCount
  StringTooLong,   // a string of more than kMaxStringUnits
};

class LogoWriter {
 public:
  // `machine`: narrow text, cut to kNameBytes. The records and polyline
  // points expected size the buffer; they do not bind what is written.
  LogoWriter(std::string_view machine, std::u16string_view title, std::size_t expectedRecords = 0,
             std::size_t expectedPoints = 0);

  // The records of the whole tree in file order, the root's end record
  // included. After a fault the rest is ignored.
  void Write(const Record& record);
  // The header counts the records written. `bytes` is left alone unless Done.
  WriteResult Finish(std::string& bytes);

 private:
  void String(std::u16string_view text);
  void WriteBold(const Bold& bold);
  void WriteHatch(const Hatch& hatch);
  void WriteText(const Text& text, const Bold& bold);
  void WriteTrueTypeText(const Text& text, const Hatch& hatch);
  // The nine numbers of a text, its style flags and its layout style.
  void WriteTextLayout(const Text& text);

  ByteWriter out_;
  std::size_t count_ = 0;
  WriteResult fault_ = WriteResult::Done;
};

// The whole file at once; as LogoWriter.
WriteResult Encode(std::string_view machine, std::u16string_view title, const std::vector<Record>& records,
                   std::string& bytes);

}  // namespace formats::logo
