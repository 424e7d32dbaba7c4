/*
 * Turns a fault of the bold generator into its message and shows that in an error box, with the
 * marker up for the length of the box call.
 */
#include "editor/editing/bold_fault_notice.h"

#include "editor/texts/resource_data.h"

namespace quillet {

std::optional<TextId> BoldFaultMessage(BoldFaultCode code) {
  switch (code) {
    case BoldFaultCode::DuplicateLine: return TextId::BoldDuplicateLine;
    case BoldFaultCode::TooManyPoints: return TextId::BoldTooManyPoints;
    case BoldFaultCode::ZeroLength: return TextId::BoldZeroLengthLine;
    case BoldFaultCode::OutOfArea: return TextId::BoldOutOfArea;
    case BoldFaultCode::AcuteAngle: return TextId::BoldAcuteAngle;
    case BoldFaultCode::Ok: break;
  }
  return std::nullopt;
}

void BoldFaultNotice::Report(const BoldFault& fault) {
  const std::optional<TextId> message = BoldFaultMessage(fault.code);
  // Ok has no message, so neither marker nor box appears.
  if (!message) return;
  // Decided once for both marker calls, so the marker is hidden exactly when it was shown.
  const bool marked = marker_ != nullptr && fault.position.has_value();
  if (marked) marker_->ShowMarker(fault.position->x, fault.position->y, 0);
  showMessage_(Text(*message), MessageKind::Error);
  if (marked) marker_->HideMarker();
}

}  // namespace quillet
