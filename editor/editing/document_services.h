#pragma once
// What the program hands the document controller beyond its environment:
// the engines the objects of the document work with, built where the
// program is assembled.
#include <functional>
#include <memory>

#include "editor/editing/bold_fault_notice.h"
#include "editor/model/bold_generator.h"
#include "editor/model/tt_font_engine.h"

namespace quillet {

struct DocumentServices {
  // Builds the bold generator of the document's objects, which reports its
  // faults to `notice` (the controller's). None: bold objects keep their
  // source strokes.
  std::function<std::shared_ptr<BoldGenerator>(BoldFaultReporter& notice)> makeBoldGenerator;
  // Glyphs, hatching and clean-up of TrueType text; none: such text has no
  // glyphs.
  std::shared_ptr<TrueTypeServices> trueType;
  // The main window's marker at a bold fault; none: the message alone.
  BoldFaultMarker* boldFaultMarker = nullptr;
};

}  // namespace quillet
