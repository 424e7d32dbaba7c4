#pragma once
// The property panel at the side of the main window. It shows either the
// list of the document's top-level objects or the one selected object: its
// kind page, and below it the bold, hatch and name panes as the kind has
// them. It keeps no document state: the director fills it, and every edit
// goes back to the director as a whole parameter record, after which the
// controller fills the panel again from the object.
#include <QWidget>
#include <string>
#include <vector>

#include "editor/model/param_font.h"
#include "editor/model/params.h"
#include "editor/shell/panel_rules.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace quillet {

class GuiDirector;
class MdlGroup;
class MdlKxFont;
class MdlLines;
class MdlTtFont;
class Model;
class TKxNumEdit;

class TObjInfoFrame : public QWidget {
  Q_OBJECT

 public:
  // `director` must outlive the panel.
  TObjInfoFrame(GuiDirector& director, QWidget* parent);

  // The root page: the document's top-level objects, the selected ones
  // selected; the three panes hidden.
  void ShowGroupInfo(MdlGroup& root, const std::vector<Model*>& selection);
  // The page of the object's kind, with the selected point of a polyline
  // (-1: none); an object of another kind shows nothing.
  void ShowObjectInfo(Model& object, int pointIndex);
  void ApplyFormLanguage();
  void SetObjectListOption(bool show) { showObjectList_ = show; }
  // The text field takes the keyboard focus, its text selected.
  void FocusTextField();
  bool ObjectListFocused() const;
  bool GroupMemberListFocused() const;
  bool TextFieldFocused() const;
  // The panel's order buttons follow the controller's order commands.
  void EnableOrderUp(bool enabled);
  void EnableOrderDown(bool enabled);
  void EnableDelete(bool enabled);
  void EnableGroup(bool enabled);
  void EnableUngroup(bool enabled);

  PanelKind shownKind() const { return shownKind_; }
  bool updating() const { return updating_; }

  // --- controls, named as the window's objects ---
  QStackedWidget* PageControlObjInfo;
  QWidget *SheetMdlRoot, *SheetMdlLines, *SheetMdlRect, *SheetMdlCircle, *SheetMdlArc, *SheetMdlFont,
      *SheetMdlGroup, *SheetFontList;
  QGroupBox *RootBox, *GroupBox, *LinesBox, *RectBox, *CircleBox, *ArcBox, *FontBox;
  QListWidget* RootChildList;
  QPushButton *RootBtnUp, *RootBtnDown, *RootBtnDel, *RootBtnEnGroup, *RootBtnUnGroup;
  QListWidget* GroupChildList;
  QPushButton *GroupBtnUp, *GroupBtnDown, *GroupBtnUngroup;
  QTreeWidget* LinesPointList;
  QHeaderView* LinesHdrCtrl;
  QGroupBox* LinesPointBox;
  QLabel *LinesLblXPos, *LinesLblYPos, *LinesLblAttr;
  TKxNumEdit *LinesNumXPos, *LinesNumYPos;
  QComboBox* LinesComboAttr;
  TKxNumEdit *RectNumXPos, *RectNumYPos, *RectNumHeight, *RectNumWidth, *RectNumAngle;
  TKxNumEdit *CircleNumXPos, *CircleNumYPos, *CircleNumRx, *CircleNumRy, *CircleNumAngle;
  TKxNumEdit *ArcNumXPos, *ArcNumYPos, *ArcNumRadius, *ArcNumStartAngle, *ArcNumEndAngle;
  QWidget *FontPaneCommon, *FontPaneLpKerning, *FontPaneTtKerning, *FontPaneStraight, *FontPaneFunlike,
      *FontPaneLpFont, *FontPaneTtFont;
  QLineEdit* FontEditMarkStr;
  TKxNumEdit *FontNumHeight, *FontNumWidth, *FontNumXPos, *FontNumYPos, *FontNumSpaceWidth, *FontNumSpace,
      *FontNumAngle, *FontNumRadius, *FontNumStartAngle, *FontNumIntervalAngle;
  QComboBox *FontComboStyle, *FontComboLpKerning, *FontPaneComboLocale, *FontComboTtKerning, *FontComboFont;
  QCheckBox *FontChkItaric, *FontChkBold;
  QLabel* FontLblSpace;
  QGroupBox* BoldPane;
  QCheckBox* BoldChkBox;
  QComboBox *BoldComboMethod, *BoldComboOptim, *SpiralComboOption;
  QWidget *ParallelPanel, *SpiralPanel;
  TKxNumEdit *BoldNumLineCnt, *BoldNumWidth, *SpiralNumWidth, *SpiralNumPeriod;
  QLabel* BoldUnitWidth;
  QGroupBox* HatchPane;
  QCheckBox *HatchChkBox, *HatchChkOnly;
  TKxNumEdit *HatchNumWidth, *HatchNumMargin;
  QComboBox* HatchComboOptim;
  QGroupBox* NamePane;
  QLineEdit* NameEdit;

  // The hatch pane's filling, for the kinds that show it.
  void FillHatchPane(const ParamHatch& hatch);

 public slots:
  void RootChildListClick();
  void RootChildListDblClick();
  void RootBtnUpClick();
  void RootBtnDownClick();
  void RootBtnDelClick();
  void RootBtnEnGroupClick();
  void RootBtnUnGroupClick();
  void GroupBtnUpClick();
  void GroupBtnDownClick();
  void GroupBtnUngroupClick();
  void LinesPointListClick();
  void onChangeLinesPoint();
  void onChangeRect();
  void onChangeCircle();
  void onChangeArc();
  void onChangeFont();
  void FontEditMarkStrExit();
  void onChangeBold();
  void onChangeHatch();
  void NameEditExit();

 private:
  // Set for the whole of a filling: every handler returns at once.
  class Filling {
   public:
    explicit Filling(TObjInfoFrame& frame) : frame_(frame), was_(frame.updating_) { frame_.updating_ = true; }
    ~Filling() { frame_.updating_ = was_; }
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;

   private:
    TObjInfoFrame& frame_;
    bool was_;
  };

  void BuildPages();
  void BuildRootPage();
  void BuildGroupPage();
  void BuildLinesPage();
  void BuildShapePages();
  void BuildFontPage();
  void BuildFontListPage();
  void BuildBoldPane();
  void BuildHatchPane();
  void BuildNamePane();
  void ShowPanes(bool hatch, bool bold, bool name);
  void ShowPage(QWidget* page, PanelKind kind);

  void FillObjectList(QListWidget& list, const MdlGroup& group, std::vector<Model*>& objects);
  void FillGroup(MdlGroup& group);
  void FillLines(MdlLines& line, int pointIndex);
  void FillSelectedPoint(const MdlLines& line, int pointIndex);
  void FillShape(Model& object);
  void FillTextCommon(const ParamFont& p);
  void FillMarkerText(MdlKxFont& text);
  void FillTrueTypeText(MdlTtFont& text);
  // The face combo at the text's face; a face that is not installed is
  // reported once for the object and shown as the face it is drawn in.
  void FillFaceCombo(const MdlTtFont& text);
  void ReadTextControls(ParamFont& p) const;
  void FillBoldPane(const ParamBold& bold, uint8_t shownState);
  void FillNamePane(const Model& object);
  void UpdateTextPanes();
  void UpdateBoldControls();
  void UpdateHatchControls();
  std::vector<Model*> SelectedGroupChildren() const;
  void SelectGroupChildLine(int row);

  GuiDirector& director_;
  bool updating_ = false;
  bool showObjectList_ = true;
  PanelKind shownKind_ = PanelKind::Root;
  bool objectShown_ = false;
  std::vector<Model*> rootObjects_;
  std::vector<Model*> groupChildren_;
  ParamBold shownBold_;
  ParamHatch shownHatch_;
  ParamFont shownFont_;
  std::vector<std::u16string> faces_;  // the installed TrueType families, listed once
  const Model* missingFaceReported_ = nullptr;
  std::u16string missingFaceName_;
  bool faceBoxOpen_ = false;  // the panel fills nothing while it is open
  int shownPoint_ = -1;
};

}  // namespace quillet
