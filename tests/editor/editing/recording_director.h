/*
 * Feedback from the controller arrives in overrides that store it in public members, which a test
 * reads after its actions. Drawing goes through Viewer() to a RecordingViewer held by the
 * director. Answers travel the other way: a test fills a deque beforehand, and each question takes
 * the front entry through Take, or a fallback when the deque is empty. A few overrides also pass
 * the call on to GuiDirector, so that its own handling still runs. Model pointers are recorded but
 * not owned, so they may be followed only while the document keeps the objects.
 */
#pragma once
// A director for headless tests: it records every piece of feedback the
// controller gives (command states, status texts, message boxes, dialogs,
// drawing) and answers questions and dialogs from scripted queues. An
// unscripted question counts as closed without a button.
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/editing/logo_controller.h"
#include "editor/editing/tools/gui_director.h"
#include "platform/code_page.h"

namespace quillet::test {

struct ShownMessage {
  std::string text;  // UTF-8
  MessageKind kind;
};

class RecordingViewer : public ViewerPort {
 public:
  // Starts a new picture: drawn then holds only what came after the last Clear, in drawing order,
  // while redraws keeps counting. The point marker and the background are left as they are.
  void Clear() override { drawn.clear(), shownBands.clear(), ++redraws; }
  void DrawModel(const Model& model, bool selected) override { drawn.push_back({&model, selected}); }
  void DrawPointMarker(const VecPoint& point) override { pointMarker = point; }
  // The size also goes into the transform, because Transform() hands it out and its mapping has to
  // agree with the recorded size. SetZoom does the same.
  void SetEditSize(int32_t size) override { editSize = size, transform.SetEditSize(size); }
  void SetAreaSize(int32_t size) override { areaSize = size; }
  void SetGrid(int32_t pitch, bool show) override { gridPitch = pitch, gridShown = show; }
  void SetWriteOrder(bool show) override { writeOrder = show; }
  // The settings are recorded even when backgroundLoads is false, so a test can fake a picture
  // that fails to load and still see what was asked for.
  bool SetBackground(const BackgroundSettings& settings) override {
    background = settings;
    return backgroundLoads;
  }
  void ClearBackground() override { background.reset(); }
  void ScrollToOrigin() override { ++scrollsToOrigin; }
  void SetZoom(int value) override { zoom = value, transform.SetZoom(value); }
  const ViewTransform& Transform() const override { return transform; }
  // Keeps the previews shown, as an inverting pen would: a second showing
  // of the same shape removes it.
  void ToggleRubberBand(const RubberBand& band) override {
    // Counts every call, also the ones that remove a band. An empty shownBands with a count of 2
    // means that a preview was shown and taken away again.
    ++bandToggles;
    // Bands are matched by value. To move a preview, the caller has to toggle the old shape with
    // exactly the same values before it shows the new one, or the old one stays in the list.
    auto shown = std::find(shownBands.begin(), shownBands.end(), band);
    if (shown == shownBands.end()) {
      shownBands.push_back(band);
    } else {
      shownBands.erase(shown);
    }
  }

  struct Drawn {
    const Model* model;
    bool selected;
  };
  std::vector<Drawn> drawn;
  // Empty until the first marker is drawn, and later the last one drawn.
  std::optional<VecPoint> pointMarker;
  int redraws = 0;
  int32_t editSize = 0;
  int32_t areaSize = 0;
  int32_t gridPitch = 0;
  bool gridShown = false;
  bool writeOrder = false;
  std::optional<BackgroundSettings> background;
  bool backgroundLoads = true;
  int scrollsToOrigin = 0;
  int zoom = 0;
  ViewTransform transform;
  std::vector<RubberBand> shownBands;
  int bandToggles = 0;
};

// A pop-up menu the tools opened, at a pixel of the drawing area.
struct PoppedUpMenu {
  std::string menu;  // "object", "point" or "empty"
  int x = 0;
  int y = 0;
  friend bool operator==(const PoppedUpMenu&, const PoppedUpMenu&) = default;
};

class RecordingDirector : public GuiDirector {
 public:
  explicit RecordingDirector(LogoController& controller) : GuiDirector(controller) {}

  // --- scripted answers, taken front first ---
  std::deque<int> messageAnswers;
  // An empty optional in the queue is a cancelled dialog. It gives the same answer as an empty
  // queue, but it can stand in front of later answers.
  std::deque<std::optional<std::filesystem::path>> openAnswers;
  std::deque<std::optional<SaveDialogChoice>> saveAnswers;
  std::deque<std::optional<OptimizeOptions>> optimiseAnswers;
  std::deque<std::optional<AreaHatchParameters>> fillAnswers;

  // --- what was shown ---
  std::vector<ShownMessage> messages;
  std::vector<std::pair<FileDialogMode, std::filesystem::path>> fileDialogs;
  std::map<std::string, bool> states;  // command name -> enabled / checked
  std::string statusText;
  std::vector<std::string> modelNames;
  std::string currentModel;
  // Goes up and down with SetBusy, so it is back at 0 once each start has had its end. busyShown
  // only goes up and tells whether the indicator came up at all.
  int busyDepth = 0;
  int busyShown = 0;
  // Modes arrive as uint8_t, so -1 can only mean that no button has been pressed yet.
  int pressedTool = -1;
  int checkedZoom = 0;
  int pasteButtonReleases = 0;
  int viewSettingsShown = 0;
  bool objectListOption = false;
  int32_t snapPitch = 0;
  int32_t snapAngle = 0;
  bool snapOn = false;
  // Null while the panel shows a selection. ShowObjectInfo does not clear panelSelection, so that
  // list is current only while this pointer is null.
  Model* panelObject = nullptr;
  int panelPoint = -1;
  std::vector<Model*> panelSelection;
  RecordingViewer viewer;
  // Runs whenever the busy indicator comes up: lets a test act while an
  // operation is in progress.
  std::function<void()> onBusy;
  // Focus, as the tools ask for it.
  bool editPaneFocused = true;
  PanelFocus panelFocus = PanelFocus::None;
  int editPaneFocusRequests = 0;
  int textFieldFocusRequests = 0;
  // The main window's enabled state (the hatching tool disables it).
  bool mainFormEnabled = true;
  // Counts each time the window was disabled, so a test can tell that it happened even after the
  // window is enabled again.
  int mainFormDisabled = 0;
  std::vector<PoppedUpMenu> popUps;
  // Empty until captions are set for the first time, which keeps "not called" apart from false.
  std::optional<bool> pointCaptionsForEndPoint;
  HoverCursor hoverCursor = HoverCursor::Default;
  std::optional<VecPoint> cursorPosition;

  // A name that was never reported reads as false, the same as a disabled command. Look in states
  // directly where the difference matters. The lookup uses find, because operator[] would insert
  // the name and is not available on a const map.
  bool State(const std::string& name) const {
    auto found = states.find(name);
    return found != states.end() && found->second;
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const ShownMessage& message : messages) texts.push_back(message.text);
    return texts;
  }

  void ShowMachineModels(const std::vector<std::u16string>& names, const std::u16string& current) override {
    // Each call replaces the whole list, so names of an earlier call do not pile up.
    modelNames.clear();
    for (const auto& name : names) modelNames.push_back(platform::Utf16ToUtf8(name));
    currentModel = platform::Utf16ToUtf8(current);
  }
  void ShowGroupInfo(MdlGroup& /*root*/, const std::vector<Model*>& selection) override {
    // Clearing the object marks the selection as what the panel shows now.
    panelObject = nullptr;
    panelSelection = selection;
  }
  void ShowObjectInfo(Model& object, int pointIndex) override {
    panelObject = &object;
    panelPoint = pointIndex;
  }
  void ShowStatusText(std::u16string_view text) override { statusText = platform::Utf16ToUtf8(text); }

  void EnableUndo(bool on) override { states["Undo"] = on; }
  void EnableRedo(bool on) override { states["Redo"] = on; }
  void EnableCut(bool on) override { states["Cut"] = on; }
  void EnableCopy(bool on) override { states["Copy"] = on; }
  void EnablePaste(bool on) override { states["Paste"] = on; }
  void EnableDelete(bool on) override { states["Delete"] = on; }
  void CheckZoomItem(int zoom) override { checkedZoom = zoom; }
  void EnableZoomIn(bool on) override { states["ZoomIn"] = on; }
  void EnableZoomOut(bool on) override { states["ZoomOut"] = on; }
  void CheckViewCenter(bool on) override { states["ViewCenter"] = on; }
  void EnableLayout(bool on) override {
    states["Layout"] = on;
    // Passed on because the base class handles this call as well. The neighbouring Enable
    // overrides only record.
    GuiDirector::EnableLayout(on);
  }
  void EnableCentring(bool on) override { states["Centring"] = on; }
  void EnableRotation(bool on) override { states["Rotation"] = on; }
  void EnableMirror(bool on) override { states["Mirror"] = on; }
  void EnableScaling(bool on) override { states["Scaling"] = on; }
  void EnableSwapStartEnd(bool on) override { states["SwapStartEnd"] = on; }
  void EnableDeletePointTool(bool on) override { states["DeletePoint"] = on; }
  void EnableAddPointTool(bool on) override { states["AddPoint"] = on; }
  void EnableCutLineTool(bool on) override { states["CutLine"] = on; }
  void EnableConnectTool(bool on) override { states["Connect"] = on; }
  void EnableTrimTool(bool on) override { states["Trim"] = on; }
  void EnableGroup(bool on) override { states["Group"] = on; }
  void EnableUngroup(bool on) override { states["Ungroup"] = on; }
  void EnablePanelOrderUp(bool on) override { states["OrderUp"] = on; }
  void EnablePanelOrderDown(bool on) override { states["OrderDown"] = on; }
  void EnableConvertToLines(bool on) override { states["ToLines"] = on; }
  void PressToolButton(uint8_t mode) override { pressedTool = mode; }
  void CheckGrid(bool on) override { states["GridCheck"] = on; }
  void CheckSnap(bool on) override { states["SnapCheck"] = on; }
  void EnableFileNew(bool on) override { states["FileNew"] = on; }
  void EnableFileOpen(bool on) override { states["FileOpen"] = on; }
  void EnableFileSave(bool on) override { states["FileSave"] = on; }
  void EnableFileSaveAs(bool on) override { states["FileSaveAs"] = on; }
  void EnableHandOver(bool on) override { states["HandOver"] = on; }
  void EnableModelSelector(bool on) override { states["ModelSelector"] = on; }

  int ShowMessage(std::u16string_view text, MessageKind kind) override {
    // Recorded before an answer is looked up, so the message is listed even when no answer was
    // scripted. The text is converted into a string of its own, since the view may not outlive the
    // call.
    messages.push_back({platform::Utf16ToUtf8(text), kind});
    // Only the two question kinds use up a scripted answer. A plain notice in between returns
    // kResultOk and leaves the queue for the next question.
    if (kind != MessageKind::YesNo && kind != MessageKind::YesNoCancel) return kResultOk;
    return Take(messageAnswers, ClosedResult(kind));
  }
  std::optional<std::filesystem::path> AskOpenFile(FileDialogMode mode,
                                                   const std::filesystem::path& folder) override {
    // The starting folder is kept with the mode, so tests can check where a dialog would have
    // opened. Save dialogs go into the same list, which keeps the order of both kinds.
    fileDialogs.emplace_back(mode, folder);
    return Take(openAnswers, std::optional<std::filesystem::path>{});
  }
  std::optional<SaveDialogChoice> AskSaveFile(const std::filesystem::path& folder) override {
    fileDialogs.emplace_back(FileDialogMode::Save, folder);
    return Take(saveAnswers, std::optional<SaveDialogChoice>{});
  }
  std::optional<OptimizeOptions> AskOptimiseOptions(const OptimizeOptions& /*options*/) override {
    // The options offered are ignored and not recorded; a scripted answer replaces them
    // completely.
    return Take(optimiseAnswers, std::optional<OptimizeOptions>{});
  }
  bool AskFillParameters(AreaHatchParameters& parameters) override {
    auto answer = Take(fillAnswers, std::optional<AreaHatchParameters>{});
    // Without an answer the caller's parameters stay untouched and the result is false, as for a
    // cancelled dialog.
    if (answer) parameters = *answer;
    return answer.has_value();
  }
  void ReleasePasteFromFileButton() override { ++pasteButtonReleases; }
  void ShowViewSettings() override { ++viewSettingsShown; }

  void SetBusy(bool busy) override {
    busyDepth += busy ? 1 : -1;
    if (busy) ++busyShown;
    // Runs after both counters were updated, so the callback already sees the busy state. It runs
    // inside this call: if it starts another busy operation it is called again, and it needs its
    // own guard against endless recursion.
    if (busy && onBusy) onBusy();
  }
  void SetObjectListOption(bool show) override { objectListOption = show; }
  void ConfigureSnapping(int32_t pitch, int32_t angleStep) override {
    snapPitch = pitch, snapAngle = angleStep;
    // The base class gets the values too, so recording them here does not replace its own
    // handling. SetSnapEnabled follows the same pattern.
    GuiDirector::ConfigureSnapping(pitch, angleStep);
  }
  void SetSnapEnabled(bool on) override {
    snapOn = on;
    GuiDirector::SetSnapEnabled(on);
  }
  void ShowCursorPosition(int32_t x, int32_t y) override { cursorPosition = VecPoint{x, y, 0}; }
  void SetHoverCursor(HoverCursor cursor) override { hoverCursor = cursor; }
  bool IsEditPaneFocused() const override { return editPaneFocused; }
  PanelFocus PropertyPanelFocus() const override { return panelFocus; }
  // Changes the flags as well as the count, so a later IsEditPaneFocused() or PropertyPanelFocus()
  // answers as if the focus had really moved.
  void FocusEditPane() override {
    editPaneFocused = true;
    panelFocus = PanelFocus::None;
    ++editPaneFocusRequests;
  }
  void FocusTextField() override {
    // Only the edit pane's flag changes. A test that needs a certain panelFocus afterwards has to
    // set it itself.
    editPaneFocused = false;
    ++textFieldFocusRequests;
  }
  void EnableMainForm(bool enabled) override {
    mainFormEnabled = enabled;
    if (!enabled) ++mainFormDisabled;
  }
  void SetPointAttributeCaptions(bool endPoint) override { pointCaptionsForEndPoint = endPoint; }
  void PopUpObjectMenu(int x, int y) override { popUps.push_back({"object", x, y}); }
  void PopUpPointMenu(int x, int y) override { popUps.push_back({"point", x, y}); }
  void PopUpEmptyMenu(int x, int y) override { popUps.push_back({"empty", x, y}); }
  ViewerPort& Viewer() override { return viewer; }

 private:
  // T is deduced from both arguments and has to come out the same. That is why callers pass a
  // typed empty optional: a bare std::nullopt would not compile.
  template <typename T>
  static T Take(std::deque<T>& answers, T fallback) {
    if (answers.empty()) return fallback;
    // Moved out before pop_front, which destroys the element; a reference to the front would be
    // left dangling.
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }
};

}  // namespace quillet::test
