#pragma once
// The generator's command line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/model/kx_char_code.h"

namespace fontgen {

enum class SourceFormat { Jhf, Lff };

struct SourceFile {
  std::filesystem::path path;
  SourceFormat format = SourceFormat::Lff;
};

struct FontgenOptions {
  std::vector<SourceFile> sources;  // earlier sources win a code
  quillet::FontCodeSpace codeSpace = quillet::FontCodeSpace::Japanese;
  std::string title;  // UTF-8
  std::filesystem::path output;
  char32_t reference = U'H';  // sets each source's baseline and cap height
  char32_t jhfFirstCharacter = U' ';
  bool help = false;
};

struct ParsedOptions {
  FontgenOptions options;
  std::string error;  // empty when the command line is usable
};

// Parses the arguments after the program name.
ParsedOptions ParseFontgenOptions(const std::vector<std::string>& arguments);

extern const char kFontgenUsage[];

}  // namespace fontgen
