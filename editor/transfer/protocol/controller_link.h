#pragma once
// Fixed facts of the controller that both ends of the link agree on.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillet::transfer {

// The identifier the controller's USB chip reports in the device list:
// vendor in the high 16 bits, product in the low 16. Every other device of
// the list is ignored.
inline constexpr uint32_t kControllerDeviceId = 0x0403E0A7;

// The controller's folder of logo files and the file pattern of a listing.
inline constexpr std::string_view kRemoteFolder = "./CAD";
inline constexpr char kRemoteSeparator = '\\';
inline constexpr std::string_view kListingPattern = "*.VEC";

// Base64 characters in one file block; the length field of the last
// request or reply of a file.
inline constexpr std::size_t kBlockCharacters = 3072;
inline constexpr uint32_t kEndOfFileBlock = 0xFFFF;

// Sizes the receiving end keeps; longer fields are refused.
inline constexpr std::size_t kModelNameBytes = 20;
inline constexpr std::size_t kCommentBytes = 20;
inline constexpr std::size_t kFileNameBytes = 260;

}  // namespace quillet::transfer
