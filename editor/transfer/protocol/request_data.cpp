/*
 * Writes the data fields of directory and copy requests and reads them back. Paths are formed by
 * one helper that puts the remote folder in front of a name, and the copy readers get the name
 * back through RemoteName, which applies the naming rules. The parsers return a result with an
 * error text; its other fields count only when that text is empty. File contents pass as Base64
 * characters behind a length, and a reserved length marks the end.
 */
#include "editor/transfer/protocol/request_data.h"

#include <fmt/core.h>

#include "editor/transfer/protocol/controller_link.h"

namespace quillet::transfer {
namespace {

constexpr std::string_view kDirectoryPrefix = "0";
constexpr std::string_view kCopyPrefix = "02";
constexpr std::size_t kSizeDigits = 8;
constexpr std::size_t kBlockLengthDigits = 4;

std::string RemoteFolderPrefix() { return std::string(kRemoteFolder) + kRemoteSeparator; }

// The unsigned comparison lets bytes from 0x80 up pass; as signed chars they would fall below
// 0x20.
bool IsNameByte(char c) { return uint8_t(c) >= 0x20 && c != '/' && c != kRemoteSeparator; }

// A lead byte of a two-byte code page 932 character; its trail byte may be
// any of 0x40..0xFC, the separator's 0x5C among them, and is part of the name.
bool IsLeadByte(char c) {
  return (uint8_t(c) >= 0x81 && uint8_t(c) <= 0x9F) || (uint8_t(c) >= 0xE0 && uint8_t(c) <= 0xFC);
}
bool IsTrailByte(char c) { return uint8_t(c) >= 0x40 && uint8_t(c) <= 0xFC && uint8_t(c) != 0x7F; }

// Steps through whole characters, not bytes: in 0x83 0x5C the second byte belongs to the character
// and is not taken for a separator. An empty name passes here, so the caller checks for it.
bool IsFileName(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (IsLeadByte(name[i])) {
      if (i + 1 == name.size() || !IsTrailByte(name[i + 1])) return false;
      ++i;
    } else if (!IsNameByte(name[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string RemotePath(std::string_view name) { return RemoteFolderPrefix() + std::string(name); }

std::optional<std::string> RemoteName(std::string_view path) {
  const std::string prefix = RemoteFolderPrefix();
  // The prefix must match byte for byte, including case and the separator.
  if (!path.starts_with(prefix)) return std::nullopt;
  const std::string_view name = path.substr(prefix.size());
  if (name.empty() || name.size() > kFileNameBytes || !IsFileName(name)) return std::nullopt;
  return std::string(name);
}

std::string DirectoryQueryData(std::string_view remotePath) {
  return std::string(kDirectoryPrefix) + std::string(remotePath);
}

std::string ListingQueryData() { return DirectoryQueryData(RemotePath(kListingPattern)); }

// The returned view points into `data`, which must outlive it.
std::optional<std::string_view> DirectoryQueryPath(std::string_view data) {
  if (!data.starts_with(kDirectoryPrefix)) return std::nullopt;
  return data.substr(kDirectoryPrefix.size());
}

std::optional<std::string> CopyStartData(const CopyStart& start) {
  const std::optional<std::string> stamp = FormatTimestamp(start.stamp);
  if (!stamp) return std::nullopt;
  // The size has a fixed width, so 1000 is written as "000003E8". The name is not checked here;
  // ParseCopyStartData refuses one that breaks the rules of RemoteName.
  return std::string(kCopyPrefix) + FormatField(start.size, 16, kSizeDigits) + *stamp +
         RemotePath(start.name);
}

ParsedCopyStart ParseCopyStartData(std::string_view data) {
  ParsedCopyStart parsed;
  constexpr std::size_t kFixed = kCopyPrefix.size() + kSizeDigits + kTimestampDigits;
  // The fixed part is 2 + 8 + 12 = 22 bytes. Checking it first keeps the substr calls below in
  // range, as substr throws when its start lies past the end.
  if (data.size() < kFixed || !data.starts_with(kCopyPrefix)) {
    parsed.error = "copy start shorter than its fixed fields or without its prefix";
    return parsed;
  }
  const std::optional<uint32_t> size = ParseNumber(data.substr(kCopyPrefix.size(), kSizeDigits), 16);
  const std::optional<Timestamp> stamp =
      ParseTimestamp(data.substr(kCopyPrefix.size() + kSizeDigits, kTimestampDigits));
  const std::optional<std::string> name = RemoteName(data.substr(kFixed));
  // Only the first bad field is reported, and `start` is filled only when all three are good.
  if (!size)
    parsed.error = "size is not 8 hexadecimal digits";
  else if (!stamp)
    parsed.error = "time stamp is not 12 decimal digits";
  else if (!name)
    parsed.error = "path is not a file name in the logo folder";
  else
    parsed.start = {.size = *size, .stamp = *stamp, .name = *name};
  return parsed;
}

std::string BlockData(std::string_view base64) {
  // A full block of 3072 characters gets the length "0C00". The text must stay below 65535
  // characters: that length is the end marker, and a larger one does not fit four digits.
  return FormatField(uint32_t(base64.size()), 16, kBlockLengthDigits) + std::string(base64);
}

std::string EndOfFileData() { return FormatField(kEndOfFileBlock, 16, kBlockLengthDigits); }

ParsedBlock ParseBlockData(std::string_view data) {
  ParsedBlock parsed;
  const std::optional<uint32_t> length =
      data.size() >= kBlockLengthDigits ? ParseNumber(data.substr(0, kBlockLengthDigits), 16) : std::nullopt;
  if (!length) {
    parsed.error = "block length is not 4 hexadecimal digits";
    return parsed;
  }
  const std::string_view characters = data.substr(kBlockLengthDigits);
  // Tested before the length comparison, which would otherwise expect 65535 characters. `end` is
  // set even when stray data makes the block an error, so look at the error first.
  if (*length == kEndOfFileBlock) {
    parsed.end = true;
    if (!characters.empty()) parsed.error = "end-of-file block carries data";
    return parsed;
  }
  // "0004QUJD" passes and "0004QUJ" does not; "0000" alone is a valid empty block. Whether the
  // characters are Base64 is left to the decoder.
  if (characters.size() != *length) {
    parsed.error = fmt::format("block announces {} characters and carries {}", *length, characters.size());
    return parsed;
  }
  parsed.base64 = characters;
  return parsed;
}

std::string CopyReadData(std::string_view name) { return std::string(kCopyPrefix) + RemotePath(name); }

ParsedCopyRead ParseCopyReadData(std::string_view data) {
  ParsedCopyRead parsed;
  if (!data.starts_with(kCopyPrefix)) {
    parsed.error = "copy read without its prefix";
    return parsed;
  }
  const std::optional<std::string> name = RemoteName(data.substr(kCopyPrefix.size()));
  if (!name)
    parsed.error = "path is not a file name in the logo folder";
  else
    parsed.name = *name;
  return parsed;
}

}  // namespace quillet::transfer
