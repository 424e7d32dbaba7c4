// farrow-convert: converts one file with libfarrow3, loaded at run time as
// the conversion program loads it, and writes the strokes as a marker
// vector file (and, if asked, an SVG picture). Prints the status, the
// counts and the time each step took.
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/environment_expansion.h"
#include "tools/farrow_convert/conversion_request.h"
#include "tools/farrow_convert/convert_options.h"
#include "tools/farrow_convert/farrow_library.h"
#include "tools/farrow_convert/marker_field.h"
#include "tools/farrow_convert/svg_output.h"
#include "tools/farrow_convert/vec_output.h"

namespace {

// A message to the user. A stream that cannot be written (a full disk, a
// closed pipe) loses the message, never the run.
template <typename... Args>
void Say(std::FILE* stream, fmt::format_string<Args...> format, Args&&... args) {
  // Only the write error is swallowed; an error in formatting an argument is another exception
  // type and still leaves this function.
  try {
    fmt::print(stream, format, std::forward<Args>(args)...);
  } catch (const std::system_error&) {}
}

// Whether writing `output` would replace `input`: the same name, or another
// name (a link, a second spelling) of the same file.
bool SameFile(const std::filesystem::path& output, const std::filesystem::path& input) {
  // Equal names are settled here without touching the disk, so the test holds even when the input
  // does not exist.
  if (output == input) return true;
  std::error_code ec;
  // An output that does not exist yet cannot be equivalent to anything: the call yields false or
  // sets ec, and both count as a different file.
  return std::filesystem::equivalent(output, input, ec) && !ec;
}

using farrow_convert::ConvertOptions;
using farrow_convert::MarkerField;

// Warnings and --help also end with 0. 2 is for a command line the user has to change, such as an
// unknown model or an output over the input; 1 is for work that failed, including a conversion
// that gave no points.
constexpr int kExitConverted = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// Status 34 has three causes; the result's detail tells which.
const char* BlockStatusText(uint8_t detail) {
  // The default covers the undefined block and also a detail value not listed here, so the status
  // line has a text in every case.
  switch (detail) {
    case FARROW3_DETAIL_BLOCK_INSERTS_ITSELF:
      return "DXF block inserts itself, directly or through other blocks";
    case FARROW3_DETAIL_BLOCKS_TOO_DEEP: return "DXF block references nested deeper than 64";
    default: return "DXF block reference to a missing block";
  }
}

// The texts that begin with "warning:" belong to the statuses that Completed accepts besides OK; a
// new status has to be entered in both switches alike. `detail` matters only for the missing block
// status.
const char* StatusText(int32_t status, uint8_t detail) {
  switch (status) {
    case FARROW3_STATUS_OK: return "converted";
    case FARROW3_STATUS_NOT_FOUND: return "source file not found";
    case FARROW3_STATUS_UNREADABLE: return "source file cannot be read, or a vector file of the wrong size";
    case FARROW3_STATUS_UNSUPPORTED_TYPE: return "file type not supported";
    case FARROW3_STATUS_OUTSIDE_FIELD: return "warning: a point lies outside the marking field";
    case FARROW3_STATUS_TOO_MANY_POINTS: return "more than 131072 points";
    case FARROW3_STATUS_NOTHING: return "nothing to convert";
    case FARROW3_STATUS_OUT_OF_RANGE: return "a coordinate or size does not fit";
    case FARROW3_STATUS_BROKEN_STROKES: return "stroke structure broken";
    case FARROW3_STATUS_DXF_SYNTAX: return "DXF syntax error";
    case FARROW3_STATUS_DXF_STYLE_MISSING: return "warning: DXF text style missing";
    case FARROW3_STATUS_DXF_BLOCK_MISSING: return BlockStatusText(detail);
    case FARROW3_STATUS_DXF_COMPLEX_LINETYPE: return "warning: complex line type drawn without dashes";
    case FARROW3_STATUS_DXF_UNSUPPORTED_ENTITY: return "warning: DXF entity type not converted";
    case FARROW3_STATUS_DXF_NO_FONT: return "warning: DXF text but no stroke font";
    case FARROW3_STATUS_DXF_FONT_UNREADABLE: return "warning: a stroke font file is missing or unreadable";
    case FARROW3_STATUS_DXF_CHARACTER_MISSING: return "warning: a character is missing from the stroke fonts";
    case FARROW3_STATUS_HPGL_ERROR: return "HPGL error: a bad number or a degenerate window";
    default: return "internal failure";
  }
}

// Warnings leave a complete result; every other non-zero status is a failure.
bool Completed(int32_t status) {
  switch (status) {
    case FARROW3_STATUS_OK:
    case FARROW3_STATUS_OUTSIDE_FIELD:
    case FARROW3_STATUS_DXF_STYLE_MISSING:
    case FARROW3_STATUS_DXF_COMPLEX_LINETYPE:
    case FARROW3_STATUS_DXF_UNSUPPORTED_ENTITY:
    case FARROW3_STATUS_DXF_NO_FONT:
    case FARROW3_STATUS_DXF_FONT_UNREADABLE:
    case FARROW3_STATUS_DXF_CHARACTER_MISSING: return true;
    // An unknown status counts as a failure, so Run takes no points from such a result.
    default: return false;
  }
}

const char* FileTypeName(int32_t type) {
  static const char* const kNames[] = {"DXF",  "marker vector file", "HPGL", "BMP",
                                       "JPEG", "not supported",      "PNG"};
  // The type number is the index into kNames, so the names must keep the order of the library's
  // numbers with PNG last. A further type needs both a name and a new upper bound here.
  return type >= 0 && type <= FARROW3_FILE_PNG ? kNames[type] : "unknown";
}

bool IsPicture(int32_t type) {
  return type == FARROW3_FILE_BMP || type == FARROW3_FILE_JPEG || type == FARROW3_FILE_PNG;
}

// What to change when a picture does not fit (status 7): at 1:1 its size
// comes from its pixels and the resolution; otherwise from --size, which
// the working picture at --pitch must not outgrow.
std::string PictureFitHint(int32_t ratioType) {
  // A ratio type on either side of the range FREE to BY_HEIGHT counts as 1:1; the three values
  // within it all size the picture from --size.
  const bool oneToOne = ratioType < FARROW3_RATIO_FREE || ratioType > FARROW3_RATIO_BY_HEIGHT;
  if (oneToOne) {
    return "at --ratio one the picture is as large as its pixels at --dpi: give a higher --dpi, or size it "
           "with --ratio width or height";
  }
  return "the picture stretched to --size needs too many working pixels: keep its proportions (leave out "
         "--ratio, or give width or height), a smaller --size or a larger --pitch";
}

// What to change when blocks cannot be drawn (status 34), or nothing to add.
const char* BlockHint(uint8_t detail) {
  // Returns null for a detail it does not know. Run tests for that before printing, because fmt
  // throws on a null string and Say would not catch that exception.
  switch (detail) {
    case FARROW3_DETAIL_BLOCK_UNDEFINED:
      return "the drawing inserts a block its BLOCKS section does not define";
    case FARROW3_DETAIL_BLOCK_INSERTS_ITSELF:
      return "a block that contains an INSERT of itself would never end: remove that INSERT";
    case FARROW3_DETAIL_BLOCKS_TOO_DEEP: return "explode some of the nested blocks in the drawing program";
    default: return nullptr;
  }
}

// Runs from its construction, so the place of the declaration decides what is measured. Reading it
// does not stop it, and the steady clock keeps a change of the system time out of the result.
class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The field of the command line, completed from the environment's model
// when a value is missing.
std::optional<MarkerField> ResolveField(const ConvertOptions& options, int& exitCode) {
  // Three given values make the environment unnecessary, so the program also runs where no setup
  // software is present. A named model is still looked up, so a wrong name is reported even when
  // its values would all be replaced.
  if (options.workSize && options.areaPixel && options.spotSize && !options.model) {
    return MarkerField{{}, *options.workSize, *options.areaPixel, *options.spotSize};
  }
  const farrow_convert::MarkerFieldLookup lookup =
      farrow_convert::ReadMarkerField(platform::ProcessEnvironment(), options.model);
  if (!lookup.field) {
    Say(stderr, "farrow-convert: {}\n", lookup.error);
    // Written only on the path that returns no field. A name missing from the model list is a
    // mistake in the command line; the other lookup errors are failures of the environment.
    exitCode = lookup.unknownModel ? kExitUsage : kExitFailed;
    return std::nullopt;
  }
  if (!lookup.defaultsTaken.empty()) Say(stderr, "farrow-convert: warning: {}\n", lookup.defaultsTaken);
  MarkerField field = *lookup.field;
  // Values of the command line win one by one over those of the model: with only --spot-size
  // given, the work size and the counts stay the model's.
  field.workSize = options.workSize.value_or(field.workSize);
  field.areaPixel = options.areaPixel.value_or(field.areaPixel);
  field.spotSize = options.spotSize.value_or(field.spotSize);
  return field;
}

std::filesystem::path OutputPath(const ConvertOptions& options) {
  // Without --output, "part.dxf" becomes "part.VEC" in the same folder. An input already named
  // "part.VEC" maps to itself, which Run refuses through SameFile.
  if (!options.output.empty()) return options.output;
  return std::filesystem::path(options.input).replace_extension(".VEC");
}

bool Write(const std::filesystem::path& path, const std::string& bytes) {
  if (platform::WriteFileAtomically(path, bytes) == platform::WriteFileResult::Ok) return true;
  Say(stderr, "farrow-convert: cannot write {}\n", path.string());
  return false;
}

// Takes the steps in order of what they depend on: the output name, the field, the library, the
// conversion, then the files. Each step returns its exit code at once on failure, so no file is
// written before there are points to write.
int Run(const ConvertOptions& options) {
  const std::filesystem::path output = OutputPath(options);
  if (SameFile(output, options.input)) {
    Say(stderr, "farrow-convert: the output would replace the input; give --output\n");
    return kExitUsage;
  }
  int exitCode = kExitFailed;
  const std::optional<MarkerField> field = ResolveField(options, exitCode);
  if (!field) return exitCode;

  const Stopwatch loading;
  const farrow_convert::FarrowLibrary library = farrow_convert::FarrowLibrary::Load();
  const double loadMs = loading.Milliseconds();
  // This test must come before any call through `library`: its methods call function pointers that
  // are null when loading failed.
  if (!library.Loaded()) {
    Say(stderr, "farrow-convert: cannot load {}: {}\n", farrow_convert::kFarrowLibraryName, library.Error());
    return kExitFailed;
  }

  TMcLayerTable layers;
  TMcParam param = farrow_convert::BuildParam(options, *field, layers);
  const int32_t type = library.GetConvFileType(param.path);
  // Without a ratio asked for, a picture keeps its proportions.
  const bool fitPicture = IsPicture(type) && !options.ratioType;
  // The first attempt fits the width; the code after the conversion may switch to the height.
  if (fitPicture) param.ratioType = FARROW3_RATIO_BY_WIDTH;
  Say(stdout, "input:   {} ({})\n", options.input.string(), FileTypeName(type));
  Say(stdout, "field:   {} um, {} counts, spot {} um{}\n", field->workSize, field->areaPixel, field->spotSize,
      field->model.empty() ? "" : " (model " + field->model + ")");
  Say(stdout, "library: {}\n", library.Source());

  // Zeroed, so the detail, the entity name and the point pointer read below have defined values
  // even if the library leaves them untouched.
  TMcResult result{};
  const Stopwatch converting;
  int32_t status = library.MultiConvertExt(&param, &result, nullptr, nullptr);
  // As wide as the size may be too tall, or too many working pixels for a
  // tall picture: then as high.
  const bool tooTall = Completed(status) && result.sizeY > param.sizeY;
  // Out of range is not a completed status, so it needs its own test beside tooTall. A ratio the
  // user asked for is never replaced, since fitPicture is false then.
  if (fitPicture && (tooTall || status == FARROW3_STATUS_OUT_OF_RANGE)) {
    param.ratioType = FARROW3_RATIO_BY_HEIGHT;
    // The second status and result replace the first, and everything printed or written below
    // describes this attempt. The time shown covers both.
    status = library.MultiConvertExt(&param, &result, nullptr, nullptr);
  }
  const double convertMs = converting.Milliseconds();
  Say(stdout, "status:  {} ({})\n", status, StatusText(status, result.statusDetail));
  if (status == FARROW3_STATUS_OUT_OF_RANGE && IsPicture(type)) {
    // Uses the ratio type of the last attempt, which may be the one set here and not the one from
    // the command line.
    Say(stdout, "hint:    {}\n", PictureFitHint(param.ratioType));
  }
  if (status == FARROW3_STATUS_DXF_BLOCK_MISSING && BlockHint(result.statusDetail) != nullptr) {
    Say(stdout, "hint:    {}\n", BlockHint(result.statusDetail));
  }
  if (result.unsupportedEntity[0] != '\0') {
    // The name may fill the array without a terminating zero. The string takes the whole array and
    // adds a zero at its end, and c_str() lets the output stop at the first one.
    Say(stdout, "entity:  {} not converted\n",
        std::string(result.unsupportedEntity, sizeof result.unsupportedEntity).c_str());
  }
  // The points are used only with a completed status and a non-null pointer; otherwise the count
  // is 0 and the run ends below.
  const std::size_t count =
      Completed(status) && result.points != nullptr ? static_cast<std::size_t>(result.count) : 0;
  // A completed conversion without points fails too. Neither file has been touched yet, so an
  // earlier output stays as it was.
  if (count == 0) {
    Say(stdout, "time:    load {:.2f} ms, convert {:.2f} ms\n", loadMs, convertMs);
    return kExitFailed;
  }
  const int32_t width = result.sizeX, height = result.sizeY;
  Say(stdout, "points:  {} in {} strokes, {} x {} um\n", count,
      farrow_convert::StrokeCount(result.points, count), width, height);

  const Stopwatch writing;
  // The vector file goes first: if the SVG then cannot be written, the exit code is 1 but the
  // vector file remains.
  if (!Write(output, farrow_convert::EncodeVecFile(options.comment, result.points, count)))
    return kExitFailed;
  Say(stdout, "output:  {}\n", output.string());
  if (!options.svg.empty()) {
    const std::string svg =
        farrow_convert::EncodeSvg(result.points, count, field->workSize, field->areaPixel, field->spotSize);
    if (!Write(options.svg, svg)) return kExitFailed;
    Say(stdout, "svg:     {}\n", options.svg.string());
  }
  // The write time includes encoding both files, as the stopwatch started before the first
  // encoding.
  Say(stdout, "time:    load {:.2f} ms, convert {:.2f} ms, write {:.2f} ms\n", loadMs, convertMs,
      writing.Milliseconds());
  return kExitConverted;
}

}  // namespace

int main(int argc, char** argv) {
  const farrow_convert::ParsedOptions parsed =
      farrow_convert::ParseConvertOptions(std::vector<std::string>(argv + 1, argv + argc));
  // Help is tested before the error, so a command line that has both gets the usage text and exit
  // code 0.
  if (parsed.options.help) {
    // The text goes in as an argument, so braces in it are not read as format fields.
    Say(stdout, "{}", farrow_convert::kConvertUsage);
    return kExitConverted;
  }
  if (!parsed.error.empty()) {
    Say(stderr, "farrow-convert: {}\n(farrow-convert --help lists the options)\n", parsed.error);
    return kExitUsage;
  }
  return Run(parsed.options);
}
