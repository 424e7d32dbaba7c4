#pragma once
// The editor's window with everything behind it: the main form, the one
// document controller and the director the controller builds on the form.
// Start-up makes one; tests make their own on a temporary environment.
#include <memory>

#include "editor/shell/message_box.h"
#include "editor/shell/reg_info.h"

namespace quillet {

class LogoController;
class LogoGuiDirector;
class TLogoForm;

class EditorWindow {
 public:
  // Binds the message box to its dialog, builds the form and the controller
  // (std::runtime_error when the machine-model list cannot be loaded).
  // `environment` must outlive the window.
  explicit EditorWindow(RegInfo& environment);
  // The controller goes first (it writes its settings back), then the form.
  ~EditorWindow();
  EditorWindow(const EditorWindow&) = delete;
  EditorWindow& operator=(const EditorWindow&) = delete;

  TLogoForm& form() { return *form_; }
  LogoController& controller() { return *controller_; }
  LogoGuiDirector& director() { return *director_; }

 private:
  MessageBoxHandler previousHandler_;
  std::unique_ptr<TLogoForm> form_;
  std::unique_ptr<LogoController> controller_;
  LogoGuiDirector* director_ = nullptr;
};

}  // namespace quillet
