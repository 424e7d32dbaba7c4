// The document's file operations: open (with the model and scale
// questions), save, and the load of linked mode.
#include <algorithm>

#include "editor/editing/director_busy.h"
#include "editor/editing/logo_controller.h"
#include "editor/files/file_io.h"
#include "editor/model/mdl_tt_font.h"
#include "editor/texts/resource_data.h"

namespace quillet {
namespace {

// Results without a text of their own fall back to the general read failure.
TextId OpenFailureText(FileResult result) {
  switch (result) {
    case FileResult::OutsideGrid: return TextId::ReadOutOfArea;
    case FileResult::NewerVersion: return TextId::ReadNewerLogoFile;
    default: return TextId::ReadFailed;
  }
}

TextId SaveFailureText(FileResult result) {
  switch (result) {
    case FileResult::OutsideGrid: return TextId::SaveOutOfArea;
    case FileResult::TooLarge: return TextId::SaveTooManyCoordinates;
    default: return TextId::SaveFailed;
  }
}

}  // namespace

// Decides whether a file made for a certain model may be opened. A matching model passes without a
// question. Yes switches the model, and the file is refused if that switch fails; No leads to a
// second question, whether to go on with the current model. Cancel refuses the file.
bool LogoController::ConfirmLogoModel(const TFileInfo& info) {
  if (info.machine.empty()) {
    ShowError(TextId::NotLogoFileOrUnsupportedModel);
    return false;
  }
  if (info.machine == modelSettings().machine.CurrentModelName()) return true;
  const std::u16string question = FormatCatalogueText(TextId::ChangeModelForFileQuestion, info.machine);
  switch (director().ShowMessage(question, MessageKind::YesNoCancel)) {
    case kResultYes: return ChangeModel(info.machine);
    case kResultNo:
      return director().ShowMessage(Text(TextId::ModelMismatchContinueQuestion), MessageKind::YesNo) ==
             kResultYes;
    default: return false;
  }
}

bool LogoController::ConfirmVecScale(const TFileInfo& info, double& factor) {
  // The area reaches `half` to each side of zero, and the overshoot is the farthest distance
  // beyond it on any side. With workPixels 1000, a maximum of 600 and a minimum of -520, the sides
  // exceed by 100 and 20, so the overshoot is 100 and the factor 500 / 600, about 0.833, which
  // brings 600 back to 500. The 64-bit type keeps the differences from overflowing.
  const int64_t half = modelSettings().machine.workPixels / 2;
  const int64_t overshoot = std::max<int64_t>(std::max<int64_t>(info.max.x, info.max.y) - half,
                                              -half - std::min<int64_t>(info.min.x, info.min.y));
  factor = 1.0;
  if (overshoot <= 0) return true;
  if (director().ShowMessage(Text(TextId::VecOutOfAreaRescaleQuestion), MessageKind::YesNo) != kResultYes)
    return false;
  factor = static_cast<double>(half) / static_cast<double>(half + overshoot);
  return true;
}

void LogoController::OpenDocument(const std::filesystem::path& path) {
  if (path.empty()) return;
  TFileIo io(&modelSettings(), environment().NarrowCodePage());
  TFileInfo info;
  info.path = path;
  const std::optional<FileKind> kind = FileKindOf(path);
  if (!kind) {
    ShowError(TextId::UnsupportedFile);
    return;
  }
  // A .LOGO header that cannot be read names no model.
  if (io.readInfo(info) != FileResult::Done) {
    ShowError(*kind == FileKind::Logo ? TextId::NotLogoFileOrUnsupportedModel : TextId::ReadFailed);
    return;
  }
  if (info.kind == FileKind::Logo && !ConfirmLogoModel(info)) return;
  if (info.kind == FileKind::Vec) {
    double factor = 1.0;
    if (!ConfirmVecScale(info, factor)) return;
    const MachineInfo& machine = modelSettings().machine;
    io.bindSettings(&modelSettings());
    // Guards the division below. The base scale converts file units to model units: an areaSize of
    // 10000 over 1000 workPixels gives 10, and a factor of 0.5 from the rescale question would
    // make it 5.
    if (machine.workPixels > 0) {
      const double base = static_cast<double>(machine.areaSize) / machine.workPixels;
      io.setScaleOffset(0, 0, base * factor, base * factor);
    }
  }
  // The file is read into a separate group, so the current document stays in place until both the
  // reading and the font binding have succeeded.
  auto group = std::make_unique<MdlGroup>(&modelSettings());
  FileResult result;
  {
    DirectorBusy busy(director());
    result = io.read(info, *group);
  }
  if (result != FileResult::Done) {
    ShowError(OpenFailureText(result));
  } else if (!BindFontSets(*group)) {
    ShowError(TextId::ReadOutOfArea);
  } else {
    // The faces must be reported before the group is moved into the document, because `group` is
    // null after the move.
    ReportSubstitutedFaces(*group);
    TakeOpenedDocument(std::move(group), info);
  }
  // From here on the steps run after a failed read too. Only the early returns above, for refused
  // or unreadable files, skip them.
  ApplyFrameDisplay();
  director().ResetDragAnchors();
  ClearSelection();
  Refresh();
}

void LogoController::TakeOpenedDocument(std::unique_ptr<MdlGroup> group, const TFileInfo& info) {
  // NewDocument comes first, so that nothing it resets can overwrite the root and the file details
  // set below.
  NewDocument();
  ReplaceRoot(std::move(group));
  fileKind_ = info.kind;
  filePath_ = info.path;
  logoName_ = info.title;
  transferComment_ = info.title;
  transferFileName_ = TransferFileName(info.path);
}

// Writes the current root without touching the document's own name, path or history; SaveDocument
// updates those once the write has succeeded. A path whose kind is not recognised is written as
// Vec.
FileResult LogoController::WriteDocument(const std::filesystem::path& path, const std::u16string& logoName) {
  TFileIo io(&modelSettings(), environment().NarrowCodePage());
  TFileInfo info;
  info.path = path;
  info.title = logoName;
  info.machine = modelSettings().machine.CurrentModelName();
  info.kind = FileKindOf(path).value_or(FileKind::Vec);
  return io.write(info, root());
}

bool LogoController::SaveDocument(const std::filesystem::path& path, const std::u16string& logoName) {
  const FileResult result = WriteDocument(path, logoName);
  if (result != FileResult::Done) {
    const MessageKind kind = result == FileResult::TooLarge ? MessageKind::Warning : MessageKind::Error;
    director().ShowMessage(Text(SaveFailureText(result)), kind);
    return false;
  }
  // Reached only after a complete write, so a failed save keeps the history, the path and the
  // changed state. These resets must precede ShowDocumentName, which passes on IsModified().
  history().ClearHistory();
  fromDevice_ = false;
  history().SetChangedOutsideHistory(false);
  filePath_ = path;
  logoName_ = logoName;
  fileKind_ = FileKindOf(path).value_or(FileKind::Vec);
  transferFileName_ = TransferFileName(path);
  transferComment_ = logoName;
  ShowDocumentName();
  return true;
}

void LogoController::ReportSubstitutedFaces(const Model& tree) {
  for (const FaceSubstitution& face : SubstitutedFaces(tree)) {
    director().ShowMessage(FormatCatalogueText(TextId::ReadFaceMissing, face.requested, face.used),
                           MessageKind::Information);
  }
}

void LogoController::ShowDocumentName() { director().ShowDocumentName(filePath_, IsModified()); }

// Differs from OpenDocument in that it asks no questions about model or scale, and reads straight
// into the root. The previous document is therefore given up before the file is known to be
// readable.
void LogoController::LoadLinkedFile(const std::filesystem::path& path) {
  if (path.empty()) return;
  NewDocument();
  TFileIo io(&modelSettings(), environment().NarrowCodePage());
  TFileInfo info;
  info.path = path;
  FileResult result = io.readInfo(info);
  // The content is read only if the header was, and both steps share one result, so a single check
  // below covers either failure.
  if (result == FileResult::Done) result = io.read(info, root());
  if (result != FileResult::Done) {
    ShowError(result == FileResult::OutsideGrid ? TextId::ReadOutOfArea : TextId::LinkedReadFailed);
    // What was read before the fault is not a document.
    ReplaceRoot(std::make_unique<MdlGroup>(&modelSettings()));
    ApplyFrameDisplay();
  } else {
    ReportSubstitutedFaces(root());
    fileKind_ = FileKind::Vec;
    transferFileName_ = TransferFileName(path);
    transferComment_ = info.title;
  }
  Refresh();
}

}  // namespace quillet
