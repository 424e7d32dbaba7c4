#pragma once
// The editor's settings: every key of its settings file with its default.
// Field order follows the file's key order; the key table in ini_file.cpp is
// the one place that ties a field to its section and key.
#include <string>

#include "platform/wide_mem_ini_file.h"

namespace quillet {

// The three marker-font sets and the three levels of each.
enum class FontSet { Japanese = 0, Western = 1, SimplifiedChinese = 2 };

struct IniFile {
  // [General]
  std::u16string lastModel = u"KX-615";
  std::u16string lastFontFolder;
  std::u16string lastLogoFolder;
  std::u16string lastBgFolder;
  int editSize = 2000000;  // read only, never written back
  // [Option]
  std::u16string monitor;
  bool backToSelect = true;
  std::u16string fontName1, fontName2, fontName3;  // set 0, Japanese
  std::u16string fontIso1, fontIso2, fontIso3;     // set 1, Western
  std::u16string fontGb1, fontGb2, fontGb3;        // set 2, Simplified Chinese
  bool showObjList = true;
  bool showWriteOrder = false;
  // [View]
  bool gridEnable = true;
  bool snapEnable = true;
  int snapAngle = 15000;  // thousandths of a degree
  int gridWidth = 5000;   // micrometres
  std::u16string backGroundBmp;
  int backGroundDpi = 100;
  int contrast = 50;
  int brightness = 85;
  int bgPos = 1;  // 1 top left, 2 top right, 3 bottom left, 4 bottom right, 5 centre
  bool lineWithFrame = true;
  bool filePreview = false;
  // [DefalultParameter] (the section name is spelt so in every settings file)
  int fillInterval = 200;
  int fillAngle = 0;
  int fillOptim = 0;
  int fillMargin = 0;
  std::u16string ttfDefault;
  // The USB chip library by name or path (set by hand, never written);
  // empty: the library's own name.
  std::u16string usbLibrary;
  // [Bold]
  int boldLines = 1;
  int boldPitch = 1;
  int boldOption = 3;
  // [CAD]
  int cadMinX = 0;
  int cadMinY = 0;
  int cadMaxX = 10000;
  // [Optimize]
  bool deletePoints = true;  // key "DelelePnt"
  bool reOrdering = true;
  bool sparsing = true;
  bool splinizing = false;
  int level1 = 0;
  int level2 = 0;

  // Reads every key; a missing or malformed key keeps the field's default.
  static IniFile Load(const platform::TWideMemIniFile& file);
  // Writes every key but EditSize into the in-memory file (not to disk).
  void Store(platform::TWideMemIniFile& file) const;

  // File name of a marker font: level 1..3 of a set.
  std::u16string& FontFile(FontSet set, int level);
  const std::u16string& FontFile(FontSet set, int level) const;
};

}  // namespace quillet
