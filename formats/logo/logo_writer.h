#pragma once
// Writes a logo file in the current version.
#include <string>
#include <string_view>
#include <vector>

#include "formats/logo/logo_records.h"

namespace formats::logo {

enum class WriteResult : uint8_t {
  Done,
  TooManyRecords,  // more than kMaxRecordCount
  StringTooLong,   // a string of more than kMaxStringUnits
};

// `machine`: narrow text, cut to kNameBytes. `records`: the whole tree in
// file order, the root's end record included. `bytes` is left alone unless
// Done.
WriteResult Encode(std::string_view machine, std::u16string_view title, const std::vector<Record>& records,
                   std::string& bytes);

}  // namespace formats::logo
