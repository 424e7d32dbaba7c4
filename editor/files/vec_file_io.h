#pragma once
// The flat marker file: the marking strokes of a document as 16-bit points
// of the marker's grid, five bytes each, after a 64-byte header. Reading it
// back gives plain polylines.
#include <cstdint>

#include "editor/files/file_info.h"
#include "editor/model/mdl_group.h"
#include "formats/bytes/stroke_position.h"
#include "formats/vec/vec_file.h"
#include "platform/code_page.h"

namespace quillet {

class TVecFileIo {
 public:
  static constexpr int32_t kMaxPoints = formats::vec::kMaxPoints;  // 131072 point records
  static constexpr std::size_t kHeaderSize = formats::vec::kHeaderSize;
  static constexpr std::size_t kRecordSize = formats::vec::kRecordSize;
  // Point positions in the flag byte (bits 2-3).
  static constexpr uint8_t kFirst = formats::kPositionFirst;
  static constexpr uint8_t kInterior = formats::kPositionInterior;
  static constexpr uint8_t kLast = formats::kPositionLast;

  // Scales 1.0, offsets 0, the largest grid int16 allows.
  explicit TVecFileIo(const ModelSettings* settings = nullptr,
                      platform::CodePage narrow = platform::CodePage::Cp932);

  // scale = area size / grid size of the current machine model.
  void bindSettings(const ModelSettings* settings);
  void setScaleOffset(int32_t offsetX, int32_t offsetY, double scaleX, double scaleY);
  void setNarrowCodePage(platform::CodePage narrow) { narrow_ = narrow; }
  int32_t halfGrid() const { return halfGrid_; }

  FileResult readInfo(TFileInfo& info) const;
  FileResult read(TFileInfo& info, MdlGroup& group) const;
  // `read` on the bytes of a file already loaded.
  FileResult decode(std::string_view bytes, TFileInfo& info, MdlGroup& group) const;
  FileResult write(const TFileInfo& info, const Model& root) const;

  // The file's bytes for a tree, or the result that stops the write.
  FileResult encode(const TFileInfo& info, const Model& root, std::string& bytes) const;

 private:
  double scaleX_ = 1.0;
  double scaleY_ = 1.0;
  int32_t offsetX_ = 0;
  int32_t offsetY_ = 0;
  int32_t halfGrid_ = INT16_MAX;
  const ModelSettings* settings_;
  platform::CodePage narrow_;
};

}  // namespace quillet
