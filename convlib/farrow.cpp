// The library's five exported functions. Each is a boundary: whatever
// happens inside (a raised status, memory exhaustion, any other exception)
// leaves as a return value.
#include <cstring>
#include <new>
#include <optional>
#include <string>

#include "convlib/dxf/dxf_layer_list.h"
#include "convlib/farrow3.h"
#include "convlib/maincnv.h"
#include "convlib/param_options.h"
#include "convlib/picture/bmp_file.h"
#include "convlib/picture/jpeg_picture.h"
#include "convlib/strokes/conv_status.h"
#include "convlib/strokes/file_utils_w.h"
#include "platform/atomic_file.h"

namespace farrow {
namespace {

// Kept apart from 0, which is a valid count of layers.
constexpr int32_t kLayerListFailed = -1;
// DXF files larger than this are taken as unreadable by the layer scan.
constexpr std::size_t kMaxDxfBytes = std::size_t{512} * 1024 * 1024;

int32_t Convert(const TMcParam* param, TMcResult* result, TMcExtVect* extPoints, int32_t* extCount) {
  if (param == nullptr || result == nullptr) return FARROW3_STATUS_INTERNAL_FAILURE;
  // Set before anything can raise, so a failure without a detail of its own does not return the
  // caller's old byte.
  result->statusDetail = FARROW3_DETAIL_NONE;
  try {
    // Built inside the try block, so that a failure while the options are taken from the record
    // also becomes a status.
    TMainCnv driver(OptionsFromParam(*param), extPoints != nullptr);
    return driver.Run(*result, extPoints, extCount);
  } catch (const TConvError& error) {
    // A raised status carries its detail along; the handlers below leave the field at
    // FARROW3_DETAIL_NONE.
    result->statusDetail = error.detail;
    return error.status;
  } catch (const std::bad_alloc&) {
    return FARROW3_STATUS_OUT_OF_RANGE;
  } catch (...) {
    return FARROW3_STATUS_INTERNAL_FAILURE;
  }
}

int32_t LayerList(const char* path, TMcLayerTable* table) {
  if (path == nullptr || table == nullptr) return kLayerListFailed;
  // Goes by the name alone, so another file type is turned away before the file system is asked.
  if (FileTypeOf(path) != FileType::Dxf) return kLayerListFailed;
  const std::filesystem::path source = ResolvePath(path);
  if (!IsFile(source)) return kLayerListFailed;
  // The failures above leave the caller's table untouched; from here on it is cleared, even when
  // reading then fails.
  std::memset(table, 0, sizeof *table);
  if (!IsRegularFile(source)) return kLayerListFailed;
  const std::optional<std::string> text = platform::ReadWholeFile(source, kMaxDxfBytes);
  if (!text) return kLayerListFailed;
  return ScanDxfLayers(*text, *table, CurrentTextLocale());
}

int32_t JpegToBmp(const char* jpegPath, const char* bmpPath) {
  if (jpegPath == nullptr || bmpPath == nullptr) return 0;
  TPicture picture;
  // A picture that cannot be loaded ends the call before WriteBmpFile, so nothing is written to
  // bmpPath.
  if (!LoadJpegPicture(ResolvePath(jpegPath), picture)) return 0;
  return WriteBmpFile(std::string(bmpPath), picture) ? 1 : 0;
}

}  // namespace
}  // namespace farrow

extern "C" {

// No try block is needed here or in MultiConvertExt, because Convert catches everything itself.
// The functions below call helpers that do not, so they catch at the boundary.
int32_t MultiConvert(const TMcParam* param, TMcResult* result) {
  return farrow::Convert(param, result, nullptr, nullptr);
}

int32_t MultiConvertExt(const TMcParam* param, TMcResult* result, TMcExtVect* extPoints, int32_t* extCount) {
  return farrow::Convert(param, result, extPoints, extCount);
}

int32_t GetDxfLayerList(const char* path, TMcLayerTable* table) {
  try {
    return farrow::LayerList(path, table);
  } catch (...) {
    return farrow::kLayerListFailed;
  }
}

int32_t GetConvFileType(const char* path) {
  try {
    // The enumerator's number is returned as it stands, so FileType has to keep the same values as
    // the FARROW3_FILE_* constants.
    return static_cast<int32_t>(path == nullptr ? farrow::FileType::Other : farrow::FileTypeOf(path));
  } catch (...) {
    return FARROW3_FILE_OTHER;
  }
}

int32_t JpegToBmpFile(const char* jpegPath, const char* bmpPath) {
  try {
    return farrow::JpegToBmp(jpegPath, bmpPath);
  } catch (...) {
    return 0;
  }
}

}  // extern "C"
