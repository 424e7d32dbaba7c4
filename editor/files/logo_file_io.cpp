/*
 * Reads and writes the object tree of a .LOGO file, with the byte format itself left to the reader
 * and writer classes. Reading goes strictly header, title, records, and a binder builds the tree
 * while the records arrive. Writing tallies the tree, encodes it in memory and only then goes to
 * disk. Reading the summary stops after the title and so works without settings, whereas decoding
 * objects needs them. Both ways of reading remember the version of the last header they accepted.
 */
#include "editor/files/logo_file_io.h"

#include "editor/files/file_transfer.h"
#include "editor/files/logo_records.h"
#include "editor/texts/resource_data.h"
#include "formats/logo/logo_reader.h"
#include "formats/logo/logo_writer.h"
#include "platform/text_format.h"

namespace quillet {
namespace {

// A file above this size counts as unreadable: readInfo then reports HeaderDamaged and read
// reports Damaged.
constexpr std::size_t kMaxFileBytes = 256 * 1024 * 1024;

struct LogoHeader {
  formats::logo::Header fields;
  std::u16string machine;
};

formats::logo::ReadResult ReadHeader(formats::logo::LogoReader& in, platform::CodePage narrow,
                                     LogoHeader& header) {
  const formats::logo::ReadResult result = in.ReadHeader(header.fields);
  // The name is filled in for a newer version too, since readInfo still shows it; after a damaged
  // header it stays empty.
  if (result != formats::logo::ReadResult::Damaged)
    header.machine = NarrowField(header.fields.machine, narrow);
  return result;
}

// Hangs the records under `root` as they are read: the first is the root's
// own, then the groups open and close around the leaves. Refuses a leaf its
// object refuses.
class TreeBinder final : public formats::logo::RecordSink {
 public:
  TreeBinder(const ModelSettings* settings, MdlGroup& root) : settings_(settings), root_(root) {}

  bool Take(const formats::logo::Record& record) override {
    // Null means that no record has come yet, so the first one fills the caller's root instead of
    // making a new group.
    if (!current_) {
      BindGroup(record, root_);
      current_ = &root_;
    } else if (record.kind == formats::logo::Kind::Group) {
      auto group = std::make_unique<MdlGroup>(settings_);
      BindGroup(record, *group);
      // Ownership passes to the parent in the next statement, so the plain pointer has to be taken
      // before the move.
      MdlGroup* opened = group.get();
      current_->addChild(std::move(group));
      current_ = opened;
    } else if (record.kind == formats::logo::Kind::GroupEnd) {
      // The tree itself remembers the way back up, so no separate stack of open groups is kept.
      current_ = current_->parent();
    } else {
      std::unique_ptr<Model> leaf = LeafOf(record, settings_);
      if (!leaf) return false;
      current_->addChild(std::move(leaf));
    }
    return true;
  }

 private:
  const ModelSettings* settings_;
  MdlGroup& root_;
  MdlGroup* current_ = nullptr;
};

// Returns the name as the settings spell it, not as the file does, so a match that differs only in
// case comes back in the listed form. With no settings or no match the result is the text for an
// unknown model.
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
  // Set for a newer version as well, so after a successful readInfo the stored version may be one
  // that decode refuses.
  version_ = header.fields.version;
  // A newer version names its model like ours; what follows the header may
  // differ, so its title stays unknown and reading its body refuses it.
  if (check == formats::logo::ReadResult::NewerVersion) {
    info.title.clear();
  } else if (in.ReadTitle(info.title) != formats::logo::ReadResult::Done) {
    return FileResult::HeaderDamaged;
  }
  // Kind and machine are set only once the title has been dealt with, so a failed call leaves both
  // as the caller had them.
  info.kind = FileKind::Logo;
  info.machine = ListedModelName(settings_, header.machine);
  return FileResult::Done;
}

FileResult TLogoFileIo::read(TFileInfo& info, MdlGroup& root) {
  const std::optional<std::string> bytes = ReadFileBytes(info.path, kMaxFileBytes);
  if (!bytes) return FileResult::Damaged;
  return decode(*bytes, info, root);
}

// Fills info step by step, so a late failure leaves traces: a bad title comes after kind and
// machine are set, and a bad record leaves the objects hung so far under the root. Callers must go
// by the result before using either.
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
  // This keeps the name as stored in the file, where readInfo replaces it with the listed one.
  info.machine = header.machine;
  // Read into a local first, so that info.title keeps its old value when the title is damaged.
  std::u16string title;
  if (in.ReadTitle(title) != formats::logo::ReadResult::Done) return FileResult::Damaged;
  info.title = std::move(title);
  TreeBinder binder(settings_, root);
  return in.ReadRecords(binder) == formats::logo::ReadResult::Done ? FileResult::Done : FileResult::Damaged;
}

FileResult TLogoFileIo::encode(const TFileInfo& info, const MdlGroup& root, std::string& bytes) const {
  // The writer wants both totals when it is constructed, so the tree is walked once to count and
  // again to write. Counting first also refuses an oversized tree before any encoding.
  const LogoTally tally = TallyRecords(root);
  if (tally.records > kMaxRecordCount) return FileResult::TooLarge;
  formats::logo::LogoWriter writer(NarrowCut(info.machine, narrow_, formats::logo::kNameBytes), info.title,
                                   tally.records, tally.points);
  if (!WriteRecords(root, writer)) return FileResult::Damaged;
  // A string that is too long has no code of its own and is reported as Damaged, like a failure
  // while writing the records.
  switch (writer.Finish(bytes)) {
    case formats::logo::WriteResult::Done: return FileResult::Done;
    case formats::logo::WriteResult::TooManyRecords: return FileResult::TooLarge;
    case formats::logo::WriteResult::StringTooLong: return FileResult::Damaged;
  }
  return FileResult::Damaged;
}

FileResult TLogoFileIo::write(const TFileInfo& info, const MdlGroup& root) const {
  std::string bytes;
  // The whole file is encoded before the disk is touched, so a tree that cannot be encoded leaves
  // an existing file as it was and creates no temporary.
  const FileResult result = encode(info, root, bytes);
  if (result != FileResult::Done) return result;
  return WriteThroughTemporary(info.path, bytes);
}

}  // namespace quillet
