/*
 * Sends each file operation to one of two format handlers, chosen afresh from the path's extension
 * on each call. Both handlers are members that live as long as this object and share the same
 * machine settings. The caller must fill in the path first; an extension of neither kind ends the
 * call before a handler or the file is touched.
 */
#include "editor/files/file_io.h"

#include "platform/ini_document.h"
#include "platform/path_util.h"

namespace quillet {

std::optional<FileKind> FileKindOf(const std::filesystem::path& path) {
  const std::string extension = platform::Extension(path);
  if (platform::EqualsNoCaseAscii(extension, ".vec")) return FileKind::Vec;
  if (platform::EqualsNoCaseAscii(extension, ".logo")) return FileKind::Logo;
  return std::nullopt;
}

TFileIo::TFileIo(const ModelSettings* settings, platform::CodePage narrow)
    : vec_(settings, narrow), logo_(settings, narrow) {}

void TFileIo::bindSettings(const ModelSettings* settings) {
  vec_.bindSettings(settings);
  logo_.bindSettings(settings);
}

void TFileIo::setScaleOffset(int32_t offsetX, int32_t offsetY, double scaleX, double scaleY) {
  // Only the .VEC handler takes an offset and scale; .LOGO files are unaffected by this call.
  vec_.setScaleOffset(offsetX, offsetY, scaleX, scaleY);
}

FileResult TFileIo::readInfo(TFileInfo& info) {
  const std::optional<FileKind> kind = FileKindOf(info.path);
  if (!kind) return FileResult::UnknownKind;
  return *kind == FileKind::Vec ? vec_.readInfo(info) : logo_.readInfo(info);
}

FileResult TFileIo::read(TFileInfo& info, MdlGroup& group) {
  const std::optional<FileKind> kind = FileKindOf(info.path);
  if (!kind) return FileResult::UnknownKind;
  return *kind == FileKind::Vec ? vec_.read(info, group) : logo_.read(info, group);
}

FileResult TFileIo::write(const TFileInfo& info, const MdlGroup& group) {
  // The path decides, not info.kind: details read from a .vec file and given a .logo path are
  // written as .LOGO.
  const std::optional<FileKind> kind = FileKindOf(info.path);
  if (!kind) return FileResult::UnknownKind;
  return *kind == FileKind::Vec ? vec_.write(info, group) : logo_.write(info, group);
}

}  // namespace quillet
