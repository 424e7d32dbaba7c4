/*
 * Holds the three windows of a transfer. Both dialogs are used through Run, which fills the
 * controls, shows the dialog and turns the outcome into an optional that is empty on cancel. The
 * file list keeps its rows in a FileListOrder, and the tree widget only mirrors them, so sorting
 * changes the order first and then refills the tree. The progress window is not a dialog: Open
 * shows it, Step moves the bar, and its user hides it.
 */
#include "editor/shell/desktop/transfer_forms.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/shell/desktop/dialog_controls.h"
#include "editor/shell/desktop/dialog_placement.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/ui_fonts.h"
#include "platform/code_page.h"

namespace quillet {
namespace {

constexpr int kCommentCharacters = 20;

// The controller's names and comments are CP932 bytes and are converted for display only.
QString FromCp932(const std::string& bytes) {
  return ToQString(platform::CodePageToWide(bytes, platform::CodePage::Cp932));
}

QString StampText(const transfer::Timestamp& s) {
  const QDateTime when(QDate(s.year, s.month, s.day), QTime(s.hour, s.minute, s.second));
  // A default QLocale, so date and time follow the application's default locale. An invalid time
  // of day beside a valid date shows as midnight.
  const QLocale locale;
  return locale.toString(when.date(), QLocale::ShortFormat) + ' ' + locale.toString(when.time(), QLocale::ShortFormat);
}

}  // namespace

// --- the upload's name -------------------------------------------------------

TSendToUsbForm::TSendToUsbForm(QWidget* owner) : QDialog(owner) {
  setObjectName("SendToUsbForm");
  setMinimumWidth(318);
  setWindowTitle(CatalogueText(TextId::TransferSendCaption));
  ApplyCatalogueFont(*this);
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout();
  column->addLayout(grid);
  EditFileName = new QLineEdit(this);
  EditFileName->setObjectName("EditFileName");
  EditLogoName = new QLineEdit(this);
  EditLogoName->setObjectName("EditLogoName");
  EditLogoName->setMaxLength(kCommentCharacters);
  grid->addWidget(CatalogueLabel(this, "LblFileName", TextId::TransferFileNameLabel), 0, 0);
  grid->addWidget(EditFileName, 0, 1);
  grid->addWidget(CatalogueLabel(this, "LblLogoName", TextId::TransferCommentLabel), 1, 0);
  grid->addWidget(EditLogoName, 1, 1);
  BtnSend = CatalogueButton(this, "BtnSend", TextId::TransferUploadButton);
  BtnCancel = CatalogueButton(this, "BtnCancel", TextId::ButtonCancel);
  AddButtonRow(*column, BtnSend, BtnCancel);
  connect(BtnSend, &QPushButton::clicked, this, &TSendToUsbForm::BtnSendClick);
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<UploadNaming> TSendToUsbForm::Run(const UploadNaming& offered) {
  EditFileName->setText(ToQString(offered.name));
  EditLogoName->setText(ToQString(offered.comment));
  EditFileName->setFocus();
  if (!RunPlaced(*this)) return std::nullopt;
  // The name loses its outer blanks, just as in the check in BtnSendClick, so an accepted name is
  // never empty. The comment is returned as typed.
  return UploadNaming{ToU16(EditFileName->text().trimmed()), ToU16(EditLogoName->text())};
}

void TSendToUsbForm::BtnSendClick() {
  if (EditFileName->text().trimmed().isEmpty()) {
    EditFileName->setFocus();
    return;
  }
  accept();
}

// --- the controller's files ------------------------------------------------

TFileListDspForm::TFileListDspForm(QWidget* owner) : QDialog(owner) {
  setObjectName("FileListDspForm");
  setWindowTitle(CatalogueText(TextId::TransferListCaption));
  ApplyCatalogueFont(*this);
  setMinimumSize(627, 443);
  auto* column = new QVBoxLayout(this);
  TntListView1 = new QTreeWidget(this);
  TntListView1->setObjectName("TntListView1");
  TntListView1->setRootIsDecorated(false);
  TntListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  TntListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TntListView1->setHeaderLabels({CatalogueText(TextId::TransferListComment), CatalogueText(TextId::TransferListFileName),
                                 CatalogueText(TextId::TransferListModified), CatalogueText(TextId::TransferListSize)});
  const int widths[] = {100, 200, 150, 120};
  // The widths, the header labels and the texts in Fill share one column order: comment, name,
  // modified, size.
  for (int i = 0; i < 4; ++i) TntListView1->setColumnWidth(i, widths[i]);
  TntListView1->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
  TntListView1->header()->setSectionsClickable(true);
  column->addWidget(TntListView1);
  TntReadButton = CatalogueButton(this, "TntReadButton", TextId::TransferDownloadButton);
  TntCloseButton = CatalogueButton(this, "TntCloseButton", TextId::ButtonCancel);
  AddButtonRow(*column, TntReadButton, TntCloseButton);
  connect(TntReadButton, &QPushButton::clicked, this, &TFileListDspForm::TntReadButtonClick);
  connect(TntCloseButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(TntListView1->header(), &QHeaderView::sectionClicked, this, [this](int section) {
    // The order does not exist until Run has been called.
    if (!order_) return;
    // The section index is cast straight to FileListColumn, so the columns must stay in the order
    // of that enumeration.
    order_->SortBy(static_cast<FileListColumn>(section));
    Fill();
  });
  connect(TntListView1, &QTreeWidget::itemDoubleClicked, this, &TFileListDspForm::TntReadButtonClick);
}

std::optional<std::string> TFileListDspForm::Run(const std::vector<transfer::DirectoryEntry>& files) {
  // Each run starts from a new order and no choice, so nothing from an earlier list can be
  // returned.
  order_.emplace(files);
  chosen_.reset();
  Fill();
  const bool any = !files.empty();
  // With no files there is nothing to read: the read button is disabled and Enter goes to the
  // cancel button instead.
  TntReadButton->setEnabled(any);
  TntReadButton->setDefault(any);
  TntCloseButton->setDefault(!any);
  if (!RunPlaced(*this)) return std::nullopt;
  return chosen_;
}

void TFileListDspForm::Fill() {
  TntListView1->clear();
  for (const transfer::DirectoryEntry& entry : order_->rows()) {
    // Giving the tree as parent appends the row, so row i of the tree is rows()[i].
    // TntReadButtonClick depends on this; letting the widget sort itself would break it.
    auto* row = new QTreeWidgetItem(TntListView1, {FromCp932(entry.comment), FromCp932(entry.name),
                                                    StampText(entry.stamp), QString::number(entry.size)});
    row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
  }
  if (TntListView1->topLevelItemCount() == 0) return;
  // Runs after every sort as well, so the selection goes back to the top row instead of following
  // the file.
  TntListView1->setCurrentItem(TntListView1->topLevelItem(0));
  TntListView1->setFocus();
}

void TFileListDspForm::TntReadButtonClick() {
  // The index is -1 when no row is current, as in an empty list; the click then does nothing and
  // the dialog stays open.
  const int row = TntListView1->indexOfTopLevelItem(TntListView1->currentItem());
  if (row < 0 || !order_ || static_cast<std::size_t>(row) >= order_->rows().size()) return;
  // Takes the name from the entry, not from the cell, so the caller gets the original bytes and
  // not the converted text.
  chosen_ = order_->rows()[static_cast<std::size_t>(row)].name;
  accept();
}

// --- progress --------------------------------------------------------------

TProgressMsgForm::TProgressMsgForm(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("ProgressMsgForm");
  ApplyCatalogueFont(*this);
  setFixedSize(318, 101);
  auto* column = new QVBoxLayout(this);
  MessageLabel = new QLabel(this);
  MessageLabel->setObjectName("MessageLabel");
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  column->addWidget(MessageLabel);
  column->addWidget(ProgressBar1);
  hide();
}

void TProgressMsgForm::Open(const QString& caption, const QString& message) {
  setWindowTitle(caption);
  MessageLabel->setText(message);
  // A range of 0 to 0 would show Qt's moving busy bar; 0 to 1 with value 0 shows an empty one.
  ProgressBar1->setRange(0, 1);
  ProgressBar1->setValue(0);
  PlaceOnMainForm(*this);
  show();
}

void TProgressMsgForm::Step(int done, int total) {
  // The maximum is set before the value, since QProgressBar ignores values outside its range.
  // Step(5, 3) shows 3 of 3, and Step(0, 0) shows 0 of 1.
  ProgressBar1->setMaximum(std::max(total, 1));
  ProgressBar1->setValue(std::min(done, std::max(total, 1)));
  // Paints at once instead of waiting for the event loop to get to it.
  ProgressBar1->repaint();
}

// Ignoring the event keeps the window open. hide() sends no close event, so the transfer window
// can still take it away.
void TProgressMsgForm::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace quillet
