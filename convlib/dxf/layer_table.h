#pragma once
// Layer names as the layer table holds them: at most 31 characters (a
// double-byte character counting as one) in entries of 63 bytes.
#include <cstdint>
#include <string_view>

#include "convlib/farrow3.h"
#include "convlib/strokes/text_code_page.h"

namespace farrow {

// A name of 32 bytes or more cut to its first 31 characters; shorter names
// unchanged. A lead byte at the very end counts as a character of its own.
std::string_view CutLayerName(std::string_view name, TextLocale locale);

// Fills a caller's table with distinct names, in the order they are added.
class TLayerTableWriter {
 public:
  explicit TLayerTableWriter(TMcLayerTable& table);  // clears the table

  // Adds the cut name unless it is empty or already present. False once the
  // table is full (then nothing more can be added).
  bool Add(std::string_view name, TextLocale locale);
  bool Full() const { return count_ == FARROW3_LAYER_COUNT; }
  int32_t Count() const { return count_; }

 private:
  TMcLayerTable& table_;
  int32_t count_ = 0;
};

// Whether a drawing layer is converted: never an empty name; every other
// name when there is no table; otherwise when the cut name equals an entry.
bool IsLayerSelected(std::string_view name, const TMcLayerTable* table, TextLocale locale);

}  // namespace farrow
