#pragma once
// The run-length encodings of Windows bitmaps: 8-bit runs (one palette index
// a byte) and 4-bit runs (two indices a byte, high nibble first). The data is
// a sequence of byte pairs: a count and a value repeat the value (4-bit: its
// two nibbles in turn); a zero count is an escape: 0 ends the row, 1 ends
// the picture, 2 moves right and up by the next two bytes, and 3..255 is
// that many literal indices, padded to an even number of bytes.
#include <cstdint>
#include <string_view>

namespace farrow {

// Decodes `data` into `indices`: width × height palette indices, one byte a
// pixel, rows from the top (the runs store the bottom row first). Pixels the
// runs skip keep their value; pixels beyond a row's end are dropped; codes
// after the last row are not read. False when the data ends before the
// end-of-picture code while rows are still to come.
bool DecodeBmpRuns(std::string_view data, bool fourBit, uint32_t width, uint32_t height, uint8_t* indices);

}  // namespace farrow
