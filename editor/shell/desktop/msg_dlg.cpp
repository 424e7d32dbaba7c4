/*
 * Shows a modal message with an icon and one, two or three buttons, and reports the answer. All
 * three button panels are built once, and the message kind decides which is visible, along with
 * the caption, icon and size. The constructor runs in a fixed order: the controls are made, then
 * get font and captions, and only then is the text measured and the box laid out. The answer
 * starts as the one for a closed window and is replaced when a button is pressed.
 */
#include "editor/shell/desktop/msg_dlg.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "editor/shell/desktop/dialog_placement.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/screen_density.h"
#include "editor/shell/desktop/ui_fonts.h"
#include "editor/shell/message_box_layout.h"
#include "platform/code_page.h"
#include "platform/log_sink.h"

namespace quillet {
namespace {

// Used for both the label and the pixmap, so that the icon is requested at the size it is shown.
constexpr int kIconSide = 33;
constexpr int kButtonTop = 4;

struct KindLook {
  TextId caption;
  QStyle::StandardPixmap icon;
};

// Both question kinds leave the switch and share the last return. With no default branch, a
// compiler that warns of unhandled enumerators will point here when a kind is added.
KindLook LookOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error: return {TextId::CaptionError, QStyle::SP_MessageBoxCritical};
    case MessageKind::Warning: return {TextId::CaptionWarning, QStyle::SP_MessageBoxWarning};
    case MessageKind::Information: return {TextId::CaptionInformation, QStyle::SP_MessageBoxInformation};
    case MessageKind::YesNo:
    case MessageKind::YesNoCancel: break;
  }
  return {TextId::CaptionConfirm, QStyle::SP_MessageBoxQuestion};
}

QWidget* MakePanel(QWidget* parent, const char* name, BoxSize size) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  panel->resize(size.width, size.height);
  return panel;
}

QPushButton* MakeButton(QWidget* panel, const char* name, int left, int width) {
  auto* button = new QPushButton(panel);
  button->setObjectName(name);
  button->setGeometry(left, kButtonTop, width, 21);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
  // one that nobody chose.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TMsgDlg::TMsgDlg(std::u16string_view text, MessageKind kind) : QDialog(nullptr) {
  setObjectName("MsgDlg");
  // CustomizeWindowHint drops the default decorations, so only those listed here are requested:
  // title, system menu and close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  MessageLabel = new QLabel(this);
  MessageLabel->setObjectName("MessageLabel");
  MessageLabel->move(48, 20);
  // A QLabel otherwise guesses the format, and a text containing something like <b> would be shown
  // as markup.
  MessageLabel->setTextFormat(Qt::PlainText);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(4, 12, kIconSide, kIconSide);
  Image1->setScaledContents(true);
  BuildPanels();
  ApplyFormLanguage();
  SetUp(text, kind);
}

void TMsgDlg::BuildPanels() {
  // Error stands here for Warning and Information too, which share this panel. LayOut measures
  // with the same function, so a panel's built size and its place in the layout agree.
  OneBtnPanel = MakePanel(this, "OneBtnPanel", ButtonPanelSize(MessageKind::Error));
  OneBtnOk = MakeButton(OneBtnPanel, "OneBtnOk", 44, 65);
  TwoBtnPanel = MakePanel(this, "TwoBtnPanel", ButtonPanelSize(MessageKind::YesNo));
  TwoBtnYes = MakeButton(TwoBtnPanel, "TwoBtnYes", 4, 65);
  TwoBtnNo = MakeButton(TwoBtnPanel, "TwoBtnNo", 82, 63);
  ThreeBtnPanel = MakePanel(this, "ThreeBtnPanel", ButtonPanelSize(MessageKind::YesNoCancel));
  // Each button starts 7 pixels after the one before: 4 + 65 = 69, next at 76; 76 + 65 = 141, next
  // at 148.
  ThreeBtnYes = MakeButton(ThreeBtnPanel, "ThreeBtnYes", 4, 65);
  ThreeBtnNo = MakeButton(ThreeBtnPanel, "ThreeBtnNo", 76, 65);
  ThreeBtnCancel = MakeButton(ThreeBtnPanel, "ThreeBtnCancel", 148, 65);
  connect(OneBtnOk, &QPushButton::clicked, this, &TMsgDlg::OneBtnOkClick);
  connect(TwoBtnYes, &QPushButton::clicked, this, &TMsgDlg::TwoBtnYesClick);
  connect(TwoBtnNo, &QPushButton::clicked, this, &TMsgDlg::TwoBtnNoClick);
  connect(ThreeBtnYes, &QPushButton::clicked, this, &TMsgDlg::ThreeBtnYesClick);
  connect(ThreeBtnNo, &QPushButton::clicked, this, &TMsgDlg::ThreeBtnNoClick);
  connect(ThreeBtnCancel, &QPushButton::clicked, this, &TMsgDlg::ThreeBtnCancelClick);
}

void TMsgDlg::ApplyFormLanguage() {
  ApplyCatalogueFont(*this);
  OneBtnOk->setText(CatalogueText(TextId::ButtonOk));
  TwoBtnYes->setText(CatalogueText(TextId::ButtonYes));
  TwoBtnNo->setText(CatalogueText(TextId::ButtonNo));
  ThreeBtnYes->setText(CatalogueText(TextId::ButtonYes));
  ThreeBtnNo->setText(CatalogueText(TextId::ButtonNo));
  ThreeBtnCancel->setText(CatalogueText(TextId::ButtonCancel));
}

void TMsgDlg::SetUp(std::u16string_view text, MessageKind kind) {
  MessageLabel->setText(ToQString(text));
  // The label takes the size of its text in the font already set; LayOut reads that size, so this
  // must come first.
  MessageLabel->adjustSize();
  const KindLook look = LookOf(kind);
  setWindowTitle(CatalogueText(look.caption));
  // Set before the box opens, so that closing it without a button still gives an answer that fits
  // the kind.
  result_ = ClosedResult(kind);
  OneBtnPanel->setVisible(kind == MessageKind::Error || kind == MessageKind::Warning ||
                          kind == MessageKind::Information);
  TwoBtnPanel->setVisible(kind == MessageKind::YesNo);
  ThreeBtnPanel->setVisible(kind == MessageKind::YesNoCancel);
  // The icon sits on a square of the form's own colour.
  QPixmap icon(kIconSide, kIconSide);
  // A new pixmap has undefined content until it is filled. The plain square remains only when the
  // style has no icon for the kind.
  icon.fill(palette().color(QPalette::Window));
  const QIcon system = style()->standardIcon(look.icon);
  if (!system.isNull()) icon = system.pixmap(kIconSide, kIconSide);
  Image1->setPixmap(icon);
  LayOut(kind);
}

void TMsgDlg::LayOut(MessageKind kind) {
  MessageBoxMeasures measures;
  measures.label = {MessageLabel->width(), MessageLabel->height()};
  measures.panel = ButtonPanelSize(kind);
  measures.density = ScreenDensity();
  // The outer width less the client width is what the side borders take together: 208 less 200
  // gives 8.
  measures.frameWidth = frameGeometry().width() - geometry().width();
  const MessageBoxLayout layout = LayOutMessageBox(measures);
  setFixedSize(layout.clientWidth, layout.clientHeight);
  // The hidden panels are moved too, which is harmless and spares a choice by kind.
  for (QWidget* panel : {OneBtnPanel, TwoBtnPanel, ThreeBtnPanel})
    panel->move(layout.panelLeft, layout.panelTop);
}

void TMsgDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Placed at show time, when the constructor has already fixed the size.
  PlaceOnMainForm(*this);
}

// Every button ends the dialog through accept, No and Cancel included; which one it was is told by
// `result_` alone, so it is set before the dialog closes.
void TMsgDlg::Finish(int result) {
  result_ = result;
  accept();
}

int RunMessageDialog(std::u16string_view text, MessageKind kind) {
  // Written before exec, which blocks until the box closes, so the log shows an open question even
  // while it waits.
  platform::LogFormat("message box {}: {}", static_cast<int>(kind), platform::Utf16ToUtf8(text));
  TMsgDlg box(text, kind);
  box.exec();
  platform::LogFormat("message box {} closed with {}", static_cast<int>(kind), box.result());
  return box.result();
}

}  // namespace quillet
