// marksuite-fontgen: turns stroke fonts into a marker font (.FON).
#include <fmt/core.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/fontgen/font_generator.h"
#include "tools/fontgen/fontgen_options.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const fontgen::ParsedOptions parsed = fontgen::ParseFontgenOptions(arguments);
  // Tested before the error and printed to stdout with status 0, since asking for help is a
  // success even when the other options are incomplete.
  if (parsed.options.help) {
    fmt::print("{}", fontgen::kFontgenUsage);
    return 0;
  }
  if (!parsed.error.empty()) {
    fmt::print(stderr, "marksuite-fontgen: {}\n{}", parsed.error, fontgen::kFontgenUsage);
    // Status 2 marks an unusable command line, 1 a run that failed.
    return 2;
  }
  try {
    const fontgen::GenerateResult result = fontgen::GenerateFont(parsed.options);
    // Warnings go to stderr, which leaves stdout with just the summary line.
    for (const std::string& warning : result.warnings)
      fmt::print(stderr, "marksuite-fontgen: warning: {}\n", warning);
    if (!result.error.empty()) {
      fmt::print(stderr, "marksuite-fontgen: {}\n", result.error);
      return 1;
    }
    fmt::print("{}: {} glyphs, {} bytes\n", parsed.options.output.string(), result.glyphCount,
               result.fileBytes);
  } catch (const std::exception& error) {
    // EncodeFon reports a point outside its range by throwing, and GenerateFont does not catch it,
    // so it ends here.
    fmt::print(stderr, "marksuite-fontgen: {}\n", error.what());
    return 1;
  }
  return 0;
}
