#pragma once
// The editor's one document controller: the generic machinery of Controller
// plus the logo file flows, the machine models, the settings and the three
// marker-font sets. Created at start-up with the director the program (or a
// test) supplies, destroyed at exit, when it writes its settings back.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "editor/editing/area_hatch_parameters.h"
#include "editor/editing/controller.h"
#include "editor/editing/document_services.h"
#include "editor/editing/message_kind.h"
#include "editor/files/file_info.h"
#include "editor/geometry/optimiser/optimiser.h"
#include "editor/settings/reg_info.h"

namespace quillet {

struct ModelDefaults;

class LogoController : public Controller {
 public:
  using DirectorMaker = std::function<std::unique_ptr<GuiFeedback>(LogoController&)>;

  // Builds the director and the document's bold generator from `services`,
  // loads the machine models (an empty list throws std::runtime_error with
  // kInvalidModelListMessage), starts an empty document and applies every
  // setting of `environment`, which must outlive the controller, as must the
  // marker of `services`.
  LogoController(RegInfo& environment, const DirectorMaker& makeDirector,
                 const DocumentServices& services = {});
  // Writes the hatch parameters and the optimisation options back to the
  // settings and saves them, unless the close of the window did; a failure
  // is logged.
  ~LogoController() override;

  // At the close of the main window, while it can still show a box: writes
  // the settings back as the end does and saves them. A failure is logged
  // with the file and the reason and shown in a message box.
  void SaveSettingsAtClose();
  // Saves the settings the user has just confirmed; a failure is logged and
  // shown as at the close.
  void SaveConfirmedSettings();

  void ApplySettings() override;
  void ReadSettings() override;
  void LoadBackground() override;
  void ShowDocumentName() override;

  // --- document operations ---
  void NewDocument();
  void OpenDocument(const std::filesystem::path& path);
  // Writes a copy of the document (its kind by the extension) and nothing
  // else: the document keeps its file, name and history.
  FileResult WriteDocument(const std::filesystem::path& path, const std::u16string& logoName);
  // Writes the document; true when the file was written.
  bool SaveDocument(const std::filesystem::path& path, const std::u16string& logoName);
  // Switches between normal and linked mode for the named model.
  void EnterMode(bool linked, const std::u16string& modelName);
  void LoadLinkedFile(const std::filesystem::path& path);
  // False when the user abandoned the change at the save question.
  bool ChangeModel(const std::u16string& modelName);
  void SetGrid(bool show, bool snap);

  // --- edits of the selection (each ends with a refresh) ---
  void Group();
  void Ungroup();
  void ConvertToLines();
  void MoveSelection(int32_t dx, int32_t dy);
  void CenterSelection();
  void CenterSelectionHorizontally();
  void CenterSelectionVertically();
  // `angle` in thousandths of a degree, positive counter-clockwise.
  void RotateSelection(int32_t angle);
  void ScaleSelection(double xFactor, double yFactor);
  void MoveInOrder(OrderStep step);
  void MoveChildInOrder(const std::vector<Model*>& children, OrderStep step);
  void SetRectParameters(const ParamRect& param);
  void SetCircleParameters(const ParamCircle& param);
  void SetArcParameters(const ParamArc& param);
  void SetBoldParameters(const ParamBold& param);
  void SetHatchParameters(const ParamHatch& param);
  void RenameObject(const std::u16string& name);

  // --- point and line edits of the selected line ---
  void SetPointAttribute(uint8_t attribute);
  void MovePoint(int index, int32_t x, int32_t y, uint8_t attribute);
  void DeletePoint();
  void DeletePointOf(Model& line, int index);
  void SwapStartEnd();
  // `tolerance`: how far from the line a click still hits it, in µm.
  void AddPoint(const VecPoint& position, int32_t tolerance);
  void CutLine(const VecPoint& position);
  void ConnectLines(Model& other);
  void TrimLine(const VecPoint& position);
  // Joins the line of the selected line's group whose end is nearest to
  // `click` to the selected line.
  void ConnectLinesAt(const VecPoint& click);
  // A handle drag of the tools: handle 0..7, 8 the body, 9..11 an arc's
  // points; `angle` for the rotation handle.
  void DragPoint(Model& object, const HandleDrag& drag);

  // --- adding from outside ---
  void PasteFromLogoFile(const std::filesystem::path& path);
  // Optimises the whole document; true when it was done.
  bool Optimize(const OptimizeOptions& options);

  // --- the flows behind the window's file commands ---
  void FileNewFlow();
  void FileOpenFlow();
  void FileSaveFlow();
  // True when the document was written.
  bool FileSaveAsFlow();
  void PasteFromLogoFileFlow();
  void OptimiseFlow();
  // Asks the save question when the document is modified: true when the
  // caller may go on (saved, or the user chose not to save).
  bool SaveQuestion();
  // After a point or line edit: back to the arrow tool when the option is
  // on and Shift was not held.
  void ReturnToArrow();

  // --- state ---
  RegInfo& environment() { return environment_; }
  bool linked() const { return linked_; }
  bool fromDevice() const { return fromDevice_; }
  // A document downloaded from the device counts as modified and saves as new.
  void MarkFromDevice();
  FileKind fileKind() const { return fileKind_; }
  const std::filesystem::path& filePath() const { return filePath_; }
  const std::u16string& logoName() const { return logoName_; }
  const std::u16string& transferFileName() const { return transferFileName_; }
  const std::u16string& transferComment() const { return transferComment_; }
  const OptimizeOptions& optimiseOptions() const { return optimiseOptions_; }
  const AreaHatchParameters& hatchParameters() const { return hatchParameters_; }
  void SetHatchParametersOfTool(const AreaHatchParameters& parameters);
  bool returnToArrow() const { return returnToArrow_; }
  bool shiftHeld() const { return shiftHeld_; }
  void SetShiftHeld(bool held) { shiftHeld_ = held; }
  int32_t clickStage() const { return clickStage_; }
  void SetClickStage(int32_t stage) { clickStage_ = stage; }

 private:
  void LoadFontSets();
  // Binds every text below `group` to the font sets; false when a text
  // leaves the editing area.
  bool BindFontSets(Model& group);
  void ApplyFrameDisplay();
  void ShowCurrentModels();
  // Models whose data file lacked values: logged, and said on the status bar.
  void ReportModelDefaults(const std::vector<ModelDefaults>& defaulted);
  void StoreLastModel();
  void StoreFolderOf(const std::filesystem::path& file);
  void ReadOptimiseOptions();
  void WriteHatchSettings();
  void WriteToolSettings();
  // Saves the settings; a failure goes to the log with the file and the
  // reason. True when the file was written.
  bool SaveSettingsLogged();
  void CenterSelectionAlong(CenterAxes axes);
  // Executes an edit made by the factory and, when it was recorded, selects
  // the objects the factory names as its result.
  bool ExecuteAndSelectResult(CommandOutcome outcome);

  // Open flow steps.
  bool ConfirmLogoModel(const TFileInfo& info);
  bool ConfirmVecScale(const TFileInfo& info, double& scale);
  void TakeOpenedDocument(std::unique_ptr<MdlGroup> group, const TFileInfo& info);
  void ShowError(TextId text);
  // One message for each face the texts of a tree just read name but do not
  // find installed.
  void ReportSubstitutedFaces(const Model& tree);
  void ShowNotice(TextId text, MessageKind kind);

  RegInfo& environment_;
  std::unique_ptr<BoldFaultNotice> boldFaultNotice_;
  OptimizeOptions optimiseOptions_;
  AreaHatchParameters hatchParameters_;
  bool shiftHeld_ = false;
  int32_t clickStage_ = 0;
  bool returnToArrow_ = true;
  bool linked_ = false;
  bool settingsSavedAtClose_ = false;
  FileKind fileKind_ = FileKind::Vec;
  bool fromDevice_ = false;
  std::u16string logoName_;
  std::filesystem::path filePath_;
  std::u16string transferFileName_;
  std::u16string transferComment_;
};

// The file's name with ".VEC" as its extension, as transfers name it.
std::u16string TransferFileName(const std::filesystem::path& path);

}  // namespace quillet
