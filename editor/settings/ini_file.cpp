/*
 * Moves settings between the fields of IniFile and the sections and keys of an in-memory INI file.
 * One table pairs each key with a pointer to its field, and both Load and Store walk that table,
 * visiting the pointer's type to pick the string, integer or boolean call. A new setting therefore
 * needs a field and a table row, but no change to either loop. FontFile uses member pointers in
 * the same way to reach a font name by set and level.
 */
#include "editor/settings/ini_file.h"

#include <array>
#include <stdexcept>
#include <utility>
#include <variant>

namespace quillet {
namespace {

using TextField = std::u16string IniFile::*;
using IntField = int IniFile::*;
using BoolField = bool IniFile::*;

// One row of the key table. The variant takes its alternative from the type of the member pointer,
// so changing a field from int to bool in IniFile also changes how its key is read and written.
struct Key {
  const char* section;
  const char* name;
  std::variant<TextField, IntField, BoolField> field;
  // Such a key is loaded like the others but skipped by Store; rows that leave this out are
  // written back.
  bool readOnly = false;
};

// Every key of the settings file, in the file's order.
const std::array kKeys = {
    Key{"General", "LastModel", &IniFile::lastModel},
    Key{"General", "LastFontFolder", &IniFile::lastFontFolder},
    Key{"General", "LastLogoFolder", &IniFile::lastLogoFolder},
    Key{"General", "LastBgFolder", &IniFile::lastBgFolder},
    Key{"General", "EditSize", &IniFile::editSize, true},
    Key{"Option", "Monitor", &IniFile::monitor},
    Key{"Option", "BackToSelect", &IniFile::backToSelect},
    Key{"Option", "FontName1", &IniFile::fontName1},
    Key{"Option", "FontName2", &IniFile::fontName2},
    Key{"Option", "FontName3", &IniFile::fontName3},
    Key{"Option", "FontIso1", &IniFile::fontIso1},
    Key{"Option", "FontIso2", &IniFile::fontIso2},
    Key{"Option", "FontIso3", &IniFile::fontIso3},
    Key{"Option", "FontGb1", &IniFile::fontGb1},
    Key{"Option", "FontGb2", &IniFile::fontGb2},
    Key{"Option", "FontGb3", &IniFile::fontGb3},
    Key{"Option", "ShowObjList", &IniFile::showObjList},
    Key{"Option", "ShowWriteOrder", &IniFile::showWriteOrder},
    Key{"View", "GridEnable", &IniFile::gridEnable},
    Key{"View", "SnapEnable", &IniFile::snapEnable},
    Key{"View", "SnapAngle", &IniFile::snapAngle},
    Key{"View", "GridWidth", &IniFile::gridWidth},
    Key{"View", "BackGroundBmp", &IniFile::backGroundBmp},
    Key{"View", "BackGroundDpi", &IniFile::backGroundDpi},
    Key{"View", "Contrast", &IniFile::contrast},
    Key{"View", "Brightness", &IniFile::brightness},
    Key{"View", "BgPos", &IniFile::bgPos},
    Key{"View", "LineWithFrame", &IniFile::lineWithFrame},
    Key{"View", "FilePreview", &IniFile::filePreview},
    Key{"DefalultParameter", "FillInterval", &IniFile::fillInterval},
    Key{"DefalultParameter", "FillAngle", &IniFile::fillAngle},
    Key{"DefalultParameter", "FillOptim", &IniFile::fillOptim},
    Key{"DefalultParameter", "FillMargin", &IniFile::fillMargin},
    Key{"DefalultParameter", "TtfDefault", &IniFile::ttfDefault},
    Key{"Transfer", "UsbLibrary", &IniFile::usbLibrary, true},
    Key{"Bold", "Lines", &IniFile::boldLines},
    Key{"Bold", "Pitch", &IniFile::boldPitch},
    Key{"Bold", "Option", &IniFile::boldOption},
    Key{"CAD", "MinX", &IniFile::cadMinX},
    Key{"CAD", "MinY", &IniFile::cadMinY},
    Key{"CAD", "MaxX", &IniFile::cadMaxX},
    Key{"Optimize", "DelelePnt", &IniFile::deletePoints},
    Key{"Optimize", "ReOrdering", &IniFile::reOrdering},
    Key{"Optimize", "Sparsing", &IniFile::sparsing},
    Key{"Optimize", "Splinizing", &IniFile::splinizing},
    Key{"Optimize", "Level1", &IniFile::level1},
    Key{"Optimize", "Level2", &IniFile::level2},
};

// Joins several lambdas into one visitor by inheriting the call operator of each, so that
// std::visit picks the lambda matching the pointer type held. A pointer type added to the variant
// without a lambda here fails to compile.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Lets the lambda types, which cannot be written out, be deduced from the braces at the call.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

IniFile IniFile::Load(const platform::TWideMemIniFile& file) {
  IniFile settings;  // starts with every default
  for (const Key& key : kKeys) {
    // The field still holds its default at this point and is passed as the fallback, so the
    // defaults are written down just once, in the struct.
    std::visit(Overloaded{
                   [&](TextField f) { settings.*f = file.ReadString(key.section, key.name, settings.*f); },
                   [&](IntField f) { settings.*f = file.ReadInteger(key.section, key.name, settings.*f); },
                   [&](BoolField f) { settings.*f = file.ReadBool(key.section, key.name, settings.*f); },
               },
               key.field);
  }
  return settings;
}

void IniFile::Store(platform::TWideMemIniFile& file) const {
  for (const Key& key : kKeys) {
    // Skipping leaves whatever the in-memory file already holds under this key untouched.
    if (key.readOnly) continue;
    std::visit(Overloaded{
                   [&](TextField f) { file.WriteString(key.section, key.name, this->*f); },
                   [&](IntField f) { file.WriteInteger(key.section, key.name, this->*f); },
                   [&](BoolField f) { file.WriteBool(key.section, key.name, this->*f); },
               },
               key.field);
  }
}

// Rows follow the numeric values of FontSet and columns the level less one: Western with level 2
// gives row 1, column 1, which is fontIso2. Reordering the enum without the rows would return
// names of the wrong set. The result refers to the field itself, so it lives as long as this
// object.
const std::u16string& IniFile::FontFile(FontSet set, int level) const {
  static constexpr std::array<std::array<TextField, 3>, 3> kFontFields = {{
      {&IniFile::fontName1, &IniFile::fontName2, &IniFile::fontName3},
      {&IniFile::fontIso1, &IniFile::fontIso2, &IniFile::fontIso3},
      {&IniFile::fontGb1, &IniFile::fontGb2, &IniFile::fontGb3},
  }};
  if (level < 1 || level > 3) throw std::out_of_range("marker-font level must be 1..3");
  // A set value outside the enum makes the first at() throw std::out_of_range too.
  return this->*kFontFields.at(static_cast<std::size_t>(set)).at(static_cast<std::size_t>(level - 1));
}

// Reuses the const lookup. Casting const away is allowed because this overload runs only on a
// non-const object.
std::u16string& IniFile::FontFile(FontSet set, int level) {
  return const_cast<std::u16string&>(std::as_const(*this).FontFile(set, level));
}

}  // namespace quillet
