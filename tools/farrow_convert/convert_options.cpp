/*
 * Reads the command line into ConvertOptions by looking each option name up in one of two tables,
 * flags without a value and options with one. A handler in the value table checks the text,
 * converts it and stores it, and returns false to refuse it. Small helpers do the strict number,
 * pair and keyword parsing the handlers share. Parsing stops at the first error and reports it as
 * text; options handled before that keep their new values, so the caller must look at the error
 * before using them.
 */
#include "tools/farrow_convert/convert_options.h"

#include <fmt/core.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>

namespace farrow_convert {

// The defaults named in this text repeat the initialisers of ConvertOptions in other units, for
// example 90,90 mm for 90000 µm, so a change to one needs the other.
const char kConvertUsage[] =
    "usage: farrow-convert [options] INPUT\n"
    "Converts a drawing, plot file, picture or marker vector file with libfarrow3 and writes the\n"
    "strokes as a marker vector file (.VEC). The marker's field comes from the setup software's\n"
    "files of the environment (MARKSUITE_HOME): the selected model, or --model.\n"
    "\n"
    "Output\n"
    "  -o, --output FILE         the .VEC file to write (default: INPUT's name with .VEC)\n"
    "  --svg FILE                also write the strokes as an SVG picture\n"
    "  --comment TEXT            title of the .VEC file, at most 20 bytes in code page 932\n"
    "Marker\n"
    "  --model NAME              marker model of the setup software (default: its selected model)\n"
    "  --work-size UM            field side in micrometres       } instead of the model's;\n"
    "  --area-pixel N            counts across the field         } all three: no environment\n"
    "  --spot-size UM            spot size in micrometres        } is read\n"
    "Placement\n"
    "  --size W,H                output width and height in mm (default 90,90)\n"
    "  --offset X,Y              reference point from the field centre in mm (default 0,0)\n"
    "  --rotation DEG            counter-clockwise, in degrees (hundredths kept)\n"
    "  --origin POINT            reference point: centre (default), min-min, max-min, min-max,\n"
    "                            max-max, own (the drawing's own origin)\n"
    "  --ratio MODE              free (width and height), width, height, one (1:1); by default\n"
    "                            free, and pictures keep their proportions as large as fits\n"
    "Strokes\n"
    "  --order ORDER             file (default), nearest, right-left, left-right, top-bottom,\n"
    "                            bottom-top\n"
    "  --join, --no-join         join touching strokes of drawings and plots (default: with\n"
    "                            the nearest order)\n"
    "Drawings\n"
    "  --text RULE               double-byte rule of text: japanese (default), chinese\n"
    "  --font FILE               stroke font for single-byte text\n"
    "  --jis1-font FILE          first double-byte stroke font\n"
    "  --jis2-font FILE          second double-byte stroke font\n"
    "                            (HATCH and SOLID areas are filled with lines --pitch apart,\n"
    "                            horizontal or, with --scan-direction columns, vertical)\n"
    "  --layer NAME              convert this layer (repeat for more; default: every layer)\n"
    "Pictures\n"
    "  --picture-mode MODE       scan (default), outline, ordered-dither, diffusion-dither\n"
    "  --dpi N                   resolution, 60 to 2400 (default 96)\n"
    "  --threshold N             grey threshold, 0 to 255 (default 128)\n"
    "  --pitch MM                line pitch of pictures and fills, 0.01 to 2 (default 0.05)\n"
    "  --scan-direction DIR      rows (default) or columns; also the fill direction\n"
    "  --invert                  mark light pixels instead of dark ones\n"
    "  --simplify                simplify traced outlines\n"
    "  -h, --help                show this text\n"
    "\n"
    "Exit codes: 0 converted (a warning is printed), 1 conversion or file failure, 2 bad\n"
    "command line.\n";

namespace {

// Fixed-size fields of the library's records.
constexpr std::size_t kMaxPathBytes = 259;
// Checked while parsing, because BuildParam cuts long names and drops surplus ones without
// reporting it.
constexpr std::size_t kMaxLayerNameBytes = 62;
constexpr std::size_t kMaxLayers = 128;

// Accepts plain decimals independent of the locale. from_chars takes no leading plus, so one is
// removed first, and the fixed format stops at an exponent, so "1e3" is refused for its unread
// rest, just like "12.5mm".
std::optional<double> Decimal(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // from_chars also reads "inf" and "nan", which the isfinite test turns away.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Reads into 64 bits and then applies the bounds. Callers must pass bounds that fit 32 bits, which
// keeps the final cast exact. Unlike Decimal, it refuses a leading plus.
std::optional<int32_t> Integer(std::string_view text, int64_t low, int64_t high) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low ||
      value > high) {
    return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

// "A,B" as two values of `parse`.
template <typename Parse>
bool Pair(const std::string& text, Parse parse, int32_t& first, int32_t& second) {
  // Splits at the first comma, so in "90,90,1" the second part is "90,1", which the number parser
  // refuses.
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  const auto a = parse(text.substr(0, comma)), b = parse(text.substr(comma + 1));
  // Both halves must parse before either target is written.
  if (!a || !b) return false;
  first = *a;
  second = *b;
  return true;
}

// Matches the exact spelling, upper and lower case included.
std::optional<int32_t> Named(const std::string& text, const std::map<std::string, int32_t>& names) {
  const auto found = names.find(text);
  return found == names.end() ? std::nullopt : std::optional(found->second);
}

// Keeps the target's earlier value when there is none to store, and passes on whether there was
// one, which is what a handler returns.
bool Set(std::optional<int32_t> value, int32_t& target) {
  if (value) target = *value;
  return value.has_value();
}

// An empty value is refused, so "--output=" is an error and does not fall back to the default
// name.
bool SetPath(const std::string& value, std::filesystem::path& target) {
  if (value.empty() || value.size() > kMaxPathBytes) return false;
  target = value;
  return true;
}

std::optional<int32_t> HundredthsOfADegree(const std::string& text) {
  const std::optional<double> degrees = Decimal(text);
  if (!degrees) return std::nullopt;
  // "45.678" becomes 4567.8 and is stored as 4568.
  const double hundredths = std::round(*degrees * 100.0);
  // The range is tested while the value is still a double, since converting one that does not fit
  // to int32_t is undefined.
  if (hundredths < INT32_MIN || hundredths > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(hundredths);
}

using ValueHandler = std::function<bool(const std::string& value, ConvertOptions& options)>;

// The table is built on the first call and returned by reference; the parser compares iterators
// from separate calls, which works because they belong to the same map. Handlers written as
// (assignment, true) store the value and report success in one expression.
const std::map<std::string, ValueHandler>& ValueOptions() {
  static const std::map<std::string, ValueHandler> kOptions = {
      {"--output", [](const std::string& v, ConvertOptions& o) { return SetPath(v, o.output); }},
      {"--svg", [](const std::string& v, ConvertOptions& o) { return !v.empty() && (o.svg = v, true); }},
      {"--comment", [](const std::string& v, ConvertOptions& o) { return o.comment = v, true; }},
      {"--model", [](const std::string& v, ConvertOptions& o) { return !v.empty() && (o.model = v, true); }},
      {"--work-size", [](const std::string& v,
                         ConvertOptions& o) { return (o.workSize = Integer(v, 1, INT32_MAX)).has_value(); }},
      {"--area-pixel",
       [](const std::string& v, ConvertOptions& o) {
         // A refused value such as 1 leaves areaPixel unset, because the result is assigned before
         // it is tested.
         return (o.areaPixel = Integer(v, 2, INT32_MAX)).has_value();
       }},
      {"--spot-size", [](const std::string& v,
                         ConvertOptions& o) { return (o.spotSize = Integer(v, 0, INT32_MAX)).has_value(); }},
      {"--size",
       [](const std::string& v, ConvertOptions& o) {
         // Pair has already stored both numbers when the signs are tested, so a negative size is
         // refused but remains in the options. Zero is accepted.
         return Pair(v, MicrometresFromMillimetres, o.sizeX, o.sizeY) && o.sizeX >= 0 && o.sizeY >= 0;
       }},
      {"--offset",
       [](const std::string& v, ConvertOptions& o) {
         return Pair(v, MicrometresFromMillimetres, o.offsetX, o.offsetY);
       }},
      {"--rotation",
       [](const std::string& v, ConvertOptions& o) { return Set(HundredthsOfADegree(v), o.rotation); }},
      {"--origin",
       [](const std::string& v, ConvertOptions& o) {
         return Set(Named(v, {{"centre", 0},
                              {"center", 0},
                              {"min-min", 1},
                              {"max-min", 2},
                              {"min-max", 3},
                              {"max-max", 4},
                              {"own", 5}}),
                    o.originType);
       }},
      {"--ratio",
       [](const std::string& v, ConvertOptions& o) {
         // Set does not fit here because ratioType is optional: it must stay unset unless the user
         // chose a mode, so that an explicit "free" can be told from no choice.
         const std::optional<int32_t> ratio = Named(v, {{"free", 0}, {"width", 1}, {"height", 2}, {"one", 3}});
         if (ratio) o.ratioType = ratio;
         return ratio.has_value();
       }},
      {"--order",
       [](const std::string& v, ConvertOptions& o) {
         // The number for "nearest" is the one Joining() compares with to switch joining on by
         // default, so the two must stay equal.
         return Set(Named(v, {{"file", 0},
                              {"nearest", 1},
                              {"right-left", 2},
                              {"left-right", 3},
                              {"top-bottom", 4},
                              {"bottom-top", 5}}),
                    o.orderType);
       }},
      {"--text",
       [](const std::string& v, ConvertOptions& o) {
         // The local number keeps japaneseText unchanged when the word is unknown.
         int32_t japanese = 0;
         return Set(Named(v, {{"japanese", 1}, {"chinese", 0}}), japanese) &&
                (o.japaneseText = japanese != 0, true);
       }},
      {"--font", [](const std::string& v, ConvertOptions& o) { return SetPath(v, o.strokeFonts[0]); }},
      {"--jis1-font", [](const std::string& v, ConvertOptions& o) { return SetPath(v, o.strokeFonts[1]); }},
      {"--jis2-font", [](const std::string& v, ConvertOptions& o) { return SetPath(v, o.strokeFonts[2]); }},
      {"--layer",
       [](const std::string& v, ConvertOptions& o) {
         // The count is tested before adding, so the 128th name is accepted and the 129th refused.
         if (v.empty() || v.size() > kMaxLayerNameBytes || o.layers.size() == kMaxLayers) return false;
         o.layers.push_back(v);
         return true;
       }},
      {"--picture-mode",
       [](const std::string& v, ConvertOptions& o) {
         return Set(Named(v, {{"scan", 0}, {"outline", 1}, {"ordered-dither", 2}, {"diffusion-dither", 3}}),
                    o.imageMode);
       }},
      {"--dpi",
       [](const std::string& v, ConvertOptions& o) { return Set(Integer(v, 60, 2400), o.imageDpi); }},
      {"--threshold",
       [](const std::string& v, ConvertOptions& o) { return Set(Integer(v, 0, 255), o.threshold); }},
      {"--pitch",
       [](const std::string& v, ConvertOptions& o) {
         // The limits are the 0.01 to 2 mm of the usage text in micrometres. Cutting toward zero
         // comes first, so "0.0099" becomes 9 and is refused.
         const std::optional<int32_t> pitch = MicrometresFromMillimetres(v);
         return pitch && *pitch >= 10 && *pitch <= 2000 && (o.pitch = *pitch, true);
       }},
      {"--scan-direction",
       [](const std::string& v, ConvertOptions& o) {
         return Set(Named(v, {{"rows", 0}, {"columns", 1}}), o.scanDirection);
       }},
  };
  return kOptions;
}

// Flags are applied in the order given, so of --join and --no-join the last one wins. Both store a
// definite value, which overrides the default that depends on the stroke order.
const std::map<std::string, std::function<void(ConvertOptions&)>>& FlagOptions() {
  static const std::map<std::string, std::function<void(ConvertOptions&)>> kFlags = {
      {"--join", [](ConvertOptions& o) { o.join = true; }},
      {"--no-join", [](ConvertOptions& o) { o.join = false; }},
      {"--invert", [](ConvertOptions& o) { o.invert = true; }},
      {"--simplify", [](ConvertOptions& o) { o.simplifyOutlines = true; }},
      {"--help", [](ConvertOptions& o) { o.help = true; }},
  };
  return kFlags;
}

// Short names are matched whole: "-o FILE" and "-o=FILE" work, while "-oFILE" ends as an unknown
// option.
std::string LongName(const std::string& name) {
  if (name == "-o") return "--output";
  if (name == "-h") return "--help";
  return name;
}

}  // namespace

std::optional<int32_t> MicrometresFromMillimetres(const std::string& text) {
  const std::optional<double> millimetres = Decimal(text);
  if (!millimetres) return std::nullopt;
  // The inner rounding removes binary noise before the cut: for "1.001" a product a hair below
  // 1001000 is rounded back to it and gives 1001, where cutting directly could give 1000. A real
  // fraction is still cut, so "0.0019" gives 1.
  const double micrometres = std::trunc(std::round(*millimetres * 1000.0 * 1000.0) / 1000.0);
  if (micrometres < INT32_MIN || micrometres > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(micrometres);
}

ParsedOptions ParseConvertOptions(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  ConvertOptions& options = parsed.options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A lone "-" counts as an input name. An empty argument lands here too, but leaves the input
    // empty and so does not satisfy the check at the end.
    if (argument.empty() || argument[0] != '-' || argument == "-") {
      if (!options.input.empty()) {
        parsed.error = fmt::format("more than one input: {} and {}", options.input.string(), argument);
        return parsed;
      }
      options.input = argument;
      continue;
    }
    // Only the first "=" separates name and value, so a value may contain more of them. Without
    // one, substr takes the whole argument as the name.
    const std::size_t equals = argument.find('=');
    const std::string name = LongName(argument.substr(0, equals));
    // A flag written with "=", such as "--join=yes", skips this branch, is not in the value table
    // either and is reported as unknown.
    if (const auto flag = FlagOptions().find(name);
        flag != FlagOptions().end() && equals == std::string::npos) {
      flag->second(options);
      // Help ends parsing at once, so a missing input or a bad argument after it raises no error;
      // a bad argument before it still does.
      if (options.help) return parsed;
      continue;
    }
    const auto option = ValueOptions().find(name);
    if (option == ValueOptions().end()) {
      parsed.error = fmt::format("unknown option {}", argument);
      return parsed;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      // The next argument is taken even if it starts with a dash, which lets "--offset -5,3" work.
      // Advancing i keeps it from being read again as an option or input.
      value = arguments[++i];
    } else {
      parsed.error = fmt::format("{} needs a value", name);
      return parsed;
    }
    if (!option->second(value, options)) {
      parsed.error = fmt::format("{}: \"{}\" is not a valid value", name, value);
      return parsed;
    }
  }
  // The input does not pass through SetPath, so its presence and length are checked here, once all
  // arguments have been read.
  if (options.input.empty()) {
    parsed.error = "no input file given";
  } else if (options.input.native().size() > kMaxPathBytes) {
    parsed.error = fmt::format("the input path is longer than {} bytes", kMaxPathBytes);
  }
  return parsed;
}

}  // namespace farrow_convert
