#pragma once
// The editor's window with everything behind it: the main form, the one
// document controller and the director the controller builds on the form.
// Start-up makes one; tests make their own on a temporary environment.
#include <memory>

#include "editor/settings/reg_info.h"

namespace quillet {

class BusBoldFaultMarker;
class LogoController;
class LogoGuiDirector;
class TLogoForm;

class EditorWindow {
 public:
  // Builds the form and the controller with the editor's document engines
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
  std::unique_ptr<BusBoldFaultMarker> boldFaultMarker_;
  std::unique_ptr<TLogoForm> form_;
  std::unique_ptr<LogoController> controller_;
  LogoGuiDirector* director_ = nullptr;
};

}  // namespace quillet
