#pragma once
// The bodies of the logo file's records, in every version the reader knows.
#include <memory>
#include <string>

#include "editor/files/byte_reader.h"
#include "editor/model/mdl_group.h"
#include "platform/code_page.h"

namespace quillet {

// Reads the bodies of one file's records.
class LogoRecordReader {
 public:
  LogoRecordReader(ByteReader& in, uint16_t version, const ModelSettings* settings)
      : in_(in), version_(version), settings_(settings) {}

  // A string: UTF-16 (version 2 on), code page 932 bytes (version 1) or
  // nothing (version 0).
  std::u16string String();
  // The body of a group record, into `group`.
  void GroupBody(MdlGroup& group);
  // A new leaf of `kind` (1..6) read from its body; damage throws.
  std::unique_ptr<Model> Leaf(uint8_t kind);

 private:
  ParamBold Bold();
  ParamHatch Hatch();
  // Five int32, or before version 4 four int32 and an int16 in hundredths.
  std::array<int32_t, 5> WideBlock();
  // Three int32 and two int16 in hundredths before version 4.
  std::array<int32_t, 5> ArcBlock();
  int32_t Angle();
  std::unique_ptr<Model> Polyline();
  // A rectangle, ellipse or arc: name, parameter block, bold, hatch. Curves
  // longer than the editing area could hold are damage before they are built.
  template <typename Shape, typename Param>
  std::unique_ptr<Model> ShapeRecord(std::array<int32_t, 5> (LogoRecordReader::*readBlock)(),
                                     ModelResult (Shape::*setParam)(const Param&),
                                     double (*curveLength)(const Param&));
  std::unique_ptr<Model> MarkerText();
  // An object that refuses what the file says of it makes the file damaged.
  static void RequireOk(ModelResult result);

  ByteReader& in_;
  uint16_t version_;
  const ModelSettings* settings_;
};

// Writes the records of a tree in the current version. Throws FileDamage for
// a string that is too long or an object of an unknown kind.
class LogoRecordWriter {
 public:
  explicit LogoRecordWriter(ByteWriter& out) : out_(out) {}
  void String(std::u16string_view text);
  void Tree(const Model& model);

 private:
  void Leaf(const Model& model);
  void Bold(const Model& model);
  void Hatch(const Model& model);
  template <typename Block>
  void Common(uint8_t kind, const Model& model, const Block& block);

  ByteWriter& out_;
};

// Records of a tree: one per leaf, two per group (its start and its end).
std::size_t LogoRecordCount(const Model& model);

}  // namespace quillet
