#pragma once
// The TABLES section of a DXF drawing: its layers, linetypes and text
// styles. Other tables are passed over.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "convlib/dxf/dxf_tokens.h"

namespace farrow {

struct TTableLayer {
  std::string_view name = "0";
  std::string_view linetype = "CONTINUOUS";
  int32_t colour = 7;
  int32_t flags = 0;
};

// A dash pattern: lengths of dashes (positive), gaps (negative) and dots (0).
class TTableLType {
 public:
  std::string_view name = "CONTINUOUS";
  std::string_view description;
  double patternLength = 0;
  int32_t flags = 0;
  int32_t alignment = 65;
  int32_t shapeFlags = 0;  // every group 74 OR-ed in: shapes or texts in the pattern

  // Whether the element count was declared (the elements exist).
  bool HasElements() const { return declared_; }
  int32_t ElementCount() const { return count_; }
  // Elements declared but not given are 0.
  std::size_t GivenElements() const { return elements_.size(); }
  double Element(std::size_t index) const { return index < elements_.size() ? elements_[index] : 0.0; }

  void DeclareElements(int32_t count);
  // Raises FARROW3_STATUS_DXF_SYNTAX before the count is declared; elements
  // beyond the count are ignored.
  void AddElement(double length);

 private:
  bool declared_ = false;
  int32_t count_ = 0;
  std::vector<double> elements_;
};

struct TTableStyle {
  std::string_view name = "STANDARD";
  std::string_view fontFile;
  std::string_view bigFontFile;
  double fixedHeight = 0;
  double widthFactor = 0;
  double lastHeight = 0;
  double obliqueAngle = 0;
  int32_t flags = 0;
  int32_t generationFlags = 0;
};

class TTablesSec {
 public:
  // Reads the section's groups up to and including "0"/"ENDSEC". Raises
  // FARROW3_STATUS_DXF_SYNTAX for a second table of a kind, a record
  // followed by anything but the next record or "ENDTAB", or a bad value.
  void Read(TDxfList& list);

  // Each list exists only when the drawing has that table.
  const std::optional<std::vector<TTableLayer>>& Layers() const { return layers_; }
  const std::optional<std::vector<TTableLType>>& Linetypes() const { return linetypes_; }
  const std::optional<std::vector<TTableStyle>>& Styles() const { return styles_; }

  // The first record of that exact name, or null.
  const TTableLayer* FindLayer(std::string_view name) const;
  const TTableLType* FindLinetype(std::string_view name) const;
  // The first text style of that name, ASCII letters compared without
  // regard to case; null when there is none or no STYLE table.
  const TTableStyle* FindStyle(std::string_view name) const;

 private:
  template <typename Record>
  TDxfGroup ReadRecords(TDxfList& list, std::optional<std::vector<Record>>& table,
                        std::string_view recordName);
  void IndexNames();

  std::optional<std::vector<TTableLayer>> layers_;
  std::optional<std::vector<TTableLType>> linetypes_;
  std::optional<std::vector<TTableStyle>> styles_;
  std::unordered_map<std::string_view, std::size_t> layerIndex_, linetypeIndex_;
  std::unordered_map<std::string, std::size_t> styleIndex_;  // by the name in capitals
};

}  // namespace farrow
