/*
 * Turns a marker vector file into working points in millimetres. The header is decoded and the
 * file's size checked against it before any record is read. The path and options come from the
 * current conversion, and the points go to its shared list rather than into the result parameter.
 */
#include "convlib/vec_cnv.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "convlib/strokes/conv_status.h"
#include "convlib/strokes/conversion.h"
#include "formats/vec/vec_file.h"

namespace farrow {
namespace {

[[noreturn]] void Unreadable() { RaiseStatus(FARROW3_STATUS_UNREADABLE); }

// Millimetres per count of the file's grid.
double GridScale(bool callersGrid, const TConvOptions& param) {
  // A work size of 100000 across 10000 counts gives 10 / 1000 = 0.01 mm per count.
  if (callersGrid) return static_cast<double>(param.workSize) / param.areaPixel / 1000.0;
  return param.workSize / 1000.0 / TVecCnv::kFixedGridCounts;
}

// The format's rule for a whole file; a count past the limit is too many
// points for the caller.
void CheckWhole(const formats::vec::Header& header, std::streamoff size) {
  const formats::vec::ReadResult result = formats::vec::CheckSize(header, static_cast<uint64_t>(size));
  if (result == formats::vec::ReadResult::Done) return;
  // The sign separates the two cases: an out-of-range count above zero is too many points,
  // anything else makes the file unreadable.
  if (result == formats::vec::ReadResult::CountOutOfRange && header.count > 0) {
    RaiseStatus(FARROW3_STATUS_TOO_MANY_POINTS);
  }
  Unreadable();
}

}  // namespace

void TVecCnv::Convert(TMcResult& /*result*/) {
  const TConversion& driver = CurrentConversion();
  if (!IsRegularFile(driver.SourcePath())) Unreadable();
  // Opened at its end so that the position read next is the file's size.
  std::ifstream file(driver.SourcePath(), std::ios::binary | std::ios::ate);
  if (!file) Unreadable();
  const std::streamoff size = file.tellg();
  std::array<char, kHeaderSize> headerBytes{};
  // A failed tellg gives -1, which the size test refuses as well; the seek back is needed because
  // the file was opened at its end.
  if (size < kHeaderSize || !file.seekg(0) || !file.read(headerBytes.data(), kHeaderSize)) Unreadable();
  formats::vec::Header header;
  if (formats::vec::DecodeHeader({headerBytes.data(), headerBytes.size()}, header) !=
      formats::vec::ReadResult::Done) {
    Unreadable();
  }
  CheckWhole(header, size);
  const int64_t count = header.count;

  const double scale = GridScale(header.grid != 0, driver.Options());
  TVectMg& points = CurrentVectMg();
  // Records are read in blocks, at most the format's limit of them.
  constexpr int64_t kBlockRecords = 4096;
  std::array<char, kBlockRecords * kRecordSize> block;
  for (int64_t done = 0; done < count;) {
    // The last block may be short: 5000 records are read as 4096 and then 904.
    const int64_t records = std::min(kBlockRecords, count - done);
    if (!file.read(block.data(), records * kRecordSize)) Unreadable();
    for (int64_t r = 0; r < records; ++r) {
      const formats::vec::Record record =
          formats::vec::DecodeRecord({block.data() + r * kRecordSize, static_cast<std::size_t>(kRecordSize)});
      points.Add(record.x * scale, record.y * scale, record.flags);
    }
    done += records;
  }
}

}  // namespace farrow
