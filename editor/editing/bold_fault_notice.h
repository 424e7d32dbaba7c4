#pragma once
// How a fault of the bold generator reaches the user: a position marker in
// the drawing at the fault, the fault's message as an error box, and the
// marker gone once the box has been closed. The marker belongs to the main
// window, which the program reaches its own way; the message goes through
// the director.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "editor/editing/message_kind.h"
#include "editor/geometry/bold/bold_fault.h"
#include "editor/texts/text_id.h"

namespace quillet {

class BoldFaultMarker {
 public:
  virtual ~BoldFaultMarker() = default;
  // Shows the marker at (x, y). `tag`, the third value of the marker
  // message, is stored by the window and not used; the editor sends 0.
  virtual void ShowMarker(int32_t x, int32_t y, int32_t tag) = 0;
  virtual void HideMarker() = 0;
};

// The catalogue slot of a fault's message; none for Ok.
std::optional<TextId> BoldFaultMessage(BoldFaultCode code);

// Shows a message box (the director's ShowMessage) and returns its result.
using ShowMessageFunction = std::function<int(std::u16string_view text, MessageKind kind)>;

class BoldFaultNotice final : public BoldFaultReporter {
 public:
  // `marker` may be null: the message is shown without a marker. It must
  // outlive the notice.
  BoldFaultNotice(ShowMessageFunction showMessage, BoldFaultMarker* marker)
      : showMessage_(std::move(showMessage)), marker_(marker) {}

  // Shows the marker when the fault has a position, then the message, then
  // hides the marker again. TooManyPoints and OutOfArea have no position and
  // show their message alone.
  void Report(const BoldFault& fault) override;

 private:
  ShowMessageFunction showMessage_;
  BoldFaultMarker* marker_;
};

}  // namespace quillet
