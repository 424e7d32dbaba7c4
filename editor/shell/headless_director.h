#pragma once
// The director of a run without a window (the batch export): nothing is
// drawn, command states are ignored, messages go to a text sink, and every
// question is answered by a rule fixed for the run.
#include <functional>
#include <stdexcept>
#include <string>

#include "editor/editing/tools/gui_director.h"

namespace quillet {

// Thrown out of a flow when a question comes up that the run may not answer.
class UnansweredQuestion : public std::runtime_error {
 public:
  explicit UnansweredQuestion(const std::string& text) : std::runtime_error(text) {}
};

class HeadlessDirector : public GuiDirector {
 public:
  using MessageSink = std::function<void(const std::string& utf8Text, MessageKind kind)>;

  // `answerYes`: every question is answered Yes; otherwise a question stops
  // the flow with UnansweredQuestion carrying its text.
  HeadlessDirector(LogoController& controller, bool answerYes, MessageSink sink);

  // An error or warning was shown since the last call.
  bool TakeFailure();
  const std::string& lastFailure() const { return lastFailure_; }

  int ShowMessage(std::u16string_view text, MessageKind kind) override;
  std::optional<std::filesystem::path> AskOpenFile(FileDialogMode, const std::filesystem::path&) override {
    return std::nullopt;
  }
  std::optional<SaveDialogChoice> AskSaveFile(const std::filesystem::path&) override { return std::nullopt; }
  std::optional<OptimizeOptions> AskOptimiseOptions(const OptimizeOptions&) override { return std::nullopt; }
  bool AskFillParameters(AreaHatchParameters&) override { return false; }
  ViewerPort& Viewer() override { return viewer_; }

  void ShowMachineModels(const std::vector<std::u16string>&, const std::u16string&) override {}
  void ShowGroupInfo(MdlGroup&, const std::vector<Model*>&) override {}
  void ShowObjectInfo(Model&, int) override {}
  void ShowStatusText(std::u16string_view) override {}
  void EnableUndo(bool) override {}
  void EnableRedo(bool) override {}
  void EnableCut(bool) override {}
  void EnableCopy(bool) override {}
  void EnablePaste(bool) override {}
  void EnableDelete(bool) override {}
  void CheckZoomItem(int) override {}
  void EnableZoomIn(bool) override {}
  void EnableZoomOut(bool) override {}
  void CheckViewCenter(bool) override {}
  void EnableCentring(bool) override {}
  void EnableRotation(bool) override {}
  void EnableMirror(bool) override {}
  void EnableScaling(bool) override {}
  void EnableSwapStartEnd(bool) override {}
  void EnableDeletePointTool(bool) override {}
  void EnableAddPointTool(bool) override {}
  void EnableCutLineTool(bool) override {}
  void EnableConnectTool(bool) override {}
  void EnableTrimTool(bool) override {}
  void EnableGroup(bool) override {}
  void EnableUngroup(bool) override {}
  void EnablePanelOrderUp(bool) override {}
  void EnablePanelOrderDown(bool) override {}
  void EnableConvertToLines(bool) override {}
  void PressToolButton(uint8_t) override {}
  void CheckGrid(bool) override {}
  void CheckSnap(bool) override {}
  void EnableFileNew(bool) override {}
  void EnableFileOpen(bool) override {}
  void EnableFileSave(bool) override {}
  void EnableFileSaveAs(bool) override {}
  void EnableHandOver(bool) override {}
  void EnableModelSelector(bool) override {}
  void SetBusy(bool) override {}

 private:
  // A drawing area that draws nothing and loads no picture.
  class NoViewer : public ViewerPort {
   public:
    void Clear() override {}
    void DrawModel(const Model&, bool) override {}
    void DrawPointMarker(const VecPoint&) override {}
    void SetEditSize(int32_t) override {}
    void SetAreaSize(int32_t) override {}
    void SetGrid(int32_t, bool) override {}
    void SetWriteOrder(bool) override {}
    bool SetBackground(const BackgroundSettings&) override { return true; }
    void ClearBackground() override {}
    void ScrollToOrigin() override {}
    void SetZoom(int) override {}
    const ViewTransform& Transform() const override { return transform_; }
    void ToggleRubberBand(const RubberBand&) override {}

   private:
    ViewTransform transform_;
  };

  bool answerYes_;
  MessageSink sink_;
  bool failed_ = false;
  std::string lastFailure_;
  NoViewer viewer_;
};

}  // namespace quillet
