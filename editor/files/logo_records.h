#pragma once
// The logo file's records (formats/logo) bound to the model: the objects a
// file's records make, and the records a tree writes.
#include <memory>

#include "editor/model/mdl_group.h"
#include "formats/logo/logo_records.h"
#include "formats/logo/logo_writer.h"

namespace quillet {

// A group record's name, parameters, bold and hatch into `group`.
void BindGroup(const formats::logo::Record& record, MdlGroup& group);
// The object of a leaf record; none when the object refuses what the record
// says of it, or for a curve longer than the editing area could hold (refused
// before it is built, so a few bytes of a hostile file cost no gigabytes).
std::unique_ptr<Model> LeafOf(const formats::logo::Record& record, const ModelSettings* settings);

// The records of a tree in file order, each group closed by its end record;
// false for an object of an unknown kind.
bool WriteRecords(const Model& model, formats::logo::LogoWriter& writer);
// What a tree writes: its records, one per leaf and two per group (its start
// and its end), and the points of its polylines.
struct LogoTally {
  std::size_t records = 0;
  std::size_t points = 0;
};
LogoTally TallyRecords(const Model& model);

}  // namespace quillet
