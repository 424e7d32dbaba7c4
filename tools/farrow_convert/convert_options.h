#pragma once
// The command line of farrow-convert: what to convert, where to write it and
// the conversion parameters, in the units a user types (millimetres,
// degrees) already turned into the library's (micrometres, hundredths of a
// degree). Defaults are those of a fresh conversion program.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace farrow_convert {

struct ConvertOptions {
  std::filesystem::path input;
  std::filesystem::path output;  // empty: the input's name with ".VEC"
  std::filesystem::path svg;     // empty: no SVG
  std::string comment;           // UTF-8; the .VEC title

  // The marker's field: from the selected (or named) model of the setup
  // software's files, unless all three are given.
  std::optional<std::string> model;
  std::optional<int32_t> workSize;   // µm
  std::optional<int32_t> areaPixel;  // counts
  std::optional<int32_t> spotSize;   // µm

  int32_t sizeX = 90000, sizeY = 90000;  // µm
  int32_t offsetX = 0, offsetY = 0;      // µm
  int32_t rotation = 0;                  // hundredths of a degree, counter-clockwise
  int32_t originType = 0;
  // Unset: width and height for drawings and plots; pictures keep their
  // proportions, as large as fits the size.
  std::optional<int32_t> ratioType;
  int32_t orderType = 0;
  std::optional<bool> join;  // unset: on with the nearest-neighbour order
  bool japaneseText = true;  // the double-byte rule of drawing text
  std::filesystem::path strokeFonts[3];
  std::vector<std::string> layers;  // empty: every layer
  int32_t imageMode = 0;
  int32_t imageDpi = 96;
  int32_t threshold = 128;
  int32_t pitch = 50;  // µm: scan lines of pictures, fill lines of drawings
  int32_t scanDirection = 0;
  bool invert = false;
  bool simplifyOutlines = false;

  bool help = false;

  bool Joining() const { return join.value_or(orderType == 1); }
};

struct ParsedOptions {
  ConvertOptions options;
  std::string error;  // empty when the command line is usable
};

// Parses the arguments after the program name. Options take their value as
// the next argument or after "=".
ParsedOptions ParseConvertOptions(const std::vector<std::string>& arguments);

// Micrometres from millimetres as typed ("12.5", "-0.001"): rounded to a
// thousandth of a micrometre (halves away from zero), then cut toward zero.
// nullopt for anything else, or beyond 32 bits.
std::optional<int32_t> MicrometresFromMillimetres(const std::string& text);

extern const char kConvertUsage[];

}  // namespace farrow_convert
