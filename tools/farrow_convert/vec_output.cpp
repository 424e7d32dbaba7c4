#include "tools/farrow_convert/vec_output.h"

#include <cstdint>

#include "platform/code_page.h"

namespace farrow_convert {
namespace {

constexpr std::size_t kCountOffset = 32;
constexpr std::size_t kGridOffset = 36;
constexpr char kCallersGrid = 1;

void PutLittleEndian(std::string& bytes, std::size_t offset, uint32_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

}  // namespace

std::string EncodeVecFile(std::string_view title, const TMcVect* points, std::size_t count) {
  std::string bytes(kVecHeaderSize + kVecRecordSize * count, '\0');
  std::string narrowTitle = platform::WideToCodePage(platform::Utf8ToUtf16(title), platform::CodePage::Cp932);
  if (narrowTitle.size() > kVecTitleBytes) narrowTitle.resize(kVecTitleBytes);
  bytes.replace(0, narrowTitle.size(), narrowTitle);
  PutLittleEndian(bytes, kCountOffset, static_cast<uint32_t>(count), 4);
  bytes[kGridOffset] = kCallersGrid;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t record = kVecHeaderSize + kVecRecordSize * i;
    PutLittleEndian(bytes, record, static_cast<uint16_t>(points[i].x), 2);
    PutLittleEndian(bytes, record + 2, static_cast<uint16_t>(points[i].y), 2);
    bytes[record + 4] = static_cast<char>(points[i].attribute);
  }
  return bytes;
}

}  // namespace farrow_convert
