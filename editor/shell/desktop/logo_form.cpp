/*
 * Builds every control of the main window and ties its signals to the handler slots of the same
 * class. The constructor runs the builders in a fixed order, since later steps use the pointers
 * that earlier ones fill in, and applies the caption texts last. The controls are raw pointers
 * held by their Qt parents, so the window deletes none of them itself. Two lookups, by zoom value
 * and by tool mode, rest on the order in which controls are stored, and the last method opens the
 * channel through which other programs send messages.
 */
#include "editor/shell/desktop/logo_form.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "editor/shell/copy_data_payload.h"
#include "editor/shell/density_scale.h"
#include "editor/shell/desktop/dialog_placement.h"
#include "editor/shell/desktop/paint_box.h"
#include "editor/shell/desktop/screen_density.h"
#include "editor/shell/desktop/tool_icons.h"
#include "editor/shell/zoom_ladder.h"
#include "platform/desktop/window_bus.h"

namespace quillet {
namespace {

// Sizes before any density scaling. The icon side, property pane width and select pane size go
// through ScaleToDensity before their final use; the form size and ruler thickness are used as
// they stand.
constexpr int kFormWidth = 800;
constexpr int kFormHeight = 600;
constexpr int kPropertyPaneWidth = 435;
constexpr int kRulerThickness = 20;
constexpr int kToolIconSide = 16;
constexpr int kKxSelectPaneWidth = 220;
constexpr int kKxSelectPaneHeight = 22;

using Slot = void (TLogoForm::*)();

// The text starts empty and the object name identifies the item. The slot takes no arguments, so
// Qt drops the checked flag that triggered carries. A null slot leaves the item without a handler.
QAction* MenuItem(QMenu* menu, const char* name, TLogoForm* form, Slot slot) {
  QAction* item = menu->addAction(QString());
  item->setObjectName(name);
  if (slot != nullptr) QObject::connect(item, &QAction::triggered, form, slot);
  return item;
}

// The entry seen in the parent menu is the menu's own action, a separate object, so both get the
// name and a search by name works for either type.
QMenu* SubMenu(QMenu* parent, const char* name) {
  QMenu* menu = parent->addMenu(QString());
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

QMenu* MainMenu(QMenuBar* bar, const char* name) {
  QMenu* menu = bar->addMenu(QString());
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

QAction* Button(QToolBar* bar, const char* name, TLogoForm* form, Slot slot, bool checkStyle = false) {
  QAction* button = bar->addAction(ToolIcon(name), QString());
  button->setObjectName(name);
  button->setCheckable(checkStyle);
  bar->widgetForAction(button)->setObjectName(name);
  if (slot != nullptr) QObject::connect(button, &QAction::triggered, form, slot);
  return button;
}

// The icon size set here is only a starting value; ScaleToolBars replaces it for all five bars at
// the end of construction.
QToolBar* ToolBar(TLogoForm* form, const char* name) {
  QToolBar* bar = form->addToolBar(QString::fromLatin1(name));
  bar->setObjectName(name);
  bar->setMovable(false);
  bar->setIconSize(QSize(kToolIconSide, kToolIconSide));
  return bar;
}

// The menu name of a zoom item: the value in percent, at least three digits.
QByteArray ZoomItemName(int zoom) { return "Bairitu" + QByteArray::number(zoom).rightJustified(3, '0'); }

}  // namespace

// None of the control pointers has a value until its builder has run, so a new step that touches a
// control belongs after the builder that creates it.
TLogoForm::TLogoForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("LogoForm");
  resize(kFormWidth, kFormHeight);
  BuildMenus();
  BuildPopUpMenus();
  BuildToolBars();
  BuildPanes();
  // Without this Qt sends no drag or drop events to the window, and dragEnterEvent and dropEvent
  // would not run.
  setAcceptDrops(true);
  // Needs the five bars and KxSelectPane, so it follows BuildToolBars.
  ScaleToolBars(ScreenDensity());
  // Both actions lead to ClickSendToKELV, which has an empty body, so the command is neither shown
  // nor enabled.
  for (QAction* handOver : {BtnFileSendToKelv, FileUpdate}) {
    handOver->setVisible(false);
    handOver->setEnabled(false);
  }
  transferActive = false;
  uploadFlag = false;
  downloadRequested = false;
  // From here on eventFilter sees the events of the whole application, dialogs included, and it
  // reads ScrollBox1 for each of them. It must not be installed before BuildPanes has set that
  // pointer.
  qApp->installEventFilter(this);
  SetMainForm(this);
  // Comes last because the menu items and buttons were all created with empty texts and must exist
  // before they can be given captions.
  ApplyFormLanguage();
}

TLogoForm::~TLogoForm() {
  // Done first, so that events sent while the children are being destroyed are no longer offered
  // to this object through the application.
  qApp->removeEventFilter(this);
  // The controls outlive this part of the window while it is torn down; a
  // focus change or selection change then must not reach the handlers.
  for (QObject* control : findChildren<QObject*>()) QObject::disconnect(control, nullptr, this, nullptr);
  // Clears the registration only if it still points here; a window that registered itself later
  // keeps its place.
  if (MainForm() == this) SetMainForm(nullptr);
}

// The order of creation is the order on the menu bar: File, Edit, View, Layout, Help.
void TLogoForm::BuildMenus() {
  BuildFileAndEditMenus();
  BuildViewMenu();
  Layout = MainMenu(menuBar(), "Layout");
  // False selects the plain item names and stores the actions in the Layout members;
  // BuildPopUpMenus calls the same method with true for the twin.
  BuildLayoutMenu(*Layout, false);
  Help = MainMenu(menuBar(), "Help");
  HelpHelp = MenuItem(Help, "HelpHelp", this, &TLogoForm::ClickHelp);
  Help->addSeparator();
  HelpVerInfo = MenuItem(Help, "HelpVerInfo", this, &TLogoForm::ClickVerInfo);
}

void TLogoForm::BuildFileAndEditMenus() {
  File = MainMenu(menuBar(), "File");
  FileNew = MenuItem(File, "FileNew", this, &TLogoForm::ClickFileNew);
  FileOpen = MenuItem(File, "FileOpen", this, &TLogoForm::ClickFileOpen);
  FileUpdate = MenuItem(File, "FileUpdate", this, &TLogoForm::ClickSendToKELV);
  FileUpLoad = MenuItem(File, "FileUpLoad", this, &TLogoForm::FileUpLoadClick);
  FileDownLoad = MenuItem(File, "FileDownLoad", this, &TLogoForm::FileDownLoadClick);
  FileSave = MenuItem(File, "FileSave", this, &TLogoForm::ClickFileSave);
  FileSaveAs = MenuItem(File, "FileSaveAs", this, &TLogoForm::ClickFileSaveAs);
  File->addSeparator();
  Option = MenuItem(File, "Option", this, &TLogoForm::ClickOption);
  File->addSeparator();
  FileExit = MenuItem(File, "FileExit", this, &TLogoForm::FileExitClick);
  // The keys every desktop program has for these; the editing keys stay the
  // drawing area's own.
  FileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  FileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  FileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  FileSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

  // These items get no shortcuts on purpose of order: Qt gives a matching shortcut the key before
  // any key press is delivered, so a key set here would no longer reach the director through
  // eventFilter.
  Edit = MainMenu(menuBar(), "Edit");
  EditUndo = MenuItem(Edit, "EditUndo", this, &TLogoForm::ClickUndo);
  EditRedo = MenuItem(Edit, "EditRedo", this, &TLogoForm::ClickRedo);
  Edit->addSeparator();
  EditCut = MenuItem(Edit, "EditCut", this, &TLogoForm::ClickCut);
  EditCopy = MenuItem(Edit, "EditCopy", this, &TLogoForm::ClickCopy);
  EditPaste = MenuItem(Edit, "EditPaste", this, &TLogoForm::ClickPaste);
  EditDel = MenuItem(Edit, "EditDel", this, &TLogoForm::ClickDel);
}

void TLogoForm::BuildViewMenu() {
  View = MainMenu(menuBar(), "View");
  ViewBairitu = SubMenu(View, "ViewBairitu");
  BairituGroup = new QActionGroup(this);
  // At most one zoom item can be checked; checking one through the group clears the one before.
  BairituGroup->setExclusive(true);
  for (int zoom : kZoomLadder) {
    QAction* item = ViewBairitu->addAction(QString());
    // The number is padded but never cut: 50 gives Bairitu050, 100 gives Bairitu100 and 1000 would
    // give Bairitu1000.
    item->setObjectName(QString::fromLatin1(ZoomItemName(zoom)));
    item->setCheckable(true);
    BairituGroup->addAction(item);
    // MenuItem cannot be used here because its slots take no argument. The value is captured by
    // copy, as the loop variable is gone when the item is clicked.
    connect(item, &QAction::triggered, this, [this, zoom] { ClickBairitu(zoom); });
    // One item is added per ladder entry, in ladder order. ZoomItem depends on this when it uses a
    // ladder index directly as an index into Bairitu.
    Bairitu.push_back(item);
  }
  ViewCenter = MenuItem(View, "ViewCenter", this, &TLogoForm::ClickZoomCenter);
  View->addSeparator();
  ViewGridShow = MenuItem(View, "ViewGridShow", this, &TLogoForm::ChangeGridShow);
  ViewGridShow->setCheckable(true);
  ViewGridSnap = MenuItem(View, "ViewGridSnap", this, &TLogoForm::ChangeGridSnap);
  ViewGridSnap->setCheckable(true);
  View->addSeparator();
  ViewSetting = MenuItem(View, "ViewSetting", this, &TLogoForm::ViewSettingClick);
}

// The Layout menu and its twin in the objects pop-up; the mirror items are
// never shown and have no handler.
void TLogoForm::BuildLayoutMenu(QMenu& menu, bool popUp) {
  // Picks one of two names for the same command, so that the two menus have distinct objects but
  // share their handlers.
  auto item = [&](const char* name, const char* popUpName, Slot slot) {
    return MenuItem(&menu, popUp ? popUpName : name, this, slot);
  };
  QAction* vCenter = item("LayoutVCenter", "PopLayoutVCenter", &TLogoForm::ClickLayoutCenterVert);
  QAction* hCenter = item("LayoutHCenter", "PopLayoutHCenter", &TLogoForm::ClickLayoutCenterHorz);
  QAction* center = item("LayoutCenter", "PopLayoutCenter", &TLogoForm::ClickLayoutCenter);
  QAction* move = item("LayoutMove", "PopLayoutMove", &TLogoForm::ClickLayoutMoveByVal);
  menu.addSeparator();
  QAction* rotateCw = item("LayoutRotateCW", "PopLayoutRotateCW", &TLogoForm::ClickLayoutSpinRight);
  QAction* rotateCcw = item("LayoutRotateCCW", "PopLayoutRotateCCW", &TLogoForm::ClickLayoutSpinLeft);
  QAction* rotate = item("LayoutRotate", "PopLayoutRotate", &TLogoForm::ClickLayoutByValRot);
  // Kept in a variable because it is hidden together with the two flip items that follow it.
  QAction* separator = menu.addSeparator();
  QAction* flipH = item("LayoutFlipH", "PopLayoutFlipH", nullptr);
  QAction* flipV = item("LayoutFlipV", "PopLayoutFlipV", nullptr);
  for (QAction* hidden : {separator, flipH, flipV}) hidden->setVisible(false);
  menu.addSeparator();
  QAction* scale = item("LayoutScale", "PopLayoutScale", &TLogoForm::ClickLayoutByValScale);
  // Each menu has its own set of actions, so a change of state such as enabling has to be made on
  // both sets. An item added above needs a member in each branch.
  if (popUp) {
    PopLayoutVCenter = vCenter, PopLayoutHCenter = hCenter, PopLayoutCenter = center, PopLayoutMove = move;
    PopLayoutRotateCW = rotateCw, PopLayoutRotateCCW = rotateCcw, PopLayoutRotate = rotate;
    PopLayoutFlipH = flipH, PopLayoutFlipV = flipV, PopLayoutScale = scale;
  } else {
    LayoutVCenter = vCenter, LayoutHCenter = hCenter, LayoutCenter = center, LayoutMove = move;
    LayoutRotateCW = rotateCw, LayoutRotateCCW = rotateCcw, LayoutRotate = rotate;
    LayoutFlipH = flipH, LayoutFlipV = flipV, LayoutScale = scale;
  }
}

// The three pop-ups hang on no menu bar; the window is their parent and deletes them. The editing
// items call the same slots as the Edit menu and the tool bar.
void TLogoForm::BuildPopUpMenus() {
  PopObj = new QMenu(this);
  PopObj->setObjectName("PopObj");
  PopObjCut = MenuItem(PopObj, "PopObjCut", this, &TLogoForm::ClickCut);
  PopObjCopy = MenuItem(PopObj, "PopObjCopy", this, &TLogoForm::ClickCopy);
  PopObjPaste = MenuItem(PopObj, "PopObjPaste", this, &TLogoForm::ClickPaste);
  PopObjDel = MenuItem(PopObj, "PopObjDel", this, &TLogoForm::ClickDel);
  PopObj->addSeparator();
  PopObjPartsToLines = MenuItem(PopObj, "PopObjPartsToLines", this, &TLogoForm::ClickToLines);
  PopObjPartsGroup = MenuItem(PopObj, "PopObjPartsGroup", this, &TLogoForm::ClickEnGroup);
  PopObjPartsUnGroup = MenuItem(PopObj, "PopObjPartsUnGroup", this, &TLogoForm::ClickUnGroup);
  PopObj->addSeparator();
  PopObjLayout = SubMenu(PopObj, "PopObjLayout");
  BuildLayoutMenu(*PopObjLayout, true);
  // Shares its slot with BtnChangeStart, so both start the same tool mode, 9.
  PopObjChgStEnd = MenuItem(PopObj, "PopObjChgStEnd", this, &TLogoForm::ModeXchPoint);

  PopPoint = new QMenu(this);
  PopPoint->setObjectName("PopPoint");
  PopPointAttr = SubMenu(PopPoint, "PopPointAttr");
  PopPointAttr0 = MenuItem(PopPointAttr, "PopPointAttr0", this, &TLogoForm::ClickPointAttr0);
  PopPointAttr1 = MenuItem(PopPointAttr, "PopPointAttr1", this, &TLogoForm::ClickPointAttr1);
  // This item and the next have no handler and are hidden below, but the objects exist, so code
  // may use their pointers like those of the other items.
  PopPointSetPos = MenuItem(PopPoint, "PopPointSetPos", this, nullptr);
  PopPointMove = MenuItem(PopPoint, "PopPointMove", this, nullptr);
  PopPointSetPos->setVisible(false);
  PopPointMove->setVisible(false);
  PopPointDel = MenuItem(PopPoint, "PopPointDel", this, &TLogoForm::ClickDelPnt);

  PopNon = new QMenu(this);
  PopNon->setObjectName("PopNon");
  PopNonPaste = MenuItem(PopNon, "PopNonPaste", this, &TLogoForm::ClickPaste);
}

// Bars line up in the order they are built. The break puts the first three in one row and starts a
// second row for the two after it, so its place between the calls matters.
void TLogoForm::BuildToolBars() {
  BuildStdioBar();
  BuildLayoutBar();
  BuildKxTypeBar();
  addToolBarBreak();
  BuildAddItemBar();
  BuildPointEditBar();
}

void TLogoForm::BuildStdioBar() {
  BarStdio = ToolBar(this, "BarStdio");
  BtnFileNew = Button(BarStdio, "BtnFileNew", this, &TLogoForm::ClickFileNew);
  BtnFileOpen = Button(BarStdio, "BtnFileOpen", this, &TLogoForm::ClickFileOpen);
  BtnFileSave = Button(BarStdio, "BtnFileSave", this, &TLogoForm::ClickFileSave);
  BtnFileSendToKelv = Button(BarStdio, "BtnFileSendToKelv", this, &TLogoForm::ClickSendToKELV);
  BtnFileUpLoad = Button(BarStdio, "BtnFileUpLoad", this, &TLogoForm::FileUpLoadClick);
  BtnFileDownLoad = Button(BarStdio, "BtnFileDownLoad", this, &TLogoForm::FileDownLoadClick);
  BarStdio->addSeparator();
  BtnEditCut = Button(BarStdio, "BtnEditCut", this, &TLogoForm::ClickCut);
  BtnEditCopy = Button(BarStdio, "BtnEditCopy", this, &TLogoForm::ClickCopy);
  BtnEditPaste = Button(BarStdio, "BtnEditPaste", this, &TLogoForm::ClickPaste);
  BarStdio->addSeparator();
  BtnUndo = Button(BarStdio, "BtnUndo", this, &TLogoForm::ClickUndo);
  BtnRedo = Button(BarStdio, "BtnRedo", this, &TLogoForm::ClickRedo);
}

void TLogoForm::BuildLayoutBar() {
  BarLayout = ToolBar(this, "BarLayout");
  BtnZoomIn = Button(BarLayout, "BtnZoomIn", this, &TLogoForm::ClickBairituBig);
  BtnZoomOut = Button(BarLayout, "BtnZoomOut", this, &TLogoForm::ClickBairituSmall);
  // ClickBairitu needs a value and does not fit the Slot type, so the button is made without a
  // slot and the lambda below passes kZoomHome.
  BtnZoomNon = Button(BarLayout, "BtnZoomNon", this, nullptr);
  connect(BtnZoomNon, &QAction::triggered, this, [this] { ClickBairitu(kZoomHome); });
  BtnZoomCenter = Button(BarLayout, "BtnZoomCenter", this, &TLogoForm::ClickZoomCenter);
  // Qt flips the button on a click, while ChangeGridShow works from gridShowMark, so the button's
  // own state is not what decides the new grid setting.
  BtnZoomGrid = Button(BarLayout, "BtnZoomGrid", this, &TLogoForm::ChangeGridShow, true);
  BtnLayoutCV = Button(BarLayout, "BtnLayoutCV", this, &TLogoForm::ClickLayoutCenterVert);
  BtnLayoutCH = Button(BarLayout, "BtnLayoutCH", this, &TLogoForm::ClickLayoutCenterHorz);
  BtnLayoutC = Button(BarLayout, "BtnLayoutC", this, &TLogoForm::ClickLayoutCenter);
}

void TLogoForm::BuildKxTypeBar() {
  BarKxType = ToolBar(this, "BarKxType");
  KxSelectPane = new QWidget(BarKxType);
  KxSelectPane->setObjectName("KxSelectPane");
  auto* row = new QHBoxLayout(KxSelectPane);
  row->setContentsMargins(4, 0, 4, 0);
  KxSelectLbl = new QLabel(KxSelectPane);
  KxSelectLbl->setObjectName("KxSelectLbl");
  KxSelectCombo = new QComboBox(KxSelectPane);
  KxSelectCombo->setObjectName("KxSelectCombo");
  // A click on the combo does not by itself take the keyboard focus. The editing pane reports a
  // lost focus to ImageOnExit, which puts the tool back to mode 0.
  KxSelectCombo->setFocusPolicy(Qt::NoFocus);
  KxSelectCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  row->addWidget(KxSelectLbl);
  row->addWidget(KxSelectCombo, 1);
  // The pane has no final size yet; ScaleToolBars fixes it to the scaled width and height.
  BarKxType->addWidget(KxSelectPane);
  // This signal also comes from changes made in code, for example when the first entry goes into
  // an empty combo, not only from a choice by the user.
  connect(KxSelectCombo, &QComboBox::currentIndexChanged, this, &TLogoForm::KxSelectComboChange);
}

void TLogoForm::BuildAddItemBar() {
  BarAddItem = ToolBar(this, "BarAddItem");
  // No action group joins the checkable buttons of this bar, so Qt does not release one when
  // another is pressed. Code that shows the current tool has to set each button, and can find it
  // through ToolButton.
  BtnArrow = Button(BarAddItem, "BtnArrow", this, &TLogoForm::ModeArrow, true);
  BarAddItem->addSeparator();
  BtnAddLine = Button(BarAddItem, "BtnAddLine", this, &TLogoForm::ModeAddLine, true);
  BtnAddCurve = Button(BarAddItem, "BtnAddCurve", this, &TLogoForm::ModeAddCurve, true);
  BtnAddRect = Button(BarAddItem, "BtnAddRect", this, &TLogoForm::ModeAddRect, true);
  BtnAddCircle = Button(BarAddItem, "BtnAddCircle", this, &TLogoForm::ModeAddCircle, true);
  BtnAddArc = Button(BarAddItem, "BtnAddArc", this, &TLogoForm::ModeAddArc, true);
  BtnAddKxFont = Button(BarAddItem, "BtnAddKxFont", this, &TLogoForm::ModeAddKxFont, true);
  BtnAddTT = Button(BarAddItem, "BtnAddTT", this, &TLogoForm::ModeAddTtFont, true);
  BtnAddFill = Button(BarAddItem, "BtnAddFill", this, &TLogoForm::ModeAddFill, true);
  // Checkable like the tools beside it, but it has no mode number and is not in the ToolButton
  // table; its slot starts a paste from a file instead.
  BtnAddFile = Button(BarAddItem, "BtnAddFile", this, &TLogoForm::ModeAddFile, true);
  BtnOptim = Button(BarAddItem, "BtnOptim", this, &TLogoForm::BtnOptimClick);
}

void TLogoForm::BuildPointEditBar() {
  BarPointEdit = ToolBar(this, "BarPointEdit");
  BtnTrimLine = Button(BarPointEdit, "BtnTrimLine", this, &TLogoForm::ModeTrimLine);
  BtnCutLine = Button(BarPointEdit, "BtnCutLine", this, &TLogoForm::ModeCutLine);
  BtnConnectLine = Button(BarPointEdit, "BtnConnectLine", this, &TLogoForm::ModeConnectLine);
  BtnChangeStart = Button(BarPointEdit, "BtnChangeStart", this, &TLogoForm::ModeXchPoint);
  // The only checkable button on this bar. ToolButton returns the others for their modes as well,
  // but as built here they cannot show as pressed in.
  BtnAddPoint = Button(BarPointEdit, "BtnAddPoint", this, &TLogoForm::ModeAddPoint, true);
  BtnDelPoint = Button(BarPointEdit, "BtnDelPoint", this, &TLogoForm::ModeDelPoint);
}

// Two columns fill the window: the editing pane and the property pane. The editing pane is a grid
// of two by two cells with an empty corner, the ruler along the top, the ruler down the left side
// and the scroll box in the remaining cell.
void TLogoForm::BuildPanes() {
  auto* client = new QWidget(this);
  client->setObjectName("ClientPane");
  auto* columns = new QHBoxLayout(client);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(0);

  ImageEditPane = new EditPane(client);
  ImageEditPane->setObjectName("ImageEditPane");
  auto* grid = new QGridLayout(ImageEditPane);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(0);
  ImageScaleX = new PaintBox(ImageEditPane);
  ImageScaleX->setObjectName("ImageScaleX");
  // Only the thickness is fixed, so the layout stretches this ruler with the width of the scroll
  // box; the other ruler does the same with the height.
  ImageScaleX->setFixedHeight(kRulerThickness);
  ImageScaleY = new PaintBox(ImageEditPane);
  ImageScaleY->setObjectName("ImageScaleY");
  ImageScaleY->setFixedWidth(kRulerThickness);
  ScrollBox1 = new QScrollArea(ImageEditPane);
  ScrollBox1->setObjectName("ScrollBox1");
  // A scroll area accepts focus by default. Refusing it keeps a click on the drawing from moving
  // the focus off ImageEditPane, where showEvent puts it.
  ScrollBox1->setFocusPolicy(Qt::NoFocus);
  // Applies while the drawing is smaller than the viewport; a larger one fills it and is scrolled.
  ScrollBox1->setAlignment(Qt::AlignCenter);
  ScrollBox1->setBackgroundRole(QPalette::Base);
  // Made without a parent because setWidget below takes ownership and makes it a child of the
  // viewport.
  ImageMain = new PaintBox();
  ImageMain->setObjectName("ImageMain");
  ScrollBox1->setWidget(ImageMain);
  // The viewport's size is the one that counts: it settles after the scroll
  // box's own, when the scroll bars come or go.
  ScrollBox1->viewport()->installEventFilter(this);
  // Holds the corner open at ruler size, so that both rulers start level with the edges of the
  // scroll box. The grid owns the spacer.
  grid->addItem(new QSpacerItem(kRulerThickness, kRulerThickness), 0, 0);
  grid->addWidget(ImageScaleX, 0, 1);
  grid->addWidget(ImageScaleY, 1, 0);
  grid->addWidget(ScrollBox1, 1, 1);

  ObjInfoPane = new QWidget(client);
  ObjInfoPane->setObjectName("ObjInfoPane");
  ObjInfoPane->setFixedWidth(ScaleToDensity(kPropertyPaneWidth, ScreenDensity()));
  // Hidden while it holds no controls, so that the drawing area takes the
  // whole width; the director shows it when it puts the panel in.
  ObjInfoPane->hide();
  // The stretch of 1 gives all spare width to the editing pane; the property pane keeps its fixed
  // width.
  columns->addWidget(ImageEditPane, 1);
  columns->addWidget(ObjInfoPane);
  setCentralWidget(client);

  // The rulers get a plain fill in the button colour. Each connection has the ruler itself as its
  // context, so it ends with the ruler and touches nothing of the window.
  for (PaintBox* ruler : {ImageScaleX, ImageScaleY}) {
    connect(ruler, &PaintBox::painting, ruler, [ruler](QPainter& painter) {
      painter.fillRect(ruler->rect(), ruler->palette().color(QPalette::Button));
    });
  }
  // The positions in these mouse events are relative to ImageMain, not to the viewport, so they
  // already include the scroll offset.
  connect(ImageMain, &PaintBox::painting, this, &TLogoForm::PaintBoxOnPaint);
  connect(ImageMain, &PaintBox::mousePressed, this, &TLogoForm::ImageOnMouseDown);
  connect(ImageMain, &PaintBox::mouseMoved, this, &TLogoForm::ImageOnMouseMove);
  connect(ImageMain, &PaintBox::mouseReleased, this, &TLogoForm::ImageOnMouseUp);
  connect(ImageMain, &PaintBox::zoomWheeled, this, &TLogoForm::ImageOnZoomWheel);
  connect(ImageEditPane, &EditPane::focusLost, this, &TLogoForm::ImageOnExit);

  StatusPanel0 = new QLabel(this);
  StatusPanel0->setObjectName("StatusPanel0");
  // The two minimum widths are not scaled. Together they take 700 of the form's initial width of
  // 800.
  StatusPanel0->setMinimumWidth(600);
  StatusPanel1 = new QLabel(this);
  StatusPanel1->setObjectName("StatusPanel1");
  StatusPanel1->setMinimumWidth(100);
  statusBar()->setObjectName("StatusBar1");
  statusBar()->addWidget(StatusPanel0, 1);
  // A permanent widget stays visible while the status bar shows a temporary message, which covers
  // widgets added with addWidget such as StatusPanel0.
  statusBar()->addPermanentWidget(StatusPanel1);
}

// Sizes are worked out from the constants and not from the current sizes, so repeated calls do not
// add up.
void TLogoForm::ScaleToolBars(int density) {
  const int icon = ScaleToDensity(kToolIconSide, density);
  for (QToolBar* bar : {BarAddItem, BarLayout, BarKxType, BarPointEdit, BarStdio})
    bar->setIconSize(QSize(icon, icon));
  KxSelectPane->setFixedSize(ScaleToDensity(kKxSelectPaneWidth, density),
                             ScaleToDensity(kKxSelectPaneHeight, density));
}

// Any negative index means that the value is not on the ladder. Otherwise the index is in range,
// because BuildViewMenu stored one item for each ladder entry.
QAction* TLogoForm::ZoomItem(int zoom) const {
  const int index = ZoomLadderIndex(zoom);
  return index < 0 ? nullptr : Bairitu[static_cast<std::size_t>(index)];
}

// The position in the table is the mode number that the Mode slots pass to SetToolMode.
// ModeCutLine passes 12, and entry 12 is BtnCutLine; 15 is past the end and gives null. A new mode
// needs its slot and its entry here to agree.
QAction* TLogoForm::ToolButton(uint8_t mode) const {
  const std::array<QAction*, 15> buttons{BtnArrow,     BtnAddLine,     BtnAddCurve,  BtnAddRect,
                                         BtnAddCircle, BtnAddArc,      BtnAddKxFont, BtnAddTT,
                                         BtnAddFill,   BtnChangeStart, BtnDelPoint,  BtnAddPoint,
                                         BtnCutLine,   BtnConnectLine, BtnTrimLine};
  return mode < buttons.size() ? buttons[mode] : nullptr;
}

platform::desktop::EndpointStatus TLogoForm::RegisterWindowClass() {
  // The callback holds a bare pointer to this window, which works because the window owns the
  // endpoint. A second call builds a new endpoint before the old one is destroyed.
  endpoint_ = std::make_unique<platform::desktop::WindowEndpoint>(
      kMainWindowClassName, [this](uint64_t dwData, const QByteArray& payload) {
        // The conversion goes by length, so zero bytes inside the payload are kept.
        return OnCopyData(dwData, payload.toStdString());
      });
  // The endpoint is kept whatever the result, so the caller has to look at the status to learn
  // whether registration succeeded.
  return endpoint_->Register();
}

}  // namespace quillet
