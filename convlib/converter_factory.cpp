#include "convlib/converter.h"

#include "convlib/vec_cnv.h"

namespace farrow {

std::unique_ptr<TConverter> MakeConverter(FileType type) {
  switch (type) {
    case FileType::Vec: return std::make_unique<TVecCnv>();
    // DXF, HPGL and pictures have no converter yet.
    case FileType::Dxf:
    case FileType::Hpgl:
    case FileType::Bmp:
    case FileType::Jpeg:
    case FileType::Other: return nullptr;
  }
  return nullptr;
}

}  // namespace farrow
