/*
 * Builds the wait box at a fixed size around a single label and hides it at once, so it stays out
 * of sight until something shows it; ApplyFormLanguage sets font, title and label text from the
 * catalogue.
 */
#include "editor/shell/desktop/msg_wait_form.h"

#include <QLabel>

#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/ui_fonts.h"

namespace quillet {

TMsgWaitForm::TMsgWaitForm(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("MsgWaitForm");
  setFixedSize(192, 26);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(0, 8, 189, 21);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  ApplyFormLanguage();
  hide();
}

void TMsgWaitForm::ApplyFormLanguage() {
  ApplyCatalogueFont(*this);
  setWindowTitle(CatalogueText(TextId::WaitMessage));
  Label1->setText(CatalogueText(TextId::WaitMessage));
}

}  // namespace quillet
