/*
 * Walks the tables section and keeps the records of three table kinds. Read follows which table it
 * is in and, at the first matching record, hands over to ReadRecords, which consumes everything up
 * to "ENDTAB". Each record's groups go to the ReadRecordGroup overload for its type. Once the
 * section ends, the names are indexed for the Find methods. Names stay views into the drawing's
 * text, so that text must outlive this object.
 */
#include "convlib/dxf/tablessec.h"

#include "convlib/farrow3.h"
#include "convlib/strokes/conv_status.h"

namespace farrow {
namespace {

[[noreturn]] void SyntaxError() { RaiseStatus(FARROW3_STATUS_DXF_SYNTAX); }

// The overloads share one name so that the ReadRecords template picks the right one by record
// type. Codes not listed are dropped, and fields without a group keep their defaults.
void ReadRecordGroup(TTableLayer& layer, const TDxfGroup& group) {
  switch (group.code) {
    case 2: layer.name = group.value; break;
    case 6: layer.linetype = group.value; break;
    case 62: layer.colour = DxfInteger(group.value); break;
    case 70: layer.flags = DxfInteger(group.value); break;
    default: break;
  }
}

void ReadRecordGroup(TTableLType& linetype, const TDxfGroup& group) {
  switch (group.code) {
    case 2: linetype.name = group.value; break;
    case 3: linetype.description = group.value; break;
    case 40: linetype.patternLength = DxfNumber(group.value); break;
    case 49: linetype.AddElement(DxfNumber(group.value)); break;
    case 70: linetype.flags = DxfInteger(group.value); break;
    case 72: linetype.alignment = DxfInteger(group.value); break;
    // Must come before the record's first code-49 group, since AddElement raises otherwise.
    case 73: linetype.DeclareElements(DxfInteger(group.value)); break;
    case 74: linetype.shapeFlags |= DxfInteger(group.value); break;
    default: break;
  }
}

void ReadRecordGroup(TTableStyle& style, const TDxfGroup& group) {
  switch (group.code) {
    case 2: style.name = group.value; break;
    case 3: style.fontFile = group.value; break;
    case 4: style.bigFontFile = group.value; break;
    case 40: style.fixedHeight = DxfNumber(group.value); break;
    case 41: style.widthFactor = DxfNumber(group.value); break;
    case 42: style.lastHeight = DxfNumber(group.value); break;
    case 50: style.obliqueAngle = DxfNumber(group.value); break;
    case 70: style.flags = DxfInteger(group.value); break;
    case 71: style.generationFlags = DxfInteger(group.value); break;
    default: break;
  }
}

enum class TTableKind { None, Layer, Linetype, Style };

TTableKind TableKindOf(std::string_view name) {
  if (name == "LAYER") return TTableKind::Layer;
  if (name == "LTYPE") return TTableKind::Linetype;
  if (name == "STYLE") return TTableKind::Style;
  return TTableKind::None;
}

// Stores positions rather than pointers. A table the drawing lacks adds nothing to its index.
template <typename Record>
void IndexByName(const std::optional<std::vector<Record>>& table,
                 std::unordered_map<std::string_view, std::size_t>& index) {
  if (!table) return;
  for (std::size_t i = 0; i < table->size(); ++i) index.emplace((*table)[i].name, i);  // the first one stays
}

// Changes only the bytes 'a' to 'z', whatever the C locale. Keys and lookups both pass through
// here, so "Standard" and "STANDARD" meet.
std::string InCapitals(std::string_view name) {
  std::string capitals(name);
  for (char& c : capitals) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return capitals;
}

template <typename Record>
const Record* Find(const std::optional<std::vector<Record>>& table,
                   const std::unordered_map<std::string_view, std::size_t>& index, std::string_view name) {
  const auto found = index.find(name);
  // A hit implies that the table exists, because the index is filled from it; that is why the
  // optional is dereferenced without a check.
  return found == index.end() ? nullptr : &(*table)[found->second];
}

}  // namespace

void TTableLType::DeclareElements(int32_t count) {
  // A second count does not change the record.
  if (declared_) return;
  declared_ = true;
  count_ = count;
}

void TTableLType::AddElement(double length) {
  if (!declared_) SyntaxError();
  // A negative count is taken as 0 before the cast, which would otherwise turn it into a huge
  // limit. With a count of 2, a third element is dropped.
  if (elements_.size() < static_cast<std::size_t>(count_ > 0 ? count_ : 0)) elements_.push_back(length);
}

// The records of one table, each up to the next code-0 group. Returns the
// group that ends the table ("0"/"ENDTAB").
template <typename Record>
TDxfGroup TTablesSec::ReadRecords(TDxfList& list, std::optional<std::vector<Record>>& table,
                                  std::string_view recordName) {
  if (table) SyntaxError();  // a second table of this kind
  table.emplace();
  for (;;) {
    // The caller has already consumed the "0" group that opens the first record, so a record is
    // added before anything is read. The reference holds for this pass only: the next emplace_back
    // may move the vector's storage.
    Record& record = table->emplace_back();
    TDxfGroup group = list.Next();
    for (; group.code != 0; group = list.Next()) ReadRecordGroup(record, group);
    // The record's closing group is also the start of the next one, so its value decides here
    // whether to stop, go on or fail. "ENDSEC" at this point is an error too.
    if (group.value == "ENDTAB") return group;
    if (group.value != recordName) SyntaxError();
  }
}

void TTablesSec::Read(TDxfList& list) {
  // True from a "TABLE" group until its name or the next code-0 group, so that a code-2 group
  // elsewhere is not taken for a table name.
  bool afterTable = false;
  TTableKind selected = TTableKind::None;
  for (TDxfGroup group = list.Next(); !group.Is(0, "ENDSEC"); group = list.Next()) {
    if (group.code == 2 && afterTable) {
      selected = TableKindOf(group.value);
      afterTable = false;
      continue;
    }
    if (group.code != 0) continue;
    afterTable = group.value == "TABLE";
    if (group.value == "TABLE" || group.value == "ENDTAB") {
      selected = TTableKind::None;
      continue;
    }
    if (selected == TTableKind::Layer && group.value == "LAYER") {
      ReadRecords(list, layers_, "LAYER");
    } else if (selected == TTableKind::Linetype && group.value == "LTYPE") {
      ReadRecords(list, linetypes_, "LTYPE");
    } else if (selected == TTableKind::Style && group.value == "STYLE") {
      ReadRecords(list, styles_, "STYLE");
    } else {
      // Leaves the selection as it is, so an unexpected record ahead of the first matching one
      // does not hide the table.
      continue;
    }
    selected = TTableKind::None;  // the table ended with its "ENDTAB"
  }
  // Done after the loop, when the record lists are complete.
  IndexNames();
}

void TTablesSec::IndexNames() {
  IndexByName(layers_, layerIndex_);
  IndexByName(linetypes_, linetypeIndex_);
  if (styles_) {
    // The capitals are a new string, so this index owns its keys, unlike the two keyed by views.
    // emplace keeps the first of equal names.
    for (std::size_t i = 0; i < styles_->size(); ++i) styleIndex_.emplace(InCapitals((*styles_)[i].name), i);
  }
}

const TTableLayer* TTablesSec::FindLayer(std::string_view name) const {
  return Find(layers_, layerIndex_, name);
}

const TTableLType* TTablesSec::FindLinetype(std::string_view name) const {
  return Find(linetypes_, linetypeIndex_, name);
}

const TTableStyle* TTablesSec::FindStyle(std::string_view name) const {
  const auto found = styleIndex_.find(InCapitals(name));
  return found == styleIndex_.end() ? nullptr : &(*styles_)[found->second];
}

}  // namespace farrow
