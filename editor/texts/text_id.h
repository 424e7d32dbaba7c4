/*
 * Numbers the texts so that a name, a table position and a language's entry all mean the same
 * slot. SlotIndex turns a name into an array index: MakeSlotTexts uses it to place each (slot,
 * text) pair at compile time, and TResourceData uses it again to read the text back. Count closes
 * the list and gives kTextCount, the size of those arrays. A new name therefore has to be added to
 * each language's list as well, with its text or, where the language allows it, with AsEnglish,
 * before the program compiles.
 */
#pragma once
// The slots of the editor's message catalogue, in catalogue order. Every
// user-visible text of the editor is addressed by one of these names; the
// per-language tables in catalogue/ hold the texts.
#include <cstddef>
#include <cstdint>

namespace quillet {

// The values run from 0 without gaps because no name sets its own: ProgramTitle is 0 and
// SettingOutOfRange is 502. An explicit value could leave a hole or give two names one slot, and
// the language lists could then no longer cover each slot once. A name inserted in the middle
// shifts the later values; the language lists are unharmed because they go by name, but a slot
// number kept anywhere else would change its meaning.
enum class TextId : uint16_t {
  // --- Titles -------------------------------------------------------------
  ProgramTitle,  // also the main window's caption
  ManualPath,    // appended to the editor's DrivePath
  AboutText,

  // --- Main menu ----------------------------------------------------------
  MenuFile,
  MenuFileNew,
  MenuFileOpen,
  MenuFileApplyToSetupSoftware,
  MenuFileUpload,
  MenuFileDownload,
  MenuFileSave,
  MenuFileSaveAs,
  MenuPreferences,
  MenuExit,
  MenuEdit,
  MenuUndo,
  MenuRedo,
  MenuCut,  // the pop-up menus share the Edit menu's four captions
  MenuCopy,
  MenuPaste,
  MenuDelete,
  MenuView,
  MenuZoom,
  // The zoom ladder, named by percent.
  MenuZoom10,
  MenuZoom25,
  MenuZoom50,
  MenuZoom75,
  // The ladder's slots stand in the order of kZoomLadder, from MenuZoom10 (22) to MenuZoom30000
  // (43). 100 has ladder index 4, and 22 + 4 = 26 is this slot. A value added to the ladder needs
  // its slot at the same place to keep the two parallel.
  MenuZoom100,
  MenuZoom200,
  MenuZoom300,
  MenuZoom400,
  MenuZoom500,
  MenuZoom600,
  MenuZoom700,
  MenuZoom800,
  MenuZoom900,
  MenuZoom1000,
  MenuZoom2000,
  MenuZoom3000,
  MenuZoom4000,
  MenuZoom5000,
  MenuZoom7500,
  MenuZoom10000,
  MenuZoom20000,
  MenuZoom30000,
  MenuShowCenter,
  MenuShowGrid,
  MenuSnapToGrid,
  MenuViewSettings,
  MenuLayout,  // also the caption of the objects pop-up's layout sub-menu
  MenuCenterVertically,
  MenuCenterHorizontally,
  MenuCenter,
  MenuMove,
  MenuRotateClockwise,
  MenuRotateCounterClockwise,
  MenuRotate,
  MenuFlipHorizontally,
  MenuFlipVertically,
  MenuScale,
  MenuHelp,
  MenuUsersManual,
  MenuAbout,

  // --- Pop-up menus -------------------------------------------------------
  PopupSwapStartEnd,
  PopupGroup,
  PopupUngroup,
  PopupConvertToLines,
  PopupFlipHorizontally,
  PopupFlipVertically,
  PopupDeletePoint,
  PopupChangePointType,
  PopupPointNoOffset,
  PopupPointOffsetA,
  // The point-type items once the property panel has named them.
  PointTypeProperty0,
  // An attribute is an index into the choices PointAttributeChoices returns, so the same number
  // reads as a property at an end point and as a segment type at an interior one. That is why both
  // sets of names are needed.
  PointTypeProperty1,
  PointTypeStraight,
  PointTypeSpline,

  // --- Tool-button hints --------------------------------------------------
  HintFileNew,
  HintFileOpen,
  HintFileSave,
  HintFileApplyToSetupSoftware,
  HintFileUpload,
  HintFileDownload,
  HintCut,
  HintCopy,
  HintPaste,
  HintUndo,
  HintRedo,
  HintZoomIn,
  HintZoomOut,
  HintZoomOne,
  HintShowCenter,
  HintShowGrid,
  HintCenterVertically,
  HintCenterHorizontally,
  HintCenter,
  HintSelectTool,
  HintAddLine,
  HintAddCurve,
  HintAddRectangle,
  HintAddCircle,
  HintAddArc,
  HintAddMarkerFont,
  HintAddTrueTypeFont,
  HintFillClosedArea,
  HintPasteFromFile,
  HintOptimize,
  HintTrimLine,
  HintSplitLine,
  HintConnectLines,
  HintSwapStartEnd,
  HintAddPoint,
  HintDeletePoint,

  // --- Model label --------------------------------------------------------
  ModelLabel,

  // --- Preferences dialog -------------------------------------------------
  OptionCaption,
  OptionMarkerFontGroup,
  OptionTabWestern,
  OptionTabJapanese,
  OptionTabChinese,
  OptionFont1,
  OptionFont2,
  OptionFont3,
  OptionSelect,
  OptionClear,
  OptionOthersGroup,
  OptionHideObjectList,
  OptionKeepTool,
  OptionFontNotSelected,
  OptionFontNotFound,
  OptionFontNotCopied,  // %s: the font file
  // LengthUnitText picks this label for a nonzero units flag and UnitPoint for zero, so the view
  // settings dialog shares it with the preferences.
  UnitMillimetre,
  // Shown by ResolutionUnitText for a nonzero units flag only; with points the label is an empty
  // string and takes no slot.
  UnitDpi,
  UnitPoint,

  // --- Bold generator, hatching dialog and hatching progress --------------
  BoldDuplicateLine,
  BoldTooManyPoints,
  BoldZeroLengthLine,
  BoldOutOfArea,
  BoldAcuteAngle,
  GroupBoldChangesAllObjects,
  GroupCannotBeBold,
  // (the hatching dialog's captions come with the hatching dialog)
  HatchGroupName,
  FillProgressCaption,
  FillSearchingClosedArea,
  FillGeneratingLines,

  // --- View settings dialog -----------------------------------------------
  ViewCfgCaption,
  ViewCfgGridGroup,
  ViewCfgShowGrid,
  ViewCfgSnapToGrid,
  ViewCfgGridWidth,
  ViewCfgSnapAngle,
  ViewCfgBackgroundGroup,
  // BackgroundFileCaption returns this for an empty path, in the place where a file name would
  // stand.
  ViewCfgNotSelected,
  ViewCfgSelect,
  ViewCfgClear,
  ViewCfgBrightness,
  ViewCfgContrast,
  ViewCfgSize,
  ViewCfgPosition,
  // The five positions stand in list order, so a row of the position list is the distance from
  // this slot: setting 5 is row 4, which leads to ViewCfgCentre. PositionRow and PositionOfRow
  // count the same way, and a reordering here would put the names out of step with the stored
  // numbers.
  ViewCfgTopLeft,
  ViewCfgTopRight,
  ViewCfgBottomLeft,
  ViewCfgBottomRight,
  ViewCfgCentre,
  ViewCfgPreview,
  ViewCfgOthersGroup,
  ViewCfgShowWriteOrder,
  ViewCfgLineWithFrame,
  ViewCfgOk,
  ViewCfgBitmapFilter,
  ViewCfgBackgroundNotOpened,  // %s: the file's name and extension

  // --- Optimisation dialog ------------------------------------------------
  // (added with the optimisation dialog)

  // --- Status texts of the tools ------------------------------------------
  StatusSelectObjects,
  StatusObjectsSelected,
  StatusLineSelectedPointSelectable,
  StatusPointSelected,
  StatusObjectSelected,
  StatusLineClickStart,
  StatusLineRightClickToEnd,
  StatusCurveClickStart,
  StatusCurveRightClickToEnd,
  StatusRectangleClickCorner,
  StatusRectangleClickDiagonalCorner,
  StatusCircleClickCenter,
  StatusCircleInputRadius,
  StatusArcClickCenter,
  StatusArcClickStart,
  StatusArcClickEnd,
  StatusTextClickPosition,  // both text tools
  StatusHatchClickEnclosedArea,
  StatusDeletePointClickPoint,
  StatusAddPointClickLine,
  StatusCutLineClickPoint,
  StatusConnectClickLine,
  ToolPointNotSelected,
  ToolCannotDeleteGroupMember,

  // --- Property panel -----------------------------------------------------
  UnnamedObject,
  UnknownModel,
  HatchHorizontalLeftToRight,
  HatchHorizontalRightToLeft,
  HatchHorizontalAlternateFromLeft,
  HatchHorizontalAlternateFromRight,
  HatchVerticalTopToBottom,
  HatchVerticalBottomToTop,
  HatchVerticalAlternateFromTop,
  HatchVerticalAlternateFromBottom,
  PanelRootCaption,
  PanelFontDataCaption,
  KindGroup,
  // The kinds follow PanelKind from Lines (1) to TrueTypeText (6), but the group stands first here
  // and last there (7). Counting 7 on from KindGroup would end at PanelButtonUp, so the group
  // needs a case of its own.
  KindLine,
  KindRectangle,
  KindCircle,
  KindArc,
  KindMarkerFont,
  KindTrueTypeFont,
  PanelButtonUp,
  PanelButtonDown,
  PanelButtonDelete,
  PanelButtonGroup,
  PanelButtonUngroup,
  // Same order as the kind names above. PageCaption answers with a page's caption slot, and here
  // too a plain offset fails for the group: CaptionGroup plus 7 is PointColumnOrder.
  CaptionGroup,
  CaptionLine,
  CaptionRectangle,
  CaptionCircle,
  CaptionArc,
  CaptionMarkerFont,
  CaptionTrueTypeFont,
  PointColumnOrder,
  PointColumnX,
  PointColumnY,
  PointColumnType,
  SelectedPointCaption,
  PointXLabel,
  PointYLabel,
  PointTypeLabel,
  // Properties 2 and 3 serve the end points in font-data mode and do not follow the first two: the
  // slot after PointTypeProperty1 is PointTypeStraight. The four must be named one by one, not
  // counted up from PointTypeProperty0.
  PointTypeProperty2,
  PointTypeProperty3,
  StartXLabel,
  StartYLabel,
  CentreXLabel,
  CentreYLabel,
  HeightLabel,
  WidthLabel,
  AngleLabel,
  RadiusXLabel,
  RadiusYLabel,
  RadiusLabel,
  StartAngleLabel,
  EndAngleLabel,
  TextStringLabel,
  TextHeightLabel,
  TextWidthLabel,
  TextStyleLabel,
  TextStyleStraight,
  TextStyleProportional,
  TextStyleJustify,
  TextStyleArcOutside,
  TextStyleArcInside,
  TextStyleArcOutsideProportional,
  TextStyleArcInsideProportional,
  KerningLabel,
  KerningLevel1,
  KerningLevel2,
  KerningLevel3,
  SpaceWidthLabel,
  // The label TextPaneRules starts with in spacingLabel; it stays unless the rules for a layout
  // set another.
  TextIntervalLabel,
  TextAllWidthLabel,
  IntervalAngleLabel,
  LocaleJapanese,
  LocaleWestern,
  LocaleChinese,
  BoldCheck,
  BoldMethodLabel,
  BoldMethodParallel,
  BoldMethodSpiral,
  BoldCountLabel,
  BoldIntervalLabel,
  BoldOrderLabel,
  BoldNoOptimize,
  BoldOptimize,
  SpiralWidthLabel,
  SpiralPeriodLabel,
  SpiralFittingLabel,
  SwitchOff,
  SwitchOn,
  HatchCheck,
  HatchOnlyCheck,
  TrueTypeKerningLabel,
  TrueTypeFaceLabel,
  TrueTypeItalicCheck,
  TrueTypeBoldCheck,
  PanelFaceMissing,
  ObjectNameLabel,
  FontListSelectedCode,
  FontListCount,
  FontListNew,
  FontListEdit,
  FontListDelete,
  FontListChangeCode,
  FontListUndo,
  FontListRedo,

  // --- Command results ----------------------------------------------------
  FailureAlreadyAtBottom,          // 10
  // The numbers beside these names are not slot values: this one is marked 11, but its slot is
  // 299. Casting such a number to TextId would fetch an unrelated text, so a code has to be
  // matched to its name.
  FailureAlreadyOnTop,             // 11
  FailureUngroupOnlyForGroups,     // 14
  FailureCannotSwapStartEnd,       // 36
  FailureCannotModifyPoint,        // 37
  FailureCannotDeletePoint,        // 38
  FailureCannotAddPoint,           // 39
  FailureOnlyForLines,             // 40
  FailureThreePointsNeeded,        // 41
  FailureClickOnLine,              // 42
  FailureCannotConnectSameLine,    // 43
  FailureCannotSplitAtLineEnd,     // 44
  FailureSplitPointNotFound,       // 45
  FailureTrimPointNotFound,        // 47
  FailureTextTooLong,              // 61
  FailureObjectDoesNotFitArea,     // 62
  FailureParameterOutOfRange,      // 63
  FailureMovedOutOfArea,           // 80
  FailureRotatedOutOfArea,         // 81
  FailureContainsEmptyObject,      // 83
  FailureCannotScale,              // 84
  FailureLineNeedsTwoPoints,       // 100
  FailurePointOutOfArea,           // 101
  // One text serves six numbers, so the way from number to slot cannot be reversed; whoever needs
  // the exact cause must keep the number.
  FailureCreateObject,             // 102, 104, 106, 108, 110, 115
  FailureRectangleOutOfArea,       // 103
  FailureCircleOutOfArea,          // 105
  FailureFillCancelled,            // 107
  FailureArcOutOfArea,             // 114
  FailureFillClickedOnLine,        // 120
  FailureFillAreaNotFound,         // 121
  FailureSelectionOutOfArea,       // 130, 140, ..., 180
  FailureCannotMoveSelection,      // 131, 141, 142, ..., 182
  FailureVecFileEmpty,             // 196
  FailureFillCheckParameters,      // 198
  FailureFillClickOutsideArea,     // 199
  FailureFillOutOfArea,            // 200
  FailureTooManyPointsToOptimize,  // 220
  FailureOther,

  // --- Document flow messages ---------------------------------------------
  SaveChangesQuestion,
  ReplaceFileQuestion,
  UnsupportedFile,
  NotLogoFileOrUnsupportedModel,
  // Names the model of the file, whereas ChangeModelSaveQuestion names the new model. Both take
  // one argument, so a mix-up compiles and shows only in the message.
  ChangeModelForFileQuestion,  // %s: the file's model
  ModelMismatchContinueQuestion,
  VecOutOfAreaRescaleQuestion,
  ReadOutOfArea,
  ReadNewerLogoFile,
  ReadFaceMissing,
  ReadFailed,
  LinkedReadFailed,
  SaveOutOfArea,
  SaveTooManyCoordinates,
  SaveFailed,
  ChangeModelSaveQuestion,  // %s: the new model
  // A slot apart from ViewCfgBackgroundNotOpened, which is the one BackgroundNotOpenedText fills
  // with the file's name.
  BackgroundImageOpenFailed,
  NothingToPaste,
  SwappedStartEnd,
  OptimizeBreaksObjectsQuestion,
  SetupSoftwareNotRunning,
  HandOverCancelled,
  HandOverReplaceFileQuestion,

  // --- Wait window --------------------------------------------------------
  WaitMessage,

  // --- Open and save dialog -----------------------------------------------
  FilterLogoFile,
  FilterEditorFile,
  FilterFontFile,
  SidePanelLogoName,
  SidePanelFontName,
  SidePanelShowPreview,
  SidePanelNextPage,
  SidePanelPreviousPage,
  PreviewNotSelected,
  PreviewHidden,
  OpeningFileSaveQuestion,  // %s: the file's name and extension
  // Needs the FormatCatalogueText overload with two arguments. The fields are filled in order, so
  // every translation has to mention the count before ahead of the count after.
  OptimizeReport,           // %s, %s: points before and after
  FileNameInvalid,

  // --- Move, rotate and scale dialogs -------------------------------------
  // (added with the layout dialogs)

  // --- Message box --------------------------------------------------------
  ButtonOk,
  ButtonCancel,
  ButtonYes,
  ButtonNo,
  CaptionError,
  CaptionWarning,
  CaptionInformation,
  CaptionConfirm,

  // --- Upload dialog, file list, transfer messages, connection errors -----
  // (added with the device transfer)
  TransferNoController,
  TransferSeveralControllers,
  TransferControllerBusy,
  TransferControllerInError,
  TransferRemoteControl,
  TransferLinkError,
  TransferDeviceErrorStatus,
  TransferDeviceOutOfMemory,
  TransferDeviceDataScreen,
  TransferCommunicationError,
  TransferTimeout,
  TransferLocalFailure,
  TransferOverwriteQuestion,
  TransferUnsafeRemoteName,
  TransferUnsupportedModel,
  TransferUploadQuestion,
  TransferUploadMismatchQuestion,
  TransferDownloadQuestion,
  TransferDownloadMismatchQuestion,
  TransferUploadCaption,
  TransferDownloadCaption,
  TransferUploadingMessage,
  TransferDownloadingMessage,
  TransferUploadComplete,
  TransferDownloadComplete,
  TransferSendCaption,
  TransferFileNameLabel,
  TransferCommentLabel,
  TransferUploadButton,
  TransferListCaption,
  TransferListComment,
  TransferListFileName,
  TransferListModified,
  TransferListSize,
  TransferDownloadButton,

  // --- Start-up messages --------------------------------------------------
  StartUpFailed,  // followed by "(1)", "(2)" or "(3)"
  StartUpAlreadyRunning,
  StartUpAlreadyRunningOtherEdition,

  // --- Remaining slots ----------------------------------------------------
  ProgramTitleWithVersion,
  FontEditorTitle,
  FontEditorManualPath,
  MenuMergeFontList,
  MenuSaveWithOptimization,
  MenuSaveAsLogo,
  // Not a step of kZoomLadder, which is why it stands apart from the other zoom slots:
  // ZoomLadderIndex(750) is -1, and SteppedZoom goes from there to 100.
  MenuZoom750,
  MenuPointStraight,
  MenuPointSpline,
  ButtonClear,
  ButtonUpdate,
  ButtonUpdateAssignCode,
  MakeBoldFontTool,
  FontTwoLabel,
  OpenFontCaption,
  FilterMarkerFontFile,
  SameFileReplaceQuestion,
  NoNameParenthesised,
  UnitPercent,
  BoldFontSettingPreview,
  BoldLinesLabel,
  BoldPitchLabel,
  UnitLines,
  AvoidSplineOverlap,
  LaserMarkerLabel,
  DrawRegionLabel,
  CodeAssignmentCaption,
  CodeInputLabel,
  ModifyCodeCaption,
  CorrectIsolatedSplineAttribute,
  UndefinedLabel,
  FontListLabel,
  NoneInParentheses,
  LocaleLabel,
  ButtonOverwrite,
  ButtonModifyCode,
  SetupSoftwareNotRunningJapaneseOnly,
  HandOverCancelledJapaneseOnly,
  MaskingFunctions,
  FontModifiedSaveQuestion,
  CharacterModifiedUpdateQuestion,
  NoCodeToAssign,
  NotJisCode,
  NotGb2312Code,
  CodeNotInFontList,
  CodeAlreadyAssignedQuestion,  // %s: the code
  CannotOpenFontFile,
  AddCharacterAction,  // %s: the character
  DeleteCharacterAction,
  UpdateCharacterAction,
  MergeFontAction,  // %s: the font
  SaveFileCaption,
  FileLocationLabel,
  FileTypeLabel,
  UnnamedObjectParenthesised,
  ObsoleteMark,
  SaveFileTitle,
  RedoActionHint,  // %s: the action
  UndoActionHint,
  ModelNotInList,          // %s: the model name
  ManualNotOpened,         // %s: the manual's path
  SettingsSaveFailed,      // %s: the settings file
  // Another text with two fields: each translation must keep the file ahead of the values, as the
  // arguments go in by order and not by name.
  ModelDataDefaultsTaken,  // %s: the model's data file, %s: the values taken
  // These captions stand here and not under the dialog's own heading further up. The place makes
  // no difference to a lookup, which goes by name.
  OptimizeCaption,
  OptimizeDeletePoints,
  OptimizeReorder,
  OptimizeSparse,
  OptimizeSplinize,
  OptimizeLevel,
  RotateCaption,
  RotateAngleLabel,
  UnitDegree,
  MoveCaption,
  MoveXLabel,
  MoveYLabel,
  ScaleCaption,
  ScaleXLabel,
  ScaleYLabel,
  UnitTimes,
  FillParameterCaption,
  HatchIntervalLabel,
  HatchMarginLabel,
  HatchStyleLabel,
  SettingOutOfRange,

  // Not a text but the number of texts, 503, so it has to stay last. MakeSlotTexts refuses it as
  // out of range, and TResourceData::text answers it with an empty view.
  Count
};

// Sizes SlotTexts and the table in TResourceData. MakeSlotTexts also compares a list's length with
// it: 503 entries, none out of range and none repeated, can only be each slot once.
inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::Count);

// Makes no range check. A TextId cast from a number can be as high as 65535, so the result has to
// be compared with kTextCount before it indexes a table, as MakeSlotTexts and TResourceData::text
// do.
constexpr std::size_t SlotIndex(TextId id) { return static_cast<std::size_t>(id); }

}  // namespace quillet
