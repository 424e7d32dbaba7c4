#pragma once
// The data of positive replies (from byte 5 of the frame up to its CR), read
// by the editor and written by the controller's side.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/transfer/protocol/wire_numbers.h"

namespace quillet::transfer {

// TYP R: at least three TAB-terminated fields; the first is the model name,
// the third the second name; each is kept to kModelNameBytes.
struct TypeInfo {
  std::string model;
  std::string secondName;
  friend bool operator==(const TypeInfo&, const TypeInfo&) = default;
};
std::optional<TypeInfo> ParseTypeInfo(std::string_view data);
std::string TypeInfoData(std::string_view model, std::string_view middle, std::string_view secondName);

// The one-character answer of STS, MMS and SNS (byte 5 of the frame); 0
// when the reply has no data.
char ReplyFlag(std::string_view data);

// DIR R: the four-digit count of matching files: hexadecimal for a listing,
// decimal for a single-file query.
std::optional<uint32_t> ParseFileCount(std::string_view data, int radix);
std::string FileCountData(uint32_t count, int radix);

// CPY R: size (8 hex) and time stamp (12 decimal) of the file to download.
struct FileHeader {
  uint32_t size = 0;
  Timestamp stamp;
  friend bool operator==(const FileHeader&, const FileHeader&) = default;
};
std::optional<FileHeader> ParseFileHeader(std::string_view data);
std::optional<std::string> FileHeaderData(const FileHeader& header);

}  // namespace quillet::transfer
