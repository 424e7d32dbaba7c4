/*
 * Reads and writes the data part of positive replies, using fixed-width digit fields and TAB-ended
 * texts. Each reader checks the length before it cuts out fields and returns nullopt when one is
 * missing or unreadable. Bytes after the expected fields are ignored. The number and time stamp
 * conversions come from the shared wire helpers.
 */
#include "editor/transfer/protocol/reply_fields.h"

#include "editor/transfer/protocol/controller_link.h"

namespace quillet::transfer {
namespace {

constexpr std::size_t kCountDigits = 4;
constexpr std::size_t kSizeDigits = 8;
constexpr char kTab = '\t';

}  // namespace

std::optional<TypeInfo> ParseTypeInfo(std::string_view data) {
  std::string_view fields[3];
  for (std::string_view& field : fields) {
    const std::size_t tab = data.find(kTab);
    if (tab == std::string_view::npos) return std::nullopt;
    field = data.substr(0, tab);
    data.remove_prefix(tab + 1);
  }
  // Long names are cut to the limit, not refused, and the middle field is dropped.
  return TypeInfo{.model = std::string(fields[0].substr(0, kModelNameBytes)),
                  .secondName = std::string(fields[2].substr(0, kModelNameBytes))};
}

// The three texts must hold no TAB, since ParseTypeInfo would take it as the end of a field.
std::string TypeInfoData(std::string_view model, std::string_view middle, std::string_view secondName) {
  return std::string(model) + kTab + std::string(middle) + kTab + std::string(secondName) + kTab;
}

char ReplyFlag(std::string_view data) { return data.empty() ? '\0' : data[0]; }

std::optional<uint32_t> ParseFileCount(std::string_view data, int radix) {
  if (data.size() < kCountDigits) return std::nullopt;
  // The radix must match the query: "0010" is 16 files in hexadecimal but 10 in decimal.
  return ParseNumber(data.substr(0, kCountDigits), radix);
}

// A count that needs more than four digits gives an empty text, for example 65536 with radix 16.
std::string FileCountData(uint32_t count, int radix) { return FormatField(count, radix, kCountDigits); }

std::optional<FileHeader> ParseFileHeader(std::string_view data) {
  if (data.size() < kSizeDigits + kTimestampDigits) return std::nullopt;
  const std::optional<uint32_t> size = ParseNumber(data.substr(0, kSizeDigits), 16);
  const std::optional<Timestamp> stamp = ParseTimestamp(data.substr(kSizeDigits, kTimestampDigits));
  if (!size || !stamp) return std::nullopt;
  return FileHeader{.size = *size, .stamp = *stamp};
}

std::optional<std::string> FileHeaderData(const FileHeader& header) {
  const std::optional<std::string> stamp = FormatTimestamp(header.stamp);
  if (!stamp) return std::nullopt;
  return FormatField(header.size, 16, kSizeDigits) + *stamp;
}

}  // namespace quillet::transfer
