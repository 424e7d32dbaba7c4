#pragma once
// The panel at the right-hand side of the logo and font file dialogs, part of
// the dialog itself: a preview of the selected file, its stored name (typed
// there when saving), the preview switch and, for fonts, the paging buttons.
#include <QWidget>

#include "editor/texts/text_id.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPixmap;
class QPushButton;

namespace quillet {

class TSideInfoForm : public QWidget {
  Q_OBJECT

 public:
  explicit TSideInfoForm(QWidget* owner = nullptr);

  void ApplyFormLanguage();
  // Logo or font texts; the paging buttons only for fonts.
  void SetFontPanel(bool fontPanel);
  // White, a grey one-pixel border and the text in grey on one line, centred.
  void ShowPlaceholder(TextId text);
  void ShowPicture(const QPixmap& picture);
  int previewSide() const;

  QLabel* PreviewImage;
  QLabel* LblName;
  QLineEdit* NameEdit;
  QCheckBox* ChkPreview;
  QPushButton* BtnPrevChar;
  QPushButton* BtnNextChar;

 private:
  bool fontPanel_ = false;
};

// An empty preview square: white with a grey one-pixel border.
QPixmap EmptyPreview(int side);

}  // namespace quillet
