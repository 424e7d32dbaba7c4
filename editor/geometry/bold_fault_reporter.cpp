/*
 * Translates a bold fault into a localised message and shows it, with a marker around the message
 * when there is a place to point at. ReportBoldFault gets its text from BoldFaultMessage.
 */
#include "editor/geometry/bold_fault_reporter.h"

#include "editor/shell/message_box.h"
#include "editor/shell/resource_data.h"

namespace quillet {

std::u16string_view BoldFaultMessage(BoldMaker::TErrCode code) {
  switch (code) {
    case BoldMaker::TErrCode::DuplicateLine: return Text(TextId::BoldDuplicateLine);
    case BoldMaker::TErrCode::TooManyPoints: return Text(TextId::BoldTooManyPoints);
    case BoldMaker::TErrCode::ZeroLength: return Text(TextId::BoldZeroLengthLine);
    case BoldMaker::TErrCode::OutOfArea: return Text(TextId::BoldOutOfArea);
    case BoldMaker::TErrCode::AcuteAngle: return Text(TextId::BoldAcuteAngle);
    case BoldMaker::TErrCode::Ok: break;
  }
  return {};
}

void ReportBoldFault(BoldFaultReporter* reporter, const BoldMaker::Fault& fault) {
  if (fault.code == BoldMaker::TErrCode::Ok) return;
  // Decided once, so that showing and hiding the marker stay paired. The marker goes up before the
  // box opens, and is hidden only after the box call returns.
  const bool marked = reporter != nullptr && fault.position.has_value();
  if (marked) reporter->ShowMarker(fault.position->x, fault.position->y, 0);
  ShowMessageBox(BoldFaultMessage(fault.code), MessageKind::Error);
  if (marked) reporter->HideMarker();
}

}  // namespace quillet
