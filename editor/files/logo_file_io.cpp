#include "editor/files/logo_file_io.h"

#include "editor/files/byte_reader.h"
#include "editor/files/file_transfer.h"
#include "editor/files/logo_records.h"
#include "editor/texts/resource_data.h"
#include "platform/text_format.h"

namespace quillet {
namespace {

constexpr std::size_t kMaxFileBytes = 256 * 1024 * 1024;
constexpr std::size_t kNameField = 21;
constexpr std::size_t kNameBytes = 20;

struct LogoHeader {
  uint16_t version = 0;
  std::u16string headerTitle;  // versions 0 and 1
  std::u16string machine;
  uint16_t recordCount = 0;
};

enum class HeaderCheck { Valid, Damaged, Newer };

HeaderCheck ReadHeader(ByteReader& in, platform::CodePage narrow, LogoHeader& header) {
  try {
    const uint16_t size = in.U16();
    header.version = in.U16();
    const std::string_view title = in.Take(kNameField);
    const std::string_view machine = in.Take(kNameField);
    header.recordCount = in.U16();
    const uint16_t check = in.U16();
    if (size != TLogoFileIo::kHeaderSize || check != static_cast<uint16_t>(~header.recordCount)) {
      return HeaderCheck::Damaged;
    }
    header.headerTitle = NarrowField(title, platform::CodePage::Cp932);
    header.machine = NarrowField(machine, narrow);
    if (header.version > TLogoFileIo::kVersion) return HeaderCheck::Newer;
  } catch (const FileDamage&) {
    return HeaderCheck::Damaged;
  }
  return HeaderCheck::Valid;
}

// The title: in the header up to version 1, a string after it from version 2.
std::u16string ReadTitle(ByteReader& in, const LogoHeader& header, const ModelSettings* settings) {
  if (header.version < 2) return header.headerTitle;
  return LogoRecordReader(in, header.version, settings).String();
}

std::u16string ListedModelName(const ModelSettings* settings, const std::u16string& name) {
  if (settings) {
    for (const MachineModel& model : settings->machine.models) {
      if (platform::CompareTextNoCase(model.name, name) == 0) return model.name;
    }
  }
  return std::u16string(UnknownModelText());
}

}  // namespace

std::u16string_view UnknownModelText() { return Text(TextId::UnknownModel); }

TLogoFileIo::TLogoFileIo(const ModelSettings* settings, platform::CodePage narrow)
    : settings_(settings), narrow_(narrow) {}

FileResult TLogoFileIo::readInfo(TFileInfo& info) {
  const std::optional<std::string> bytes = ReadFileBytes(info.path, kMaxFileBytes);
  if (!bytes) return FileResult::HeaderDamaged;
  ByteReader in(*bytes);
  LogoHeader header;
  const HeaderCheck check = ReadHeader(in, narrow_, header);
  if (check == HeaderCheck::Damaged) return FileResult::HeaderDamaged;
  version_ = header.version;
  // A newer version names its model like ours; what follows the header may
  // differ, so its title stays unknown and reading its body refuses it.
  if (check == HeaderCheck::Newer) {
    info.title.clear();
  } else {
    try {
      info.title = ReadTitle(in, header, settings_);
    } catch (const FileDamage&) {
      return FileResult::HeaderDamaged;
    }
  }
  info.kind = FileKind::Logo;
  info.machine = ListedModelName(settings_, header.machine);
  return FileResult::Done;
}

FileResult TLogoFileIo::read(TFileInfo& info, MdlGroup& root) {
  const std::optional<std::string> bytes = ReadFileBytes(info.path, kMaxFileBytes);
  if (!bytes) return FileResult::Damaged;
  return decode(*bytes, info, root);
}

FileResult TLogoFileIo::decode(std::string_view bytes, TFileInfo& info, MdlGroup& root) {
  if (!settings_) return FileResult::Damaged;  // objects need the machine settings
  ByteReader in(bytes);
  LogoHeader header;
  switch (ReadHeader(in, narrow_, header)) {
    case HeaderCheck::Damaged: return FileResult::Damaged;
    case HeaderCheck::Newer: return FileResult::NewerVersion;
    case HeaderCheck::Valid: break;
  }
  version_ = header.version;
  info.kind = FileKind::Logo;
  info.machine = header.machine;
  try {
    info.title = ReadTitle(in, header, settings_);
    LogoRecordReader records(in, header.version, settings_);
    if (header.recordCount < 2 || in.U8() != static_cast<uint8_t>(ModelKind::Group)) {
      throw FileDamage("no root group");
    }
    records.GroupBody(root);
    MdlGroup* current = &root;
    int depth = 0;
    for (int i = 0; i < header.recordCount - 2; ++i) {
      const uint8_t kind = in.U8();
      if (kind == static_cast<uint8_t>(ModelKind::Group)) {
        if (++depth > kMaxDepth) throw FileDamage("groups nested too deep");
        auto group = std::make_unique<MdlGroup>(settings_);
        records.GroupBody(*group);
        MdlGroup* opened = group.get();
        current->addChild(std::move(group));
        current = opened;
      } else if (kind == static_cast<uint8_t>(ModelKind::GroupEnd)) {
        if (current == &root) throw FileDamage("end record without a group");
        current = current->parent();
        --depth;
      } else {
        current->addChild(records.Leaf(kind));
      }
    }
    // The root's own end record is not read; every other group must be closed.
    if (current != &root) throw FileDamage("record count does not match the groups");
  } catch (const FileDamage&) {
    return FileResult::Damaged;
  }
  return FileResult::Done;
}

FileResult TLogoFileIo::encode(const TFileInfo& info, const MdlGroup& root, std::string& bytes) const {
  const std::size_t count = LogoRecordCount(root);
  if (count > kMaxRecordCount) return FileResult::TooLarge;
  ByteWriter out;
  out.U16(kHeaderSize);
  out.U16(kVersion);
  out.Zeros(kNameField);
  const std::string machine = NarrowCut(info.machine, narrow_, kNameBytes);
  out.Bytes(machine);
  out.Zeros(kNameField - machine.size());
  out.U16(static_cast<uint16_t>(count));
  out.U16(static_cast<uint16_t>(~count));
  try {
    LogoRecordWriter records(out);
    records.String(info.title);
    records.Tree(root);
  } catch (const FileDamage&) {
    return FileResult::Damaged;
  }
  bytes = std::move(out.bytes());
  return FileResult::Done;
}

FileResult TLogoFileIo::write(const TFileInfo& info, const MdlGroup& root) const {
  std::string bytes;
  const FileResult result = encode(info, root, bytes);
  if (result != FileResult::Done) return result;
  return WriteThroughTemporary(info.path, bytes);
}

}  // namespace quillet
