#include "editor/shell/desktop/editor_window.h"

#include "editor/editing/logo_controller.h"
#include "editor/shell/desktop/logo_form.h"
#include "editor/shell/desktop/logo_gui_director.h"
#include "editor/shell/desktop/msg_dlg.h"

namespace quillet {

EditorWindow::EditorWindow(RegInfo& environment)
    : previousHandler_(BindMessageBoxToDialog()), form_(std::make_unique<TLogoForm>()) {
  try {
    controller_ = std::make_unique<LogoController>(environment, [this](LogoController& owner) {
      auto made = std::make_unique<LogoGuiDirector>(owner, *form_);
      director_ = made.get();
      return made;
    });
  } catch (...) {
    SetMessageBoxHandler(std::move(previousHandler_));
    throw;
  }
}

EditorWindow::~EditorWindow() {
  controller_.reset();
  form_.reset();
  SetMessageBoxHandler(std::move(previousHandler_));
}

}  // namespace quillet
