/*
 * Builds the side panel at fixed positions and switches it between logo and font texts.
 * ApplyFormLanguage sets every caption from the catalogue and the current mode, so both the
 * constructor and SetFontPanel end with it. Pictures reach the preview label through ShowPicture,
 * whether a caller supplies them or ShowPlaceholder draws them.
 */
#include "editor/shell/desktop/side_info_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/ui_fonts.h"

namespace quillet {
namespace {

constexpr int kPreviewSide = 165;
constexpr int kNameLength = 20;

}  // namespace

QPixmap EmptyPreview(int side) {
  QPixmap picture(side, side);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setPen(Qt::gray);
  // A one-pixel outline covers one pixel more than the width given: for side 165 the rectangle is
  // 164 wide and its border lies on pixels 0 and 164, the picture's edges.
  painter.drawRect(0, 0, side - 1, side - 1);
  return picture;
}

TSideInfoForm::TSideInfoForm(QWidget* owner) : QWidget(owner) {
  setObjectName("SideInfoForm");
  setFixedSize(204, 239);
  PreviewImage = new QLabel(this);
  PreviewImage->setObjectName("PreviewImage");
  PreviewImage->setGeometry(20, 4, kPreviewSide, kPreviewSide);
  LblName = new QLabel(this);
  LblName->setObjectName("LblName");
  LblName->move(8, 176);
  NameEdit = new QLineEdit(this);
  NameEdit->setObjectName("NameEdit");
  NameEdit->setGeometry(12, 196, 181, 20);
  NameEdit->setMaxLength(kNameLength);
  ChkPreview = new QCheckBox(this);
  ChkPreview->setObjectName("ChkPreview");
  ChkPreview->move(8, 220);
  ChkPreview->setChecked(true);
  BtnPrevChar = new QPushButton(this);
  BtnPrevChar->setObjectName("BtnPrevChar");
  BtnPrevChar->setGeometry(84, 176, 45, 17);
  BtnNextChar = new QPushButton(this);
  BtnNextChar->setObjectName("BtnNextChar");
  BtnNextChar->setGeometry(148, 176, 45, 17);
  ApplyFormLanguage();
}

void TSideInfoForm::ApplyFormLanguage() {
  ApplyCatalogueFont(*this);
  setWindowTitle(QString());
  LblName->setText(CatalogueText(fontPanel_ ? TextId::SidePanelFontName : TextId::SidePanelLogoName));
  // No layout manages this label, so its size has to be fitted again whenever the text or font
  // changes.
  LblName->adjustSize();
  ChkPreview->setText(CatalogueText(TextId::SidePanelShowPreview));
  ChkPreview->adjustSize();
  BtnNextChar->setText(CatalogueText(TextId::SidePanelNextPage));
  BtnPrevChar->setText(CatalogueText(TextId::SidePanelPreviousPage));
}

void TSideInfoForm::SetFontPanel(bool fontPanel) {
  // Set before ApplyFormLanguage runs, which picks the name label's text by this flag.
  fontPanel_ = fontPanel;
  BtnNextChar->setVisible(fontPanel);
  BtnPrevChar->setVisible(fontPanel);
  ApplyFormLanguage();
}

void TSideInfoForm::ShowPlaceholder(TextId text) {
  QPixmap picture = EmptyPreview(kPreviewSide);
  QPainter painter(&picture);
  painter.setFont(font());
  painter.setPen(Qt::gray);
  painter.drawText(picture.rect(), Qt::AlignCenter | Qt::TextSingleLine, CatalogueText(text));
  // Painting must be over before the pixmap is handed on.
  painter.end();
  ShowPicture(picture);
}

void TSideInfoForm::ShowPicture(const QPixmap& picture) { PreviewImage->setPixmap(picture); }

int TSideInfoForm::previewSide() const { return kPreviewSide; }

}  // namespace quillet
