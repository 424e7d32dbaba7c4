/*
 * Creates the marker, the form and the controller, each before the part that uses it, and takes
 * them down in reverse.
 */
#include "editor/shell/desktop/editor_window.h"

#include "editor/editing/logo_controller.h"
#include "editor/shell/desktop/bus_bold_fault_marker.h"
#include "editor/shell/desktop/logo_form.h"
#include "editor/shell/desktop/logo_gui_director.h"
#include "editor/shell/editor_services.h"

namespace quillet {

EditorWindow::EditorWindow(RegInfo& environment)
    : boldFaultMarker_(std::make_unique<BusBoldFaultMarker>()), form_(std::make_unique<TLogoForm>()) {
  controller_ = std::make_unique<LogoController>(
      environment,
      [this](LogoController& owner) {
        // Ownership of the director goes to the controller; the plain pointer kept here is valid
        // only while the controller lives.
        auto made = std::make_unique<LogoGuiDirector>(owner, *form_);
        director_ = made.get();
        return made;
      },
      EditorServices(boldFaultMarker_.get()));
}

EditorWindow::~EditorWindow() {
  // The marker, which the services hold as a plain pointer, is destroyed after this body and so
  // outlives the controller.
  controller_.reset();
  form_.reset();
}

}  // namespace quillet
