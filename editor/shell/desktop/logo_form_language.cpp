// The main window's captions, hints and font from the message catalogue.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <utility>

#include "editor/shell/desktop/logo_form.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/ui_fonts.h"
#include "editor/shell/zoom_ladder.h"

namespace quillet {
namespace {

// The overloads let a menu entry and a submenu be captioned alike below: an action carries its
// caption as text, a menu as title.
void Caption(QAction* action, TextId text) { action->setText(CatalogueText(text)); }
void Caption(QMenu* menu, TextId text) { menu->setTitle(CatalogueText(text)); }
// An action without a tool tip of its own shows one derived from its text, so the hint is set
// explicitly.
void Hint(QAction* button, TextId text) { button->setToolTip(CatalogueText(text)); }

// The position is the link: entry i captions Bairitu[i], so index 4 gives MenuZoom100 to the fifth
// entry. The length comes from kZoomLadder. A text too many does not compile, but one too few
// compiles and leaves a zero TextId at the end, so a change of the ladder needs the same change
// here.
constexpr std::array<TextId, kZoomLadder.size()> kZoomCaptions{
    TextId::MenuZoom10,    TextId::MenuZoom25,   TextId::MenuZoom50,   TextId::MenuZoom75,
    TextId::MenuZoom100,   TextId::MenuZoom200,  TextId::MenuZoom300,  TextId::MenuZoom400,
    TextId::MenuZoom500,   TextId::MenuZoom600,  TextId::MenuZoom700,  TextId::MenuZoom800,
    TextId::MenuZoom900,   TextId::MenuZoom1000, TextId::MenuZoom2000, TextId::MenuZoom3000,
    TextId::MenuZoom4000,  TextId::MenuZoom5000, TextId::MenuZoom7500, TextId::MenuZoom10000,
    TextId::MenuZoom20000, TextId::MenuZoom30000};

}  // namespace

void TLogoForm::ShowDocumentName(const QString& fileName, bool modified) {
  documentFileName_ = fileName;
  // The name is stored first because ShowWindowTitle reads it from the field. The title comes
  // before the modified flag, since Qt looks for the "[*]" placeholder when the flag is set.
  ShowWindowTitle();
  setWindowModified(modified);
}

// "[*]" is where the modified mark goes. The desktop adds the program's name
// (the application's display name) to a title that does not end with it.
void TLogoForm::ShowWindowTitle() {
  const QString mark = QStringLiteral("[*]");
  // Without a document the title is "[*]" and the program's title, which already ends with the
  // display name. A file "mark.dat" gives "mark.dat[*]", and the desktop adds the name behind it.
  setWindowTitle(documentFileName_.isEmpty() ? mark + CatalogueText(TextId::ProgramTitle)
                                             : documentFileName_ + mark);
}

// Writes texts into items that must already exist and creates none of them. The name of the open
// document survives, because it is kept in documentFileName_ and not read back from the title.
void TLogoForm::ApplyFormLanguage() {
  QApplication::setApplicationDisplayName(CatalogueText(TextId::ProgramTitle));
  // The title of an unnamed document contains the program's title, so it has to be built again
  // from the catalogue.
  ShowWindowTitle();
  // Registration precedes the choice of the form's font, so that a registered font can already be
  // found.
  RegisterCatalogueFonts();
  ApplyCatalogueFont(*this);

  Caption(File, TextId::MenuFile);
  Caption(FileNew, TextId::MenuFileNew);
  Caption(FileOpen, TextId::MenuFileOpen);
  Caption(FileUpdate, TextId::MenuFileApplyToSetupSoftware);
  Caption(FileUpLoad, TextId::MenuFileUpload);
  Caption(FileDownLoad, TextId::MenuFileDownload);
  Caption(FileSave, TextId::MenuFileSave);
  Caption(FileSaveAs, TextId::MenuFileSaveAs);
  Caption(Option, TextId::MenuPreferences);
  Caption(FileExit, TextId::MenuExit);
  Caption(Edit, TextId::MenuEdit);
  Caption(EditUndo, TextId::MenuUndo);
  Caption(EditRedo, TextId::MenuRedo);
  // Each row joins an entry of the main menu with its twin in the object pop-up, so both show one
  // text. The rows must all have the same type, which means exactly two actions and one text each.
  for (const auto& [items, text] : {std::pair{std::array{EditCut, PopObjCut}, TextId::MenuCut},
                                    std::pair{std::array{EditCopy, PopObjCopy}, TextId::MenuCopy},
                                    std::pair{std::array{EditPaste, PopObjPaste}, TextId::MenuPaste},
                                    std::pair{std::array{EditDel, PopObjDel}, TextId::MenuDelete}}) {
    for (QAction* item : items) Caption(item, text);
  }
  Caption(View, TextId::MenuView);
  Caption(ViewBairitu, TextId::MenuZoom);
  // The loop runs to the size of Bairitu, not of the captions; Bairitu must never be longer than
  // kZoomCaptions.
  for (std::size_t i = 0; i < Bairitu.size(); ++i) Caption(Bairitu[i], kZoomCaptions[i]);
  Caption(ViewCenter, TextId::MenuShowCenter);
  Caption(ViewGridShow, TextId::MenuShowGrid);
  Caption(ViewGridSnap, TextId::MenuSnapToGrid);
  Caption(ViewSetting, TextId::MenuViewSettings);
  Caption(Layout, TextId::MenuLayout);
  Caption(PopObjLayout, TextId::MenuLayout);
  // These layout commands also exist twice, in the main menu and in the pop-up. A new command that
  // shares its text belongs in this table.
  for (const auto& [main, popUp, text] :
       {std::tuple{LayoutVCenter, PopLayoutVCenter, TextId::MenuCenterVertically},
        std::tuple{LayoutHCenter, PopLayoutHCenter, TextId::MenuCenterHorizontally},
        std::tuple{LayoutCenter, PopLayoutCenter, TextId::MenuCenter},
        std::tuple{LayoutMove, PopLayoutMove, TextId::MenuMove},
        std::tuple{LayoutRotateCW, PopLayoutRotateCW, TextId::MenuRotateClockwise},
        std::tuple{LayoutRotateCCW, PopLayoutRotateCCW, TextId::MenuRotateCounterClockwise},
        std::tuple{LayoutRotate, PopLayoutRotate, TextId::MenuRotate},
        std::tuple{LayoutScale, PopLayoutScale, TextId::MenuScale}}) {
    Caption(main, text);
    Caption(popUp, text);
  }
  // The flips stay out of the table because the pop-up uses texts of its own for them.
  Caption(LayoutFlipH, TextId::MenuFlipHorizontally);
  Caption(LayoutFlipV, TextId::MenuFlipVertically);
  Caption(PopLayoutFlipH, TextId::PopupFlipHorizontally);
  Caption(PopLayoutFlipV, TextId::PopupFlipVertically);
  Caption(Help, TextId::MenuHelp);
  Caption(HelpHelp, TextId::MenuUsersManual);
  Caption(HelpVerInfo, TextId::MenuAbout);

  Caption(PopObjChgStEnd, TextId::PopupSwapStartEnd);
  Caption(PopObjPartsGroup, TextId::PopupGroup);
  Caption(PopObjPartsUnGroup, TextId::PopupUngroup);
  Caption(PopObjPartsToLines, TextId::PopupConvertToLines);
  Caption(PopPointDel, TextId::PopupDeletePoint);
  Caption(PopPointAttr, TextId::PopupChangePointType);
  // LogoGuiDirector::SetPointAttributeCaptions replaces this caption and the next to suit the
  // point. After a new call of this method the general texts stand until it runs again.
  Caption(PopPointAttr0, TextId::PopupPointNoOffset);
  Caption(PopPointAttr1, TextId::PopupPointOffsetA);
  // The third paste entry has no twin, so it does not fit the two-item rows above.
  Caption(PopNonPaste, TextId::MenuPaste);
  KxSelectLbl->setText(CatalogueText(TextId::ModelLabel));

  // The tool buttons receive only a tool tip here; their own text is left alone.
  Hint(BtnFileNew, TextId::HintFileNew);
  Hint(BtnFileOpen, TextId::HintFileOpen);
  Hint(BtnFileSave, TextId::HintFileSave);
  Hint(BtnFileSendToKelv, TextId::HintFileApplyToSetupSoftware);
  Hint(BtnFileUpLoad, TextId::HintFileUpload);
  Hint(BtnFileDownLoad, TextId::HintFileDownload);
  Hint(BtnEditCut, TextId::HintCut);
  Hint(BtnEditCopy, TextId::HintCopy);
  Hint(BtnEditPaste, TextId::HintPaste);
  Hint(BtnUndo, TextId::HintUndo);
  Hint(BtnRedo, TextId::HintRedo);
  Hint(BtnZoomIn, TextId::HintZoomIn);
  Hint(BtnZoomOut, TextId::HintZoomOut);
  Hint(BtnZoomNon, TextId::HintZoomOne);
  Hint(BtnZoomCenter, TextId::HintShowCenter);
  Hint(BtnZoomGrid, TextId::HintShowGrid);
  Hint(BtnLayoutCV, TextId::HintCenterVertically);
  Hint(BtnLayoutCH, TextId::HintCenterHorizontally);
  Hint(BtnLayoutC, TextId::HintCenter);
  Hint(BtnArrow, TextId::HintSelectTool);
  Hint(BtnAddLine, TextId::HintAddLine);
  Hint(BtnAddCurve, TextId::HintAddCurve);
  Hint(BtnAddRect, TextId::HintAddRectangle);
  Hint(BtnAddCircle, TextId::HintAddCircle);
  Hint(BtnAddArc, TextId::HintAddArc);
  Hint(BtnAddKxFont, TextId::HintAddMarkerFont);
  Hint(BtnAddTT, TextId::HintAddTrueTypeFont);
  Hint(BtnAddFill, TextId::HintFillClosedArea);
  Hint(BtnAddFile, TextId::HintPasteFromFile);
  Hint(BtnOptim, TextId::HintOptimize);
  Hint(BtnTrimLine, TextId::HintTrimLine);
  Hint(BtnCutLine, TextId::HintSplitLine);
  Hint(BtnConnectLine, TextId::HintConnectLines);
  Hint(BtnChangeStart, TextId::HintSwapStartEnd);
  Hint(BtnAddPoint, TextId::HintAddPoint);
  Hint(BtnDelPoint, TextId::HintDeletePoint);
}

}  // namespace quillet
