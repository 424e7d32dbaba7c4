#pragma once
// The editor's document engines, assembled here for both ways the program
// runs (the window and the batch export): the real bold generator, whose
// faults the document controller shows.
#include "editor/editing/document_services.h"

namespace quillet {

// `marker` shows a bold fault's position in the main window; null where
// there is no window.
DocumentServices EditorServices(BoldFaultMarker* marker);

}  // namespace quillet
