#pragma once
// The editor's main window. It holds the menus, pop-up menus, tool bars,
// the editing pane and the status bar, and turns every command, input event
// and window message into one call of the director. Control names are the
// objects' names; handlers are slots named after them.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QScrollArea;
class QToolBar;

namespace platform::desktop {
class WindowEndpoint;
enum class EndpointStatus;
}  // namespace platform::desktop

namespace quillet {

class EditPane;
class LogoGuiDirector;
class PaintBox;

class TLogoForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TLogoForm(QWidget* parent = nullptr);
  ~TLogoForm() override;

  // The director registers itself here when it is built and leaves when destroyed.
  void SetDirector(LogoGuiDirector* director) { director_ = director; }
  LogoGuiDirector* director() const { return director_; }

  // Commands whose feature this build lacks: they stay disabled whatever the
  // document's state, instead of doing nothing when chosen.

  // Takes the window class's name on the session bus so that other programs
  // reach OnCopyData.
  platform::desktop::EndpointStatus RegisterWindowClass();
  // One window message from another program; returns its result. A
  // hand-over is answered first and carried out afterwards from the event
  // loop, so that its questions and messages never hold the sender.
  int64_t OnCopyData(uint64_t dwData, const std::string& payload);

  // Catalogue texts for every caption and hint, the catalogue's font.
  void ApplyFormLanguage();
  // The title: the document's file name with a mark while it is modified, or
  // the program's title for a document without a file.
  void ShowDocumentName(const QString& fileName, bool modified);

  // The radio item of the zoom menu for a ladder value (none otherwise).
  QAction* ZoomItem(int zoom) const;
  // The tool button of a tool mode (0..14).
  QAction* ToolButton(uint8_t mode) const;

  bool transferActive = false;
  bool uploadFlag = false;
  bool downloadRequested = false;
  // The check marks the director last set; a click toggles a Qt item by
  // itself, so the grid commands read these instead of the items.
  bool gridShowMark = false;
  bool gridSnapMark = false;
  bool viewCenterMark = false;

  // --- menus ---
  QMenu *File, *Edit, *View, *ViewBairitu, *Layout, *Help;
  QAction *FileNew, *FileOpen, *FileUpdate, *FileUpLoad, *FileDownLoad, *FileSave, *FileSaveAs, *Option,
      *FileExit;
  QAction *EditUndo, *EditRedo, *EditCut, *EditCopy, *EditPaste, *EditDel;
  QAction *ViewCenter, *ViewGridShow, *ViewGridSnap, *ViewSetting;
  QAction *LayoutVCenter, *LayoutHCenter, *LayoutCenter, *LayoutMove, *LayoutRotateCW, *LayoutRotateCCW,
      *LayoutRotate, *LayoutFlipH, *LayoutFlipV, *LayoutScale;
  QAction *HelpHelp, *HelpVerInfo;
  std::vector<QAction*> Bairitu;  // the zoom items, in ladder order
  QActionGroup* BairituGroup;

  // --- pop-up menus ---
  QMenu *PopObj, *PopObjLayout, *PopPoint, *PopPointAttr, *PopNon;
  QAction *PopObjCut, *PopObjCopy, *PopObjPaste, *PopObjDel, *PopObjPartsToLines, *PopObjPartsGroup,
      *PopObjPartsUnGroup, *PopObjChgStEnd;
  QAction *PopLayoutVCenter, *PopLayoutHCenter, *PopLayoutCenter, *PopLayoutMove, *PopLayoutRotateCW,
      *PopLayoutRotateCCW, *PopLayoutRotate, *PopLayoutFlipH, *PopLayoutFlipV, *PopLayoutScale;
  QAction *PopPointAttr0, *PopPointAttr1, *PopPointSetPos, *PopPointMove, *PopPointDel;
  QAction* PopNonPaste;

  // --- tool bars and their buttons ---
  QToolBar *BarStdio, *BarLayout, *BarKxType, *BarAddItem, *BarPointEdit;
  QAction *BtnFileNew, *BtnFileOpen, *BtnFileSave, *BtnFileSendToKelv, *BtnFileUpLoad, *BtnFileDownLoad,
      *BtnEditCut, *BtnEditCopy, *BtnEditPaste, *BtnUndo, *BtnRedo;
  QAction *BtnZoomIn, *BtnZoomOut, *BtnZoomNon, *BtnZoomCenter, *BtnZoomGrid, *BtnLayoutCV, *BtnLayoutCH,
      *BtnLayoutC;
  QWidget* KxSelectPane;
  QLabel* KxSelectLbl;
  QComboBox* KxSelectCombo;
  QAction *BtnArrow, *BtnAddLine, *BtnAddCurve, *BtnAddRect, *BtnAddCircle, *BtnAddArc, *BtnAddKxFont,
      *BtnAddTT, *BtnAddFill, *BtnAddFile, *BtnOptim;
  QAction *BtnTrimLine, *BtnCutLine, *BtnConnectLine, *BtnChangeStart, *BtnAddPoint, *BtnDelPoint;

  // --- panes ---
  EditPane* ImageEditPane;
  PaintBox* ImageScaleX;
  PaintBox* ImageScaleY;
  QScrollArea* ScrollBox1;
  PaintBox* ImageMain;
  QWidget* ObjInfoPane;
  QLabel* StatusPanel0;
  QLabel* StatusPanel1;

 public slots:
  void ClickFileNew();
  void ClickFileOpen();
  void ClickSendToKELV();
  void FileUpLoadClick();
  void FileDownLoadClick();
  void ClickFileSave();
  void ClickFileSaveAs();
  void ClickOption();
  void FileExitClick();
  void ClickUndo();
  void ClickRedo();
  void ClickCut();
  void ClickCopy();
  void ClickPaste();
  void ClickDel();
  void ClickEnGroup();
  void ClickUnGroup();
  void ClickToLines();
  // Every item of the zoom menu, with its value.
  void ClickBairitu(int zoom);
  void ClickBairituBig();
  void ClickBairituSmall();
  void ClickZoomCenter();
  void ChangeGridShow();
  void ChangeGridSnap();
  void ViewSettingClick();
  void ClickLayoutCenter();
  void ClickLayoutCenterHorz();
  void ClickLayoutCenterVert();
  void ClickLayoutSpinRight();
  void ClickLayoutSpinLeft();
  void ClickLayoutMoveByVal();
  void ClickLayoutByValRot();
  void ClickLayoutByValScale();
  void BtnOptimClick();
  void ModeArrow();
  void ModeAddLine();
  void ModeAddCurve();
  void ModeAddRect();
  void ModeAddCircle();
  void ModeAddArc();
  void ModeAddKxFont();
  void ModeAddTtFont();
  void ModeAddFill();
  void ModeXchPoint();
  void ModeDelPoint();
  void ModeAddPoint();
  void ModeCutLine();
  void ModeConnectLine();
  void ModeTrimLine();
  void ModeAddFile();
  void ClickDelPnt();
  void ClickPointAttr0();
  void ClickPointAttr1();
  void ClickHelp();
  void ClickVerInfo();
  void KxSelectComboChange();
  void ImageOnMouseDown(QMouseEvent* event);
  void ImageOnMouseMove(QMouseEvent* event);
  void ImageOnMouseUp(QMouseEvent* event);
  void ImageOnZoomWheel(QWheelEvent* event);
  void PaintBoxOnPaint(QPainter& painter);
  void ScrollBoxOnResize();
  void ImageOnExit();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Key preview: keys of every control of the window pass here first.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildFileAndEditMenus();
  void BuildViewMenu();
  void BuildLayoutMenu(QMenu& menu, bool popUp);
  void BuildPopUpMenus();
  void BuildToolBars();
  void BuildStdioBar();
  void BuildLayoutBar();
  void BuildKxTypeBar();
  void BuildAddItemBar();
  void BuildPointEditBar();
  void BuildPanes();
  void ScaleToolBars(int density);
  bool OnCloseQuery();
  // Restores and activates the window for a hand-over; false when it cannot
  // take the focus (a modal dialog is open or the window is disabled).
  bool AcceptActivation();
  void ShowWindowTitle();
  // Carries out the accepted hand-overs one after the other; one that opens a
  // dialog finishes before the next begins.
  void RunHandOvers();
  bool HandleKeyEvent(QObject* watched, QKeyEvent* event);

  LogoGuiDirector* director_ = nullptr;
  std::unique_ptr<platform::desktop::WindowEndpoint> endpoint_;
  struct HandOver {
    uint64_t dwData = 0;
    std::u16string text;
  };
  std::deque<HandOver> handOvers_;
  bool runningHandOver_ = false;
  QString documentFileName_;
};

}  // namespace quillet
