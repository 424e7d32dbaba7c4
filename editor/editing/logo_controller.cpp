/*
 * Starts and ends the logo editor's document controller, carries settings between their stored
 * record and the running editor, switches machine models and resets the document. The record from
 * environment_.Settings() is the shared centre: ApplySettings copies it out to the viewer, the
 * director, the model settings and the tools' options, and WriteToolSettings copies the hatch and
 * optimisation options back before a save. Changing the record does not write it to disk; that
 * takes a SaveSettings call. What the user sees goes through director(), so the director has to be
 * attached before the other steps run.
 */
#include "editor/editing/logo_controller.h"

#include <stdexcept>

#include "editor/settings/machine_models.h"
#include "editor/texts/resource_data.h"
#include "platform/code_page.h"
#include "platform/log_sink.h"
#include "platform/path_util.h"

namespace quillet {
namespace {

constexpr int kStartZoom = 100;

std::filesystem::path PathOf(const std::u16string& text) {
  return std::filesystem::path(platform::Utf16ToUtf8(text));
}

}  // namespace

// Drops the folder as well as the old extension: logos/star.txt gives star.VEC.
std::u16string TransferFileName(const std::filesystem::path& path) {
  return platform::Utf8ToUtf16(platform::ReplaceExtension(path.filename(), ".VEC").string());
}

// The order matters: the director comes first because the later steps call it, the machine models
// are loaded before the settings select one of them, and the document exists before ApplySettings
// binds fonts to its root. If the model list is invalid, the throw leaves the constructor, so this
// class's destructor does not run and no settings are written back.
LogoController::LogoController(RegInfo& environment, const DirectorMaker& makeDirector,
                               const DocumentServices& services)
    : environment_(environment) {
  // The maker receives a controller still under construction, with no director or document yet. It
  // may keep the reference, but must not call methods that need either.
  AttachDirector(makeDirector(*this));
  // The callback looks up director() when a message is due, so it does not hold a pointer to a
  // particular director.
  boldFaultNotice_ = std::make_unique<BoldFaultNotice>(
      [this](std::u16string_view text, MessageKind kind) { return director().ShowMessage(text, kind); },
      services.boldFaultMarker);
  if (services.makeBoldGenerator)
    modelSettings().boldGenerator = services.makeBoldGenerator(*boldFaultNotice_);
  modelSettings().trueType = services.trueType;
  modelSettings().markerLanguage = static_cast<uint8_t>(environment_.MarkerLanguage());
  std::vector<ModelDefaults> defaulted;
  if (!LoadMachineModels(modelSettings().machine, environment_.SetupDataFolder(), &defaulted)) {
    throw std::runtime_error(kInvalidModelListMessage);
  }
  NewDocument();
  ApplySettings();
  director().ApplyLanguage();
  ShowCurrentModels();
  director().EnablePaste(false);
  director().SetZoom(kStartZoom);
  director().SetToolMode(0);
  // Comes last because SetToolMode shows the mode's status text, which would replace this report.
  ReportModelDefaults(defaulted);
}

LogoController::~LogoController() {
  if (!settingsSavedAtClose_) {
    WriteToolSettings();
    SaveSettingsLogged();
  }
  // The generator goes before the notice it reports to.
  modelSettings().boldGenerator.reset();
  // The notice shows its messages through director(), so the director is detached after the
  // generator that reports to the notice is gone.
  DetachDirector();
}

void LogoController::SaveSettingsAtClose() {
  WriteToolSettings();
  // Set before the save and whatever its result, so a failed save is reported once here and not
  // tried again by the destructor.
  settingsSavedAtClose_ = true;
  SaveConfirmedSettings();
}

void LogoController::SaveConfirmedSettings() {
  if (SaveSettingsLogged()) return;
  const std::u16string file = platform::Utf8ToUtf16(environment_.SettingsFilePath().string());
  director().ShowMessage(FormatCatalogueText(TextId::SettingsSaveFailed, file), MessageKind::Error);
}

bool LogoController::SaveSettingsLogged() {
  const platform::IniUpdate saved = environment_.SaveSettings();
  if (!saved) {
    platform::LogFormat("settings not saved: {}: {}", environment_.SettingsFilePath().string(),
                        saved.failure);
  }
  return static_cast<bool>(saved);
}

// Changes the record in memory; the callers do the saving.
void LogoController::WriteHatchSettings() {
  IniFile& ini = environment_.Settings();
  ini.fillInterval = hatchParameters_.interval;
  ini.fillAngle = hatchParameters_.direction;
  ini.fillOptim = hatchParameters_.option;
  ini.fillMargin = hatchParameters_.margin;
}

void LogoController::WriteToolSettings() {
  WriteHatchSettings();
  IniFile& ini = environment_.Settings();
  ini.deletePoints = optimiseOptions_.deletePoints;
  ini.reOrdering = optimiseOptions_.reorder;
  ini.sparsing = optimiseOptions_.sparse;
  ini.splinizing = optimiseOptions_.splinize;
  ini.level1 = optimiseOptions_.sparseLevel;
  ini.level2 = optimiseOptions_.splineLevel;
}

void LogoController::SetHatchParametersOfTool(const AreaHatchParameters& parameters) {
  hatchParameters_ = parameters;
  WriteHatchSettings();
  environment_.SaveSettings();
}

// NewDocument clears both of these marks, so a downloaded document must be marked after the reset,
// not before.
void LogoController::MarkFromDevice() {
  fromDevice_ = true;
  history().SetChangedOutsideHistory(true);
}

// --- settings ---

void LogoController::ApplySettings() {
  ReadSettings();
  LoadBackground();
  const IniFile& ini = environment_.Settings();
  // Filled by position: interval, direction, option, margin. The order must match the fields of
  // AreaHatchParameters and the pairs in WriteHatchSettings.
  hatchParameters_ = {ini.fillInterval, ini.fillAngle, ini.fillOptim, ini.fillMargin};
  ReadOptimiseOptions();
}

void LogoController::ReadOptimiseOptions() {
  const IniFile& ini = environment_.Settings();
  optimiseOptions_.deletePoints = ini.deletePoints;
  optimiseOptions_.reorder = ini.reOrdering;
  optimiseOptions_.sparse = ini.sparsing;
  optimiseOptions_.splinize = ini.splinizing;
  optimiseOptions_.sparseLevel = ini.level1;
  optimiseOptions_.splineLevel = ini.level2;
}

void LogoController::ReadSettings() {
  const IniFile& ini = environment_.Settings();
  ViewerPort& viewer = director().Viewer();
  modelSettings().editSize = ini.editSize;
  viewer.SetEditSize(ini.editSize);
  modelSettings().machine.SelectModel(ini.lastModel);
  LoadFontSets();
  // Has to follow the load directly, since LoadFontSets discards the sets to which the document's
  // texts were bound.
  BindFontSets(root());
  returnToArrow_ = ini.backToSelect;
  director().SetObjectListOption(ini.showObjList);
  modelSettings().machine.trueTypeFace = ini.ttfDefault;
  viewer.SetGrid(ini.gridWidth, ini.gridEnable);
  SetGrid(ini.gridEnable, ini.snapEnable);
  director().ConfigureSnapping(ini.gridWidth, ini.snapAngle);
  viewer.SetWriteOrder(ini.showWriteOrder);
  ApplyFrameDisplay();
}

// Rebuilds the sets from up to three files each, for levels 1 to 3. An empty name skips its level,
// so a set can end up with fewer files or none. The factory gets the pointers after the loop, when
// the sets are filled.
void LogoController::LoadFontSets() {
  const IniFile& ini = environment_.Settings();
  const std::filesystem::path folder = environment_.FontFolder();
  DeleteFontSets();
  for (std::size_t kind = 0; kind < kFontSetCount; ++kind) {
    KxFont& set = fontSet(kind);
    for (int level = 1; level <= 3; ++level) {
      const std::u16string& name = ini.FontFile(static_cast<FontSet>(kind), level);
      if (!name.empty()) set.loadFile(folder / PathOf(name));
    }
    set.setKind(static_cast<uint8_t>(kind));
  }
  factory().SetFontSets(FontSetPointers());
}

bool LogoController::BindFontSets(Model& group) {
  bool inside = true;
  // A failure does not end the loop, so the remaining sets are still bound and false means that at
  // least one did not return Ok. The indexes are written out instead of running to kFontSetCount,
  // so an added set needs an entry here too.
  for (std::size_t kind : {0u, 2u, 1u}) {
    if (group.setMarkerFont(&fontSet(kind)) != ModelResult::Ok) inside = false;
  }
  return inside;
}

// The handle mode is applied to the root itself, so it must be set again whenever the root is
// replaced, as NewDocument does.
void LogoController::ApplyFrameDisplay() { root().setHandleMode(environment_.Settings().lineWithFrame); }

void LogoController::LoadBackground() {
  const IniFile& ini = environment_.Settings();
  ViewerPort& viewer = director().Viewer();
  if (ini.backGroundBmp.empty()) {
    viewer.ClearBackground();
    return;
  }
  BackgroundSettings background{PathOf(ini.backGroundBmp), ini.backGroundDpi, ini.contrast, ini.brightness,
                                ini.bgPos};
  // On failure the user first gets the warning, then the settings dialog in which another picture
  // can be chosen.
  if (viewer.SetBackground(background)) return;
  director().ShowMessage(Text(TextId::BackgroundImageOpenFailed), MessageKind::Warning);
  director().ShowViewSettings();
}

// Brings the menu checks, the viewer, the snapping and the record to the same state. The two flags
// reach the disk with the next save.
void LogoController::SetGrid(bool show, bool snap) {
  IniFile& ini = environment_.Settings();
  director().CheckGrid(show);
  director().CheckSnap(snap);
  director().Viewer().SetGrid(ini.gridWidth, show);
  director().SetSnapEnabled(snap);
  ini.gridEnable = show;
  ini.snapEnable = snap;
  Refresh();
}

// --- machine models ---

void LogoController::ShowCurrentModels() {
  const MachineInfo& machine = modelSettings().machine;
  std::vector<std::u16string> names;
  names.reserve(machine.models.size());
  for (const MachineModel& model : machine.models) names.push_back(model.name);
  director().ShowMachineModels(names, machine.CurrentModelName());
}

void LogoController::ReportModelDefaults(const std::vector<ModelDefaults>& defaulted) {
  std::u16string status;
  for (const ModelDefaults& model : defaulted) {
    platform::LogFormat("model data {} lacks values, defaults taken: {}", model.file.string(), model.values);
    // Several models share one status text, separated by two spaces, because a second
    // ShowStatusText would replace the first. With no defaulted model the status bar is left
    // alone.
    if (!status.empty()) status += u"  ";
    status += FormatCatalogueText(TextId::ModelDataDefaultsTaken, platform::Utf8ToUtf16(model.file.string()),
                                  platform::Utf8ToUtf16(model.values));
  }
  if (!status.empty()) director().ShowStatusText(status);
}

// Stores the name the machine reports, not the one requested, so the record names the model really
// in use.
void LogoController::StoreLastModel() {
  environment_.Settings().lastModel = modelSettings().machine.CurrentModelName();
  environment_.SaveSettings();
}

void LogoController::EnterMode(bool linked, const std::u16string& modelName) {
  GuiFeedback& gui = director();
  // Selected first, because the area size, the model selector and the stored last model below are
  // read from the current model. The document itself is not replaced.
  modelSettings().machine.SelectModel(modelName);
  linked_ = linked;
  gui.Viewer().SetAreaSize(modelSettings().machine.areaSize);
  ShowCurrentModels();
  gui.EnableFileNew(!linked);
  gui.EnableFileOpen(true);
  gui.EnableFileSave(!linked);
  gui.EnableHandOver(linked);
  gui.EnableFileSaveAs(true);
  gui.EnableModelSelector(!linked);
  gui.CheckZoomItem(kStartZoom);
  gui.Viewer().ScrollToOrigin();
  gui.SetZoom(kStartZoom);
  StoreLastModel();
}

bool LogoController::ChangeModel(const std::u16string& modelName) {
  MachineInfo& machine = modelSettings().machine;
  if (modelName == machine.CurrentModelName()) return true;
  if (IsModified()) {
    const std::u16string question = FormatCatalogueText(TextId::ChangeModelSaveQuestion, modelName);
    const int answer = director().ShowMessage(question, MessageKind::YesNoCancel);
    // Cancel abandons the change, and so does Yes when the Save As flow ends without a written
    // file. No goes on, and the unsaved changes are lost with NewDocument.
    if (answer == kResultCancel || (answer == kResultYes && !FileSaveAsFlow())) {
      // Puts the selector back on the current model. This raises no change event, so ChangeModel
      // is not entered again.
      ShowCurrentModels();
      Refresh();
      return false;
    }
  }
  // A name that cannot be selected keeps the current model and document. The result is still true,
  // as it tells whether the user abandoned the change, not whether the model changed.
  if (machine.SelectModel(modelName)) {
    ShowCurrentModels();
    director().CheckZoomItem(kStartZoom);
    director().EnableZoomIn(true);
    director().EnableZoomOut(true);
    StoreLastModel();
    NewDocument();
    director().Viewer().SetAreaSize(machine.areaSize);
    director().Viewer().ScrollToOrigin();
    director().SetZoom(kStartZoom);
  } else {
    ShowCurrentModels();
  }
  Refresh();
  return true;
}

// --- new document ---

void LogoController::NewDocument() {
  // Replaces the document without asking about unsaved work, so callers such as ChangeModel must
  // ask first. Linked mode stays as it was.
  ReplaceRoot(std::make_unique<MdlGroup>(&modelSettings()));
  history().ClearHistory();
  fromDevice_ = false;
  history().SetChangedOutsideHistory(false);
  ClearSelection();
  filePath_.clear();
  logoName_.clear();
  transferFileName_.clear();
  transferComment_.clear();
  director().EnablePaste(false);
  director().SetToolMode(0);
  // The new root does not have the frame setting yet, so it is applied before the redraw.
  ApplyFrameDisplay();
  Refresh();
}

// Updates the record without saving it; the folder is written to disk with the next save.
void LogoController::StoreFolderOf(const std::filesystem::path& file) {
  environment_.Settings().lastLogoFolder = platform::Utf8ToUtf16(platform::DriveAndFolder(file).string());
}

void LogoController::ShowError(TextId text) { ShowNotice(text, MessageKind::Error); }

void LogoController::ShowNotice(TextId text, MessageKind kind) { director().ShowMessage(Text(text), kind); }

}  // namespace quillet
