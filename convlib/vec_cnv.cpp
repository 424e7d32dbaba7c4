#include "convlib/vec_cnv.h"

#include <array>
#include <algorithm>
#include <fstream>

#include "convlib/strokes/conv_status.h"
#include "convlib/strokes/conversion.h"

namespace farrow {
namespace {

int32_t ReadInt32(const unsigned char* bytes) {
  return static_cast<int32_t>(uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
                              uint32_t{bytes[3]} << 24);
}

int16_t ReadInt16(const unsigned char* bytes) { return static_cast<int16_t>(bytes[0] | bytes[1] << 8); }

[[noreturn]] void Unreadable() { RaiseStatus(FARROW3_STATUS_UNREADABLE); }

// Millimetres per count of the file's grid.
double GridScale(bool callersGrid, const TConvOptions& param) {
  if (callersGrid) return static_cast<double>(param.workSize) / param.areaPixel / 1000.0;
  return param.workSize / 1000.0 / TVecCnv::kFixedGridCounts;
}

}  // namespace

void TVecCnv::Convert(TMcResult& /*result*/) {
  const TConversion& driver = CurrentConversion();
  if (!IsRegularFile(driver.SourcePath())) Unreadable();
  std::ifstream file(driver.SourcePath(), std::ios::binary | std::ios::ate);
  if (!file) Unreadable();
  const std::streamoff size = file.tellg();
  std::array<unsigned char, kHeaderSize> header{};
  if (size < kHeaderSize || !file.seekg(0) || !file.read(reinterpret_cast<char*>(header.data()), kHeaderSize)) {
    Unreadable();
  }
  const int64_t count = ReadInt32(&header[kCountOffset]);
  if (count < 0 || size != kHeaderSize + kRecordSize * count) Unreadable();

  const double scale = GridScale(header[kGridOffset] != 0, driver.Options());
  TVectMg& points = CurrentVectMg();
  // Records are read in blocks; the point list refuses the point past its
  // limit, so a huge count costs no memory.
  constexpr int64_t kBlockRecords = 4096;
  std::array<unsigned char, kBlockRecords * kRecordSize> block;
  for (int64_t done = 0; done < count;) {
    const int64_t records = std::min(kBlockRecords, count - done);
    if (!file.read(reinterpret_cast<char*>(block.data()), records * kRecordSize)) Unreadable();
    for (int64_t r = 0; r < records; ++r) {
      const unsigned char* record = &block[r * kRecordSize];
      points.Add(ReadInt16(record) * scale, ReadInt16(record + 2) * scale, record[4]);
    }
    done += records;
  }
}

}  // namespace farrow
