#include "editor/files/logo_file_io.h"

#include "editor/files/file_transfer.h"
#include "editor/files/logo_records.h"
#include "editor/texts/resource_data.h"
#include "formats/logo/logo_reader.h"
#include "formats/logo/logo_writer.h"
#include "platform/text_format.h"

namespace quillet {
namespace {

constexpr std::size_t kMaxFileBytes = 256 * 1024 * 1024;

struct LogoHeader {
  formats::logo::Header fields;
  std::u16string machine;
};

formats::logo::ReadResult ReadHeader(formats::logo::LogoReader& in, platform::CodePage narrow,
                                     LogoHeader& header) {
  const formats::logo::ReadResult result = in.ReadHeader(header.fields);
  if (result != formats::logo::ReadResult::Damaged) header.machine = NarrowField(header.fields.machine, narrow);
  return result;
}

// The records after the root group's start record, hung under `root` as the
// groups open and close; false when an object refuses its record.
bool BindRecords(const std::vector<formats::logo::Record>& records, const ModelSettings* settings,
                 MdlGroup& root) {
  MdlGroup* current = &root;
  for (std::size_t i = 1; i < records.size(); ++i) {
    const formats::logo::Record& record = records[i];
    if (record.kind == formats::logo::Kind::Group) {
      auto group = std::make_unique<MdlGroup>(settings);
      BindGroup(record, *group);
      MdlGroup* opened = group.get();
      current->addChild(std::move(group));
      current = opened;
    } else if (record.kind == formats::logo::Kind::GroupEnd) {
      current = current->parent();
    } else {
      std::unique_ptr<Model> leaf = LeafOf(record, settings);
      if (!leaf) return false;
      current->addChild(std::move(leaf));
    }
  }
  return true;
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
  formats::logo::LogoReader in(*bytes);
  LogoHeader header;
  const formats::logo::ReadResult check = ReadHeader(in, narrow_, header);
  if (check == formats::logo::ReadResult::Damaged) return FileResult::HeaderDamaged;
  version_ = header.fields.version;
  // A newer version names its model like ours; what follows the header may
  // differ, so its title stays unknown and reading its body refuses it.
  if (check == formats::logo::ReadResult::NewerVersion) {
    info.title.clear();
  } else if (in.ReadTitle(info.title) != formats::logo::ReadResult::Done) {
    return FileResult::HeaderDamaged;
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
  formats::logo::LogoReader in(bytes);
  LogoHeader header;
  switch (ReadHeader(in, narrow_, header)) {
    case formats::logo::ReadResult::Damaged: return FileResult::Damaged;
    case formats::logo::ReadResult::NewerVersion: return FileResult::NewerVersion;
    case formats::logo::ReadResult::Done: break;
  }
  version_ = header.fields.version;
  info.kind = FileKind::Logo;
  info.machine = header.machine;
  std::u16string title;
  if (in.ReadTitle(title) != formats::logo::ReadResult::Done) return FileResult::Damaged;
  info.title = std::move(title);
  std::vector<formats::logo::Record> records;
  const formats::logo::ReadResult result = in.ReadRecords(records);
  if (records.empty()) return FileResult::Damaged;
  BindGroup(records.front(), root);
  if (!BindRecords(records, settings_, root)) return FileResult::Damaged;
  return result == formats::logo::ReadResult::Done ? FileResult::Done : FileResult::Damaged;
}

FileResult TLogoFileIo::encode(const TFileInfo& info, const MdlGroup& root, std::string& bytes) const {
  const std::size_t count = LogoRecordCount(root);
  if (count > kMaxRecordCount) return FileResult::TooLarge;
  std::vector<formats::logo::Record> records;
  records.reserve(count);
  if (!RecordsOf(root, records)) return FileResult::Damaged;
  switch (formats::logo::Encode(NarrowCut(info.machine, narrow_, formats::logo::kNameBytes), info.title, records,
                                bytes)) {
    case formats::logo::WriteResult::Done: return FileResult::Done;
    case formats::logo::WriteResult::TooManyRecords: return FileResult::TooLarge;
    case formats::logo::WriteResult::StringTooLong: return FileResult::Damaged;
  }
  return FileResult::Damaged;
}

FileResult TLogoFileIo::write(const TFileInfo& info, const MdlGroup& root) const {
  std::string bytes;
  const FileResult result = encode(info, root, bytes);
  if (result != FileResult::Done) return result;
  return WriteThroughTemporary(info.path, bytes);
}

}  // namespace quillet
