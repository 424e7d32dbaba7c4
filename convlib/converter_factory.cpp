/*
 * A switch picks the converter class for a file type and hands the caller a fresh object to own;
 * the picture types Bmp, Jpeg and Png share one class.
 */
#include "convlib/converter_factory.h"

#include "convlib/dxf/dxfcnv.h"
#include "convlib/hpgl/hpglcnv.h"
#include "convlib/picture/imgcnv.h"
#include "convlib/vec_cnv.h"

namespace farrow {

std::unique_ptr<TConverter> MakeConverter(FileType type) {
  switch (type) {
    case FileType::Vec: return std::make_unique<TVecCnv>();
    case FileType::Hpgl: return std::make_unique<THpglCnv>();
    case FileType::Bmp:
    case FileType::Jpeg:
    case FileType::Png: return std::make_unique<TImgCnv>();
    case FileType::Dxf: return std::make_unique<TDxfCnv>();
    case FileType::Other: return nullptr;
  }
  return nullptr;
}

}  // namespace farrow
