/*
 * Builds the font's bytes in memory, outline first, because the later tables record its length,
 * extents and counts. Each table is then written big-endian into a map keyed by tag, and the last
 * loop pads the tables, writes the directory and joins them. The map's sorting gives the directory
 * its ascending tags. Nothing is read from disk, so the caller gets a string to hand to an engine.
 */
#pragma once
// A minimal TrueType font file written for a test: one glyph, for 'A', of
// `contours` squares of `side` design units, `side` apart, in rows of 64
// from the origin up, each a contour of four on-curve points; 1024 units per
// em, ascent 800, descent 224, and no OS/2 table.
// Only the tables FreeType needs to draw it.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

namespace quillet::testing {

// Appends numbers high byte first and returns itself, so a table reads as one chain of fields.
class BigEndian {
 public:
  BigEndian& u16(uint32_t v) { return put(v, 2); }
  BigEndian& u32(uint32_t v) { return put(v, 4); }
  BigEndian& zeros(int n) { bytes_.append(static_cast<std::size_t>(n), '\0'); return *this; }
  const std::string& bytes() const { return bytes_; }

 private:
  // Sends the low n bytes of v: 0x0102 as two bytes gives 01, then 02. Higher bits are dropped, so
  // a negative value cast to 16 bits comes out in two's complement.
  BigEndian& put(uint32_t v, int n) {
    for (int i = n - 1; i >= 0; --i) bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return *this;
  }
  std::string bytes_;
};

// Points are numbered and counted in 16 bits, so contours must stay below 16384. Coordinates are
// signed 16-bit, which limits side to 255 once a row is full.
inline std::string SquareGlyphFont(int contours, int side) {
  constexpr int kPerRow = 64;
  const int points = 4 * contours;
  // Both extents include the gap after the last square: 3000 squares of side 4 give 2 × 4 × 64 =
  // 512 wide and 8 × 47 = 376 high.
  const int width = 2 * side * std::min(contours, kPerRow);
  const int height = 2 * side * ((contours + kPerRow - 1) / kPerRow);
  BigEndian glyph;
  glyph.u16(static_cast<uint16_t>(contours)).u16(0).u16(0).u16(static_cast<uint16_t>(width))
      .u16(static_cast<uint16_t>(height));
  // The last point of each contour: 3, 7, 11 and so on.
  for (int c = 0; c < contours; ++c) glyph.u16(static_cast<uint16_t>(4 * c + 3));
  glyph.u16(0);                                                // no instructions
  std::string flags(static_cast<std::size_t>(points), '\x01');  // on curve, 16-bit deltas
  BigEndian xs, ys;
  int x = 0, y = 0;  // the previous point
  // Coordinates are stored as steps from the previous point, also across contours. With side 4,
  // going from (0, 4) to the second square's (8, 0) writes 8 and -4, the latter as 0xFFFC.
  const auto moveTo = [&](int toX, int toY) {
    xs.u16(static_cast<uint16_t>(toX - x));
    ys.u16(static_cast<uint16_t>(toY - y));
    x = toX;
    y = toY;
  };
  for (int c = 0; c < contours; ++c) {
    const int left = 2 * side * (c % kPerRow), bottom = 2 * side * (c / kPerRow);
    moveTo(left, bottom);
    moveTo(left + side, bottom);
    moveTo(left + side, bottom + side);
    moveTo(left, bottom + side);
  }
  std::string glyf = glyph.bytes() + flags + xs.bytes() + ys.bytes();
  // The unsigned negation wraps, so this is the count of bytes up to the next multiple of 4: 10
  // bytes get 2 more. It comes before `loca`, whose last offset is the padded length.
  glyf.append(-glyf.size() % 4, '\0');

  std::map<std::string, std::string> tables;
  tables["glyf"] = glyf;
  // Two glyphs need three offsets. Glyph 0 runs from 0 to 0 and is empty; glyph 1 takes the whole
  // of `glyf`.
  tables["loca"] = BigEndian().u32(0).u32(0).u32(static_cast<uint32_t>(glyf.size())).bytes();
  // The 1 near the end declares 32-bit `loca` offsets and must agree with the u32 entries above.
  tables["head"] = BigEndian().u32(0x00010000).u32(0).u32(0).u32(0x5F0F3CF5).u16(0).u16(1024).zeros(16)
                       .u16(0).u16(0).u16(static_cast<uint16_t>(width)).u16(static_cast<uint16_t>(height)).u16(0).u16(8).u16(2)
                       .u16(1).u16(0)
                       .bytes();
  // The closing 2 is the number of advance and bearing pairs in `hmtx`.
  tables["hhea"] = BigEndian().u32(0x00010000).u16(800).u16(static_cast<uint16_t>(-224)).u16(0)
                       .u16(static_cast<uint16_t>(width)).zeros(6).u16(1).u16(0).u16(0).zeros(8).u16(0).u16(2)
                       .bytes();
  tables["maxp"] = BigEndian().u32(0x00010000).u16(2).u16(static_cast<uint16_t>(points))
                       .u16(static_cast<uint16_t>(contours)).u16(0).u16(0).u16(2).zeros(16).bytes();
  tables["hmtx"] = BigEndian().u16(500).u16(0).u16(static_cast<uint16_t>(width)).u16(0).bytes();
  // Format 4: 'A' to glyph 1, then the closing segment.
  tables["cmap"] = BigEndian().u16(0).u16(1).u16(3).u16(1).u32(12)
                       .u16(4).u16(32).u16(0).u16(4).u16(4).u16(1).u16(0)
                       .u16('A').u16(0xFFFF).u16(0).u16('A').u16(0xFFFF)
                       .u16(static_cast<uint16_t>(1 - 'A')).u16(1).u16(0).u16(0)
                       .bytes();

  BigEndian file;
  const auto count = static_cast<uint16_t>(tables.size());
  // The search fields 64 and 2 suit four to seven tables. There are seven here, so the last field
  // is 7 × 16 - 64 = 48.
  file.u32(0x00010000).u16(count).u16(64).u16(2).u16(static_cast<uint16_t>(count * 16 - 64));
  // Data begins after the 12-byte header and the 16-byte records, at 124 for seven tables, which
  // is a multiple of 4 and keeps the padded tables aligned.
  std::size_t offset = 12 + 16 * tables.size();
  std::string data;
  for (auto& [tag, table] : tables) {
    table.append(-table.size() % 4, '\0');
    file.u32(static_cast<uint32_t>(tag[0] << 24 | tag[1] << 16 | tag[2] << 8 | tag[3])).u32(0)
        .u32(static_cast<uint32_t>(offset + data.size())).u32(static_cast<uint32_t>(table.size()));
    data += table;
  }
  return file.bytes() + data;
}

}  // namespace quillet::testing
