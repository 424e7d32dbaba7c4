#pragma once
// One file operation on a logo file: the extension (without regard to case)
// chooses the flat marker format (.VEC) or the object tree (.LOGO).
#include "editor/files/logo_file_io.h"
#include "editor/files/vec_file_io.h"

namespace quillet {

class TFileIo {
 public:
  explicit TFileIo(const ModelSettings* settings = nullptr,
                   platform::CodePage narrow = platform::CodePage::Cp932);
  void bindSettings(const ModelSettings* settings);
  void setScaleOffset(int32_t offsetX, int32_t offsetY, double scaleX, double scaleY);

  FileResult readInfo(TFileInfo& info);
  // Reads into an empty group; on failure the group holds what was read.
  FileResult read(TFileInfo& info, MdlGroup& group);
  FileResult write(const TFileInfo& info, const MdlGroup& group);

  TVecFileIo& vec() { return vec_; }
  TLogoFileIo& logo() { return logo_; }

 private:
  TVecFileIo vec_;
  TLogoFileIo logo_;
};

// The file kind an extension names, if any.
std::optional<FileKind> FileKindOf(const std::filesystem::path& path);

}  // namespace quillet
