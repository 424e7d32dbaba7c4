// The command line of farrow-convert and the parameter record made from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/farrow_convert/conversion_request.h"
#include "tools/farrow_convert/convert_options.h"

namespace farrow_convert {
namespace {

// Adds an input path, so that a test names only its options. The path comes last and would stand
// where a missing value belongs, so tests of a missing value or input call ParseConvertOptions
// directly.
ParsedOptions Parse(std::vector<std::string> arguments) {
  arguments.push_back("in.plt");
  return ParseConvertOptions(arguments);
}

// Returns a copy, so EXPECT_EQ binds its references to a temporary and not to a field of the
// record, which matters if a field is packed and misaligned.
template <typename T>
constexpr T Value(T value) {
  return value;
}

TEST(ConvertOptions, ValuesInUserUnitsBecomeLibraryUnits) {
  const ParsedOptions parsed = Parse({"--size",
                                      "50.5,0.0004",
                                      "--offset=-12.3456,+7",
                                      "--rotation",
                                      "-90.125",
                                      "--origin",
                                      "max-min",
                                      "--ratio",
                                      "height",
                                      "--order",
                                      "nearest",
                                      "--pitch",
                                      "0.0125",
                                      "--dpi",
                                      "300",
                                      "--threshold",
                                      "0",
                                      "--picture-mode",
                                      "diffusion-dither",
                                      "--scan-direction",
                                      "columns",
                                      "--invert",
                                      "--simplify",
                                      "--text",
                                      "chinese",
                                      "-o",
                                      "out.VEC",
                                      "--svg",
                                      "out.svg",
                                      "--comment",
                                      "Logo"});
  ASSERT_EQ(parsed.error, "");
  const ConvertOptions& o = parsed.options;
  EXPECT_EQ(o.input, "in.plt");
  EXPECT_EQ(o.sizeX, 50500);
  EXPECT_EQ(o.sizeY, 0);  // 0.4 µm, cut toward zero
  // -12.3456 mm is -12345.6 µm; the cut toward zero gives -12345 where rounding would give -12346.
  EXPECT_EQ(o.offsetX, -12345);
  EXPECT_EQ(o.offsetY, 7000);
  EXPECT_EQ(o.rotation, -9013);  // hundredths, halves away from zero
  EXPECT_EQ(o.originType, 2);
  // An optional keeps a ratio left out distinct from a chosen one; in the record test below, a
  // missing ratio ends up as 0.
  EXPECT_EQ(o.ratioType, std::optional<int32_t>(2));
  EXPECT_EQ(o.orderType, 1);
  EXPECT_TRUE(o.Joining());  // on with the nearest order
  // 0.0125 mm is 12.5 µm, cut to 12.
  EXPECT_EQ(o.pitch, 12);
  EXPECT_EQ(o.imageDpi, 300);
  // Zero is a valid threshold and must not be taken for a missing one.
  EXPECT_EQ(o.threshold, 0);
  EXPECT_EQ(o.imageMode, 3);
  EXPECT_EQ(o.scanDirection, 1);
  EXPECT_TRUE(o.invert);
  EXPECT_TRUE(o.simplifyOutlines);
  EXPECT_FALSE(o.japaneseText);
  EXPECT_EQ(o.output, "out.VEC");
  EXPECT_EQ(o.svg, "out.svg");
  EXPECT_EQ(o.comment, "Logo");
}

TEST(ConvertOptions, MillimetresRoundToThousandthsOfAMicrometreThenCut) {
  // Cutting alone would turn 1000.9996 into 1000. Rounding to three decimals first lets a value a
  // hair below a whole micrometre reach it before the cut.
  EXPECT_EQ(MicrometresFromMillimetres("1.00099949"), 1000);  // 1000.99949 µm: 1000.999
  EXPECT_EQ(MicrometresFromMillimetres("1.0009996"), 1001);   // 1000.9996 µm: 1001.000
  // -2000.5 µm is cut toward zero; rounding down would give -2001.
  EXPECT_EQ(MicrometresFromMillimetres("-2.0005"), -2000);
  // This is the largest signed 32-bit value, so one micrometre more must give no value instead of
  // wrapping.
  EXPECT_EQ(MicrometresFromMillimetres("2147483.647"), 2147483647);
  EXPECT_EQ(MicrometresFromMillimetres("2147483.648"), std::nullopt);
}

TEST(ConvertOptions, GarbageIsRefusedWithTheOptionNamed) {
  // Some values are refused for their form and others for their range. A ratio of 2 fails although
  // height is stored as 2, because the option takes names and not codes. A negative size fails,
  // while the test above accepts a negative offset.
  const std::vector<std::vector<std::string>> cases = {
      {"--size", "50"},
      {"--size", "50,x"},
      {"--size", "-1,5"},
      {"--size", "1e3,5"},
      {"--offset", "1,,2"},
      {"--rotation", "ninety"},
      {"--rotation", "inf"},
      {"--rotation", "99999999999"},
      {"--origin", "middle"},
      {"--ratio", "2"},
      {"--order", "sideways"},
      {"--dpi", "59"},
      {"--dpi", "96dpi"},
      {"--threshold", "256"},
      {"--threshold", "-1"},
      {"--pitch", "3"},
      {"--pitch", "0.001"},
      {"--work-size", "0"},
      {"--area-pixel", "1"},
      {"--spot-size", "-5"},
      {"--picture-mode", "x"},
      {"--scan-direction", "up"},
      {"--text", "korean"},
      {"--layer", ""},
      {"--layer", std::string(63, 'L')},
      {"--font", std::string(260, 'f')},
      {"--model", ""},
  };
  for (const std::vector<std::string>& arguments : cases) {
    SCOPED_TRACE(arguments[0] + " " + arguments[1]);
    const ParsedOptions parsed = Parse(arguments);
    // Both the option and the reason must appear, so a refusal for some other cause does not pass.
    EXPECT_NE(parsed.error.find(arguments[0]), std::string::npos) << parsed.error;
    EXPECT_NE(parsed.error.find("not a valid value"), std::string::npos) << parsed.error;
  }
}

TEST(ConvertOptions, CommandLineMistakes) {
  EXPECT_EQ(ParseConvertOptions({}).error, "no input file given");
  EXPECT_EQ(ParseConvertOptions({"a.plt", "b.plt"}).error, "more than one input: a.plt and b.plt");
  EXPECT_EQ(ParseConvertOptions({"a.plt", "--size"}).error, "--size needs a value");
  EXPECT_EQ(ParseConvertOptions({"a.plt", "--sizes", "1,1"}).error, "unknown option --sizes");
  // A flag takes no value, so the whole argument is reported as an unknown option.
  EXPECT_EQ(ParseConvertOptions({"a.plt", "--invert=yes"}).error, "unknown option --invert=yes");
  EXPECT_EQ(ParseConvertOptions({std::string(260, 'p')}).error, "the input path is longer than 259 bytes");
  // Help ends the parsing: what follows is not looked at.
  EXPECT_TRUE(ParseConvertOptions({"-h", "--dpi", "1"}).options.help);
  // A dpi of 1 would be refused if it were read.
  EXPECT_EQ(ParseConvertOptions({"-h", "--dpi", "1"}).error, "");
}

TEST(ConvertOptions, TheRecordCarriesEveryOption) {
  ParsedOptions parsed = Parse({"--layer", "Outline", "--layer", "Text", "--font", "fonts/ISO1.FON",
                                "--no-join", "--order", "nearest", "--pitch", "0.2"});
  ASSERT_EQ(parsed.error, "");
  // BuildParam fills this table and the record only points to it, so the table must outlive the
  // record.
  TMcLayerTable layers;
  const TMcParam param = BuildParam(parsed.options, MarkerField{"KX-615", 110000, 55000, 180}, layers);
  EXPECT_STREQ(param.path, "in.plt");
  // No field options were given, so these three values come from the MarkerField.
  EXPECT_EQ(Value(param.workSize), 110000);
  EXPECT_EQ(Value(param.areaPixel), 55000);
  EXPECT_EQ(Value(param.spotSize), 180);
  EXPECT_EQ(Value(param.sizeX), 90000);  // the conversion program's default
  EXPECT_EQ(Value(param.ratioType), 0);
  EXPECT_EQ(Value(param.orderType), 1);
  EXPECT_EQ(Value(param.joinDxf), 0);  // --no-join wins over the order
  EXPECT_EQ(Value(param.joinHpgl), 0);
  EXPECT_EQ(Value(param.fontLocale), 1);
  // The one --pitch of 0.2 mm sets both pitches to 200 µm.
  EXPECT_EQ(Value(param.fillPitch), 200);
  EXPECT_EQ(Value(param.linePitch), 200);
  EXPECT_STREQ(param.strFontPath, "fonts/ISO1.FON");
  EXPECT_STREQ(param.jis1FontPath, "");
  ASSERT_EQ(Value(param.layerNames), &layers);
  EXPECT_STREQ(layers.names[0], "Outline");
  EXPECT_STREQ(layers.names[1], "Text");
  // Names fill the table in the order given, and the slot after the last one must be empty.
  EXPECT_STREQ(layers.names[2], "");

  parsed = Parse({});
  // A table is passed in again, but without --layer the record must not point to it: null, not an
  // empty table, is what selects all layers.
  EXPECT_EQ(Value(BuildParam(parsed.options, MarkerField{}, layers).layerNames), nullptr);  // every layer
}

}  // namespace
}  // namespace farrow_convert
