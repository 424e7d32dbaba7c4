/*
 * Turns the argument list into options or a single error message. The parse loop walks name and
 * value pairs and stops at the first problem; small converters return nullopt for a value they
 * cannot accept. Checks that need the whole command line wait until the loop is done: first that
 * the required options are there, then which format each source has. Help cuts the parse short, so
 * the options returned with it may be incomplete.
 */
#include "tools/fontgen/fontgen_options.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "platform/code_page.h"

namespace fontgen {

// The defaults named in the text repeat the initial values in FontgenOptions and have to be kept
// in step with them.
const char kFontgenUsage[] =
    "usage: marksuite-fontgen --source FILE [--source FILE ...] --codespace japanese|western|chinese\n"
    "                         --title TITLE --output FILE.FON [options]\n"
    "Turns stroke fonts (Hershey .jhf, CAD .lff) into a marker font.\n"
    "  --source FILE        a source font; earlier sources win a code\n"
    "  --format jhf|lff     read every source in this format (default: from the extension)\n"
    "  --codespace SPACE    japanese (code page 932), western (1252), chinese (GB2312)\n"
    "  --title TITLE        the font's title, at most 31 bytes in code page 932\n"
    "  --output FILE        the marker font to write\n"
    "  --reference CHAR     the glyph whose height is the cap height (default H)\n"
    "  --first-char N       the character of a .jhf file's first record (default 32)\n";

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::optional<SourceFormat> FormatNamed(const std::string& name) {
  if (name == "jhf") return SourceFormat::Jhf;
  if (name == "lff") return SourceFormat::Lff;
  return std::nullopt;
}

std::optional<quillet::FontCodeSpace> CodeSpaceNamed(const std::string& name) {
  static const std::map<std::string, quillet::FontCodeSpace> kNames = {
      {"japanese", quillet::FontCodeSpace::Japanese},
      {"western", quillet::FontCodeSpace::Western},
      {"chinese", quillet::FontCodeSpace::SimplifiedChinese},
  };
  const auto found = kNames.find(name);
  return found == kNames.end() ? std::nullopt : std::optional(found->second);
}

std::optional<char32_t> SingleCharacter(const std::string& utf8) {
  const std::u16string text = platform::Utf8ToUtf16(utf8);
  // Characters beyond U+FFFF take two UTF-16 units and are refused here, as is U+FFFD, the
  // replacement character.
  if (text.size() != 1 || text[0] == 0xFFFD) return std::nullopt;
  return text[0];
}

std::optional<char32_t> CharacterNumber(const std::string& text) {
  // from_chars does not accept a 0x prefix itself, so it is cut off and picks the base: "0x41" and
  // "65" both give 65.
  const bool hex = text.starts_with("0x") || text.starts_with("0X");
  const std::string_view digits = std::string_view(text).substr(hex ? 2 : 0);
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
  // The end test refuses trailing text: "12a" parses as 12 but stops before the "a". A bare "0x"
  // leaves no digits, and 65536 is over the limit.
  if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size() || value > 0xFFFF) {
    return std::nullopt;
  }
  return static_cast<char32_t>(value);
}

// Sources whose format was not given take it from their extension.
std::string ResolveFormats(std::vector<SourceFile>& sources, std::optional<SourceFormat> forced) {
  for (SourceFile& source : sources) {
    if (forced) {
      source.format = *forced;
      continue;
    }
    std::string extension = Lower(source.path.extension().string());
    // ROMANS.JHF arrives here as ".jhf" and leaves as "jhf"; a path without an extension stays
    // empty, which FormatNamed refuses.
    if (!extension.empty()) extension.erase(0, 1);  // the dot
    const std::optional<SourceFormat> format = FormatNamed(extension);
    if (!format) return fmt::format("cannot tell the format of {}: use --format", source.path.string());
    source.format = *format;
  }
  return {};
}

std::string CheckComplete(const FontgenOptions& options, bool codeSpaceGiven) {
  if (options.sources.empty()) return "no --source given";
  // codeSpace starts out as Japanese, so its value cannot show whether the option was given; the
  // flag can.
  if (!codeSpaceGiven) return "no --codespace given";
  if (options.title.empty()) return "no --title given";
  if (options.output.empty()) return "no --output given";
  return {};
}

}  // namespace

ParsedOptions ParseFontgenOptions(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  FontgenOptions& options = parsed.options;
  std::optional<SourceFormat> forcedFormat;
  bool codeSpaceGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name == "--help" || name == "-h") {
      options.help = true;
      return parsed;
    }
    if (i + 1 == arguments.size()) {
      parsed.error = fmt::format("{} needs a value", name);
      return parsed;
    }
    // The value is taken as it stands, even if it looks like an option: after --title, "--help"
    // becomes the title.
    const std::string& value = arguments[++i];
    bool valid = true;
    if (name == "--source") {
      // Lff only fills the field; ResolveFormats sets the real format after the loop.
      options.sources.push_back({value, SourceFormat::Lff});
    } else if (name == "--format") {
      // Kept aside instead of applied at once, so it also reaches sources named later on the
      // command line.
      forcedFormat = FormatNamed(value);
      valid = forcedFormat.has_value();
    } else if (name == "--codespace") {
      const auto space = CodeSpaceNamed(value);
      valid = codeSpaceGiven = space.has_value();
      if (space) options.codeSpace = *space;
    } else if (name == "--title") {
      options.title = value;
    } else if (name == "--output") {
      options.output = value;
    } else if (name == "--reference") {
      const auto character = SingleCharacter(value);
      valid = character.has_value();
      if (character) options.reference = *character;
    } else if (name == "--first-char") {
      const auto character = CharacterNumber(value);
      valid = character.has_value();
      if (character) options.jhfFirstCharacter = *character;
    } else {
      parsed.error = fmt::format("unknown option {}", name);
      return parsed;
    }
    if (!valid) {
      parsed.error = fmt::format("{}: \"{}\" is not a valid value", name, value);
      return parsed;
    }
  }
  parsed.error = CheckComplete(options, codeSpaceGiven);
  if (parsed.error.empty()) parsed.error = ResolveFormats(options.sources, forcedFormat);
  return parsed;
}

}  // namespace fontgen
