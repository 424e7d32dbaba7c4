#include "editor/shell/desktop/fill_progress_form.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/editing/fill_status_text.h"
#include "editor/shell/desktop/dialog_placement.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/ui_fonts.h"

namespace quillet {

TFillProgressForm::TFillProgressForm(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("FillProgressForm");
  // The main window keeps the keyboard: after the fill its keys go on working.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(260, 76);
  auto* column = new QVBoxLayout(this);
  StatusLabel = new QLabel(this);
  StatusLabel->setObjectName("StatusLabel");
  BtnCancel = new QPushButton(this);
  BtnCancel->setObjectName("BtnCancel");
  column->addWidget(StatusLabel);
  column->addWidget(BtnCancel, 0, Qt::AlignHCenter);
  connect(BtnCancel, &QPushButton::clicked, this, [this] { cancelled_ = true; });
  ApplyFormLanguage();
  hide();
}

void TFillProgressForm::ApplyFormLanguage() {
  ApplyCatalogueFont(*this);
  setWindowTitle(CatalogueText(TextId::FillProgressCaption));
  BtnCancel->setText(CatalogueText(TextId::ButtonCancel));
}

void TFillProgressForm::begin() {
  cancelled_ = false;
  activeBefore_ = QApplication::activeWindow();
  PlaceOnMainForm(*this);
  show();
  report(FillPhase::SearchingArea, 0);
}

void TFillProgressForm::report(FillPhase phase, int dots) {
  StatusLabel->setText(QString::fromStdU16String(FillStatusText(phase, dots)));
  QApplication::processEvents();
}

bool TFillProgressForm::cancelRequested() {
  QApplication::processEvents();
  return cancelled_;
}

// Some window systems leave no window active when this one goes; the one
// that was active before the fill gets the keyboard back.
void TFillProgressForm::end() {
  hide();
  if (activeBefore_ != nullptr && QApplication::activeWindow() == nullptr) activeBefore_->activateWindow();
  activeBefore_ = nullptr;
}

}  // namespace quillet
