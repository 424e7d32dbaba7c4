#include "editor/geometry/bold_fault_reporter.h"

#include "editor/shell/localised_text.h"
#include "editor/shell/message_box.h"

namespace quillet {
namespace {

constexpr LocalisedText kDuplicateLine{
    u"線分が重なっています。太線化できません。",
    u"Cannot make bold line because of duplicate line.",
    u"线段重叠，无法生成粗线。",
    u"Fettlinie nicht möglich: Liniensegmente liegen übereinander.",
};

constexpr LocalisedText kTooManyPoints{
    u"構成点数が多すぎます。",
    u"Too many points to make bold font.",
    u"构成点过多，无法生成粗线。",
    u"Zu viele Punkte für eine Fettlinie.",
};

constexpr LocalisedText kZeroLength{
    u"長さ０の線分があります。太線化できません。",
    u"Cannot make bold line because some line length is 0.",
    u"存在长度为0的线段，无法生成粗线。",
    u"Fettlinie nicht möglich: Ein Liniensegment hat die Länge 0.",
};

constexpr LocalisedText kOutOfArea{
    u"部品がエリアに収まりません。",
    u"The Object(s) is out of area.",
    u"对象超出区域范围。",
    u"Das Objekt liegt außerhalb des Bereichs.",
};

constexpr LocalisedText kAcuteAngle{
    u"鋭角があります。太線化できません。",
    u"Cannot make bold line because of acute angle.",
    u"存在锐角，无法生成粗线。",
    u"Fettlinie nicht möglich: Der Winkel ist zu spitz.",
};

}  // namespace

std::u16string_view BoldFaultMessage(BoldMaker::TErrCode code) {
  switch (code) {
    case BoldMaker::TErrCode::DuplicateLine: return Localise(kDuplicateLine);
    case BoldMaker::TErrCode::TooManyPoints: return Localise(kTooManyPoints);
    case BoldMaker::TErrCode::ZeroLength: return Localise(kZeroLength);
    case BoldMaker::TErrCode::OutOfArea: return Localise(kOutOfArea);
    case BoldMaker::TErrCode::AcuteAngle: return Localise(kAcuteAngle);
    case BoldMaker::TErrCode::Ok: break;
  }
  return {};
}

void ReportBoldFault(BoldFaultReporter* reporter, const BoldMaker::Fault& fault) {
  if (fault.code == BoldMaker::TErrCode::Ok) return;
  const bool marked = reporter != nullptr && fault.position.has_value();
  if (marked) reporter->ShowMarker(fault.position->x, fault.position->y, 0);
  ShowMessageBox(BoldFaultMessage(fault.code), MessageKind::Error);
  if (marked) reporter->HideMarker();
}

}  // namespace quillet
