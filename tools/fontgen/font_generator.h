#pragma once
// The whole run of the generator: read the sources, place and code their
// glyphs, write the marker font.
#include <cstddef>
#include <string>
#include <vector>

#include "tools/fontgen/fontgen_options.h"
#include "tools/fontgen/source_font.h"

namespace fontgen {

struct GenerateResult {
  std::string error;                  // empty on success
  std::vector<std::string> warnings;  // malformed glyphs the sources lost
  std::size_t glyphCount = 0;
  std::size_t fileBytes = 0;
};

// Reads one source file in its format (files beyond 64 MiB are refused).
SourceReadResult ReadSourceFile(const SourceFile& source, char32_t jhfFirstCharacter);

GenerateResult GenerateFont(const FontgenOptions& options);

}  // namespace fontgen
