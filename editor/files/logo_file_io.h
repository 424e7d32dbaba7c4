#pragma once
// The editable logo file: the object tree with every parameter, bold and
// hatch setting, in micrometres. Writes version 5; reads versions 0 to 5.
#include <cstdint>

#include "editor/files/file_info.h"
#include "editor/model/mdl_group.h"
#include "formats/logo/logo_records.h"
#include "platform/code_page.h"

namespace quillet {

class TLogoFileIo {
 public:
  static constexpr uint16_t kVersion = formats::logo::kVersion;
  static constexpr uint16_t kHeaderSize = formats::logo::kHeaderSize;
  // Groups nested deeper than this are damage: no real document comes near.
  static constexpr int kMaxDepth = formats::logo::kMaxDepth;
  static constexpr uint32_t kMaxRecordCount =
      formats::logo::kMaxRecordCount;  // the count must stay below 65535

  explicit TLogoFileIo(const ModelSettings* settings = nullptr,
                       platform::CodePage narrow = platform::CodePage::Cp932);
  void bindSettings(const ModelSettings* settings) { settings_ = settings; }
  void setNarrowCodePage(platform::CodePage narrow) { narrow_ = narrow; }

  // The version of the file read last.
  uint16_t version() const { return version_; }

  FileResult readInfo(TFileInfo& info);
  // Reads into `root`, which must be empty; on failure it holds what was read.
  FileResult read(TFileInfo& info, MdlGroup& root);
  // `read` on the bytes of a file already loaded.
  FileResult decode(std::string_view bytes, TFileInfo& info, MdlGroup& root);
  FileResult write(const TFileInfo& info, const MdlGroup& root) const;
  // The file's bytes for a tree, or the result that stops the write.
  FileResult encode(const TFileInfo& info, const MdlGroup& root, std::string& bytes) const;

 private:
  const ModelSettings* settings_;
  platform::CodePage narrow_;
  uint16_t version_ = kVersion;
};

// The text shown for a logo made for a model that is not in the list.
std::u16string_view UnknownModelText();

}  // namespace quillet
