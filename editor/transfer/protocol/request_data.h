#pragma once
// The data fields of the requests that carry more than a flag, written by
// the editor and read back by the controller's side. File names are bytes in
// code page 932 and travel behind the remote folder ("./CAD\NAME").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/transfer/protocol/wire_numbers.h"

namespace quillet::transfer {

// "./CAD\" + name.
std::string RemotePath(std::string_view name);
// The name behind "./CAD\", or nullopt when `path` is not in that folder or
// the name is empty, longer than kFileNameBytes, or holds a byte below 0x20,
// a '/' or a '\' outside a two-byte character, or a lead byte without its
// trail byte (a name never leaves the folder).
std::optional<std::string> RemoteName(std::string_view path);

// DIR R: "0" + path; the path is a file's remote path or the listing pattern.
std::string DirectoryQueryData(std::string_view remotePath);
std::string ListingQueryData();  // "0./CAD\*.VEC"
// The path of a DIR R request, nullopt without the leading "0".
std::optional<std::string_view> DirectoryQueryPath(std::string_view data);

// CPY S: "02" + size (8 hex) + time stamp (12 decimal) + remote path.
struct CopyStart {
  uint32_t size = 0;
  Timestamp stamp;
  std::string name;  // behind the remote folder
};
std::optional<std::string> CopyStartData(const CopyStart& start);
struct ParsedCopyStart {
  CopyStart start;
  std::string error;
};
ParsedCopyStart ParseCopyStartData(std::string_view data);

// CPY D: length (4 hex) + that many Base64 characters, or the end marker
// "FFFF" alone.
std::string BlockData(std::string_view base64);
std::string EndOfFileData();
struct ParsedBlock {
  bool end = false;
  std::string_view base64;  // points into the parsed data
  std::string error;
};
// The block of a CPY D request or of a CPY C reply's data: the length must
// match the characters that follow (a reply's may be followed by nothing
// else either).
ParsedBlock ParseBlockData(std::string_view data);

// CPY R: "02" + remote path.
std::string CopyReadData(std::string_view name);
struct ParsedCopyRead {
  std::string name;
  std::string error;
};
ParsedCopyRead ParseCopyReadData(std::string_view data);

}  // namespace quillet::transfer
