#include "editor/commands/failure_messages.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "editor/shell/message_box.h"

namespace quillet {
namespace {

struct FailureRow {
  uint8_t code;
  LocalisedText message;
};

// Messages shared by several codes.
constexpr LocalisedText kFailToCreate{
    u"部品の作成に失敗しました。",
    u"Fail to create Object(s).",
    u"创建对象失败。",
    u"Das Objekt konnte nicht erstellt werden."};
constexpr LocalisedText kSelectionOutOfArea{
    u"選択部品が範囲外になりました。",
    u"Selected Object(s) is out of area.",
    u"所选对象超出区域。",
    u"Die Auswahl liegt außerhalb des Bereichs."};
constexpr LocalisedText kCannotMoveSelection{
    u"選択部品を移動/変形できませんでした。",
    u"Cannot move/modify selected Object(s).",
    u"无法移动/变形所选对象。",
    u"Die Auswahl kann nicht verschoben/verformt werden."};

constexpr LocalisedText kOtherError{u"その他のエラー", u"Other error", u"其他错误", u"Sonstiger Fehler"};

constexpr FailureRow kFailureRows[] = {
    {10, {u"すでに、最下部に移動しています。",
          u"Selected Object(s) is already at bottom.",
          u"所选对象已位于最底层。",
          u"Das ausgewählte Objekt liegt bereits ganz unten."}},
    {11, {u"すでに、最上部に移動しています。",
          u"Selected Object(s) is already on top.",
          u"所选对象已位于最顶层。",
          u"Das ausgewählte Objekt liegt bereits ganz oben."}},
    {14, {u"グループ解除はグループのみに有効です。",
          u"Ungroup is only for Group Object.",
          u"取消组合仅适用于组对象。",
          u"Gruppierung aufheben ist nur für Gruppen möglich."}},
    {36, {u"始点と終点の入れ替えができません。",
          u"Cannot swap start/end Point.",
          u"无法交换起点和终点。",
          u"Start- und Endpunkt können nicht getauscht werden."}},
    {37, {u"構成点を変更できませんでした。",
          u"Cannot modify Point.",
          u"无法修改点。",
          u"Der Punkt kann nicht geändert werden."}},
    {38, {u"構成点を削除できませんでした。",
          u"Cannot delete Point.",
          u"无法删除点。",
          u"Der Punkt kann nicht gelöscht werden."}},
    {39, {u"構成点を追加できません。",
          u"Cannot add Point.",
          u"无法添加点。",
          u"Der Punkt kann nicht hinzugefügt werden."}},
    {40, {u"ラインに対してのみ有効です。",
          u"Only for Line Object",
          u"仅适用于线条对象。",
          u"Nur für Linienobjekte möglich."}},
    {41, {u"構成点が３つ以上必要です。",
          u"Three or more Points are needed for this operation.",
          u"此操作需要三个或更多的点。",
          u"Dafür sind mindestens drei Punkte nötig."}},
    {42, {u"ライン上をクリックしてください。",
          u"Please click on the Line Object.",
          u"请点击线条对象。",
          u"Bitte klicken Sie auf ein Linienobjekt."}},
    {43, {u"同じラインは接続できません。",
          u"Cannot connect the same Line Object.",
          u"无法连接同一条线。",
          u"Eine Linie kann nicht mit sich selbst verbunden werden."}},
    {44, {u"ラインの両端では切断できません。",
          u"Cannot split Line Object on the edge.",
          u"无法在线条的端点处切断。",
          u"Eine Linie kann nicht an ihren Enden geteilt werden."}},
    {45, {u"切断位置の構成点が見つかりません。",
          u"Cannot find the Point for split.",
          u"找不到切断位置的点。",
          u"Kein Punkt zum Teilen gefunden."}},
    {47, {u"トリム位置が見つかりません。",
          u"Cannot find trim point.",
          u"找不到修剪位置。",
          u"Keine Trimmposition gefunden."}},
    {61, {u"文字数は３０文字までです。",
          u"Please input 30 characters or less.",
          u"请输入不超过30个字符。",
          u"Bitte höchstens 30 Zeichen eingeben."}},
    {62, {u"部品がエリアに収まりません。",
          u"The Object(s) is out of area.",
          u"对象无法容纳在区域内。",
          u"Das Objekt passt nicht in den Bereich."}},
    {63, {u"パラメータが範囲外です。",
          u"The parameter that you input is out of range.",
          u"输入的参数超出范围。",
          u"Der eingegebene Wert liegt außerhalb des zulässigen Bereichs."}},
    {80, {u"エリア外に移動しました。",
          u"The Object(s) is out of area.",
          u"对象已移出区域。",
          u"Das Objekt liegt außerhalb des Bereichs."}},
    {81, {u"回転がエリア外になります。",
          u"The Object(s) is out of area.",
          u"旋转后对象将超出区域。",
          u"Nach dem Drehen liegt das Objekt außerhalb des Bereichs."}},
    {83, {u"空の部品が存在するため、編集できません。",
          u"The Object(s) cannot be modified, \nbecause it includes the object that has no element.",
          u"对象中含有空对象，\n无法编辑。",
          u"Das Objekt kann nicht geändert werden, \nda es ein leeres Objekt enthält."}},
    {84, {u"拡大(縮小)できませんでした。",
          u"Cannot scale the Object.",
          u"无法缩放对象。",
          u"Das Objekt kann nicht skaliert werden."}},
    {100, {u"ラインの入力には２つ以上の構成点が必要です。",
           u"To input Line Object, two or more Points are needed.",
           u"输入线条需要两个或更多的点。",
           u"Für eine Linie sind mindestens zwei Punkte nötig."}},
    {101, {u"構成点の入力がエリア外です。",
           u"Point is out of area.",
           u"输入的点超出区域。",
           u"Der Punkt liegt außerhalb des Bereichs."}},
    {102, kFailToCreate},
    {104, kFailToCreate},
    {106, kFailToCreate},
    {108, kFailToCreate},
    {110, kFailToCreate},
    {115, kFailToCreate},
    {103, {u"四角がエリア外です。",
           u"Rectangle Object is out of area.",
           u"矩形超出区域。",
           u"Das Rechteck liegt außerhalb des Bereichs."}},
    {105, {u"円がエリア外です。",
           u"Circle Object is out of area.",
           u"圆超出区域。",
           u"Der Kreis liegt außerhalb des Bereichs."}},
    {107, {u"ハッチングがキャンセルされました。",
           u"Fill has been canceled.",
           u"填充已取消。",
           u"Das Füllen wurde abgebrochen."}},
    {114, {u"円弧がエリア外です。",
           u"Arc Object is out of area.",
           u"圆弧超出区域。",
           u"Der Bogen liegt außerhalb des Bereichs."}},
    {120, {u"ライン上がクリックされました。ハッチングできません。",
           u"Clicked on the line. Please click in the area.",
           u"点击在了线条上，无法填充。",
           u"Auf eine Linie geklickt. Bitte in die Fläche klicken."}},
    {121, {u"閉区間が見つかりません。",
           u"Cannot find the area to fill.",
           u"找不到要填充的封闭区域。",
           u"Keine geschlossene Fläche zum Füllen gefunden."}},
    {130, kSelectionOutOfArea},
    {140, kSelectionOutOfArea},
    {150, kSelectionOutOfArea},
    {160, kSelectionOutOfArea},
    {170, kSelectionOutOfArea},
    {180, kSelectionOutOfArea},
    {131, kCannotMoveSelection},
    {141, kCannotMoveSelection},
    {142, kCannotMoveSelection},
    {151, kCannotMoveSelection},
    {152, kCannotMoveSelection},
    {161, kCannotMoveSelection},
    {162, kCannotMoveSelection},
    {171, kCannotMoveSelection},
    {181, kCannotMoveSelection},
    {182, kCannotMoveSelection},
    {196, {u"VECファイルが空です。",
           u"The .VEC file has no element.",
           u"VEC文件为空。",
           u"Die .VEC-Datei ist leer."}},
    {198, {u"ハッチングができません。\nハッチングのパラメータを確認してください。",
           u"Cannot fill. Please check the parameter.",
           u"无法填充。\n请检查填充参数。",
           u"Füllen nicht möglich.\nBitte prüfen Sie die Füllparameter."}},
    {199, {u"エリア外をクリックしました。\nハッチングできません。",
           u"Cannot fill. Please click in the closed area.",
           u"点击位置在封闭区域之外，\n无法填充。",
           u"Außerhalb einer geschlossenen Fläche geklickt.\nFüllen nicht möglich."}},
    {200, {u"ハッチングが範囲外になりました。\nパラメータを確認してください。",
           u"Cannot fill. Please check the parameter.",
           u"填充超出范围。\n请检查参数。",
           u"Die Füllung liegt außerhalb des Bereichs.\nBitte prüfen Sie die Parameter."}},
    {220, {u"構成点が多すぎるため最適化できません。",
           u"Too many points for optimize",
           u"点数过多，无法优化。",
           u"Zu viele Punkte für die Optimierung."}},
};

std::u16string Utf16Decimal(unsigned value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::optional<LocalisedText> FailureMessage(uint8_t code) {
  if (code == kCodeNoMessage) return std::nullopt;
  const auto* row = std::ranges::find(kFailureRows, code, &FailureRow::code);
  return row != std::end(kFailureRows) ? row->message : kOtherError;
}

std::optional<std::u16string> FailureText(uint8_t code) {
  const std::optional<LocalisedText> message = FailureMessage(code);
  if (!message) return std::nullopt;
  return std::u16string(Localise(*message)) + u" (" + Utf16Decimal(code) + u" )";
}

void ShowFailureMessage(uint8_t code) {
  if (const std::optional<std::u16string> text = FailureText(code)) {
    ShowMessageBox(*text, MessageKind::Information);
  }
}

}  // namespace quillet
