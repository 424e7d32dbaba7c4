// The flows behind the window's file commands: each asks what it needs
// through the director and runs the controller's document operations.
#include "editor/editing/logo_controller.h"
#include "editor/texts/resource_data.h"
#include "platform/code_page.h"
#include "platform/path_util.h"

namespace quillet {
namespace {

std::filesystem::path FolderPath(const std::u16string& folder) {
  return std::filesystem::path(platform::Utf16ToUtf8(folder));
}

}  // namespace

bool LogoController::SaveQuestion() {
  // True means the caller may replace the document; an unmodified one needs no question.
  if (!IsModified()) return true;
  switch (director().ShowMessage(Text(TextId::SaveChangesQuestion), MessageKind::YesNoCancel)) {
    // Yes passes on the result of the save, so cancelling the file dialog or refusing to replace a
    // file also stops the caller.
    case kResultYes: return FileSaveAsFlow();
    case kResultNo: return true;
    default: return false;
  }
}

void LogoController::FileNewFlow() {
  if (SaveQuestion()) NewDocument();
}

void LogoController::FileOpenFlow() {
  if (!SaveQuestion()) return;
  const auto chosen =
      director().AskOpenFile(FileDialogMode::Open, FolderPath(environment().Settings().lastLogoFolder));
  if (!chosen) return;
  // Stored before opening, so the next dialog starts in this folder whether or not the document
  // opens.
  StoreFolderOf(*chosen);
  OpenDocument(*chosen);
}

void LogoController::FileSaveFlow() {
  // Without a path, or with a document from the device, there is no file to write back to, so the
  // user is asked for one.
  if (filePath().empty() || fromDevice()) {
    FileSaveAsFlow();
    return;
  }
  SaveDocument(filePath(), logoName());
}

bool LogoController::FileSaveAsFlow() {
  const auto chosen = director().AskSaveFile(FolderPath(environment().Settings().lastLogoFolder));
  if (!chosen) return false;
  StoreFolderOf(chosen->path);
  // The question appears only for an existing file. Any answer but Yes ends the flow without
  // asking for another name, though the folder has already been stored.
  if (platform::FileExists(chosen->path) &&
      director().ShowMessage(Text(TextId::ReplaceFileQuestion), MessageKind::YesNo) != kResultYes) {
    return false;
  }
  return SaveDocument(chosen->path, chosen->logoName);
}

void LogoController::PasteFromLogoFileFlow() {
  const auto chosen =
      director().AskOpenFile(FileDialogMode::Paste, FolderPath(environment().Settings().lastLogoFolder));
  if (!chosen) {
    // After a cancelled dialog no paste follows, so the tool button is released here.
    director().ReleasePasteFromFileButton();
    return;
  }
  StoreFolderOf(*chosen);
  PasteFromLogoFile(*chosen);
}

void LogoController::OptimiseFlow() {
  const auto options = director().AskOptimiseOptions(optimiseOptions());
  if (!options) return;
  // Kept even if the question below is declined, so the dialog next opens with these options.
  optimiseOptions_ = *options;
  // Counted before Optimize changes the objects; the report sets this number against the count
  // afterwards.
  const std::size_t before = MarkingPointCount(root());
  if (director().ShowMessage(Text(TextId::OptimizeBreaksObjectsQuestion), MessageKind::YesNo) != kResultYes)
    return;
  if (!Optimize(*options)) return;
  const std::size_t after = MarkingPointCount(root());
  const std::u16string report =
      FormatCatalogueText(TextId::OptimizeReport, platform::Utf8ToUtf16(std::to_string(before)),
                          platform::Utf8ToUtf16(std::to_string(after)));
  director().ShowMessage(report, MessageKind::Information);
}

}  // namespace quillet
