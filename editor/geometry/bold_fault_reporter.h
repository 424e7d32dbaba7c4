#pragma once
// How a bold fault reaches the user: a position marker in the drawing at
// the fault, the fault's message, and the marker gone once the message has
// been closed. The marker belongs to the main window, which another layer
// reaches; this interface is what the generator needs of it.
#include <cstdint>
#include <string_view>

#include "editor/geometry/bold_maker.h"

namespace quillet {

class BoldFaultReporter {
 public:
  virtual ~BoldFaultReporter() = default;
  // Shows the marker at (x, y). `tag`, the third value of the marker
  // message, is stored by the window and not used; the generator sends 0.
  virtual void ShowMarker(int32_t x, int32_t y, int32_t tag) = 0;
  virtual void HideMarker() = 0;
};

// The message of a fault code in the current display language; empty for Ok.
std::u16string_view BoldFaultMessage(BoldMaker::TErrCode code);

// Shows the marker when the fault has a position, then the message as an
// error box (ShowMessageBox), then hides the marker again. TooManyPoints and
// OutOfArea have no position and show their message alone. `reporter` may
// be null: the message is shown without a marker.
void ReportBoldFault(BoldFaultReporter* reporter, const BoldMaker::Fault& fault);

}  // namespace quillet
