// Conversions through the exported functions, with marker vector files as
// input: the driver's checks, the fit into the field, the statuses and the
// result record as a caller receives them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/convlib/farrow3_api.h"
#include "tests/convlib/vec_fixture.h"
#include "tests/formats/vec_count_cases.h"

namespace farrow::testing {
namespace {

using platform::testing::ScratchFolder;
using platform::testing::WriteFileBytes;

// A test writes a marker file into its own scratch folder, adjusts the default parameters, calls
// the library and then reads the result members. Those members hold only the latest call, so check
// them before converting again. With the default field, 100 mm wide and 10,000 counts across, one
// output count is 10 µm; this factor links the expected points to the expected sizes.
class ConversionTest : public Farrow3Test {
 protected:
  // Writing the same name twice replaces the earlier file, which the loops below rely on. With
  // callersGrid 1 the file's counts are those of the output field; with 0 they are counts of the
  // fixed grid and get rescaled.
  std::filesystem::path WriteVec(const std::vector<TMcVect>& points, const char* name = "logo.vec",
                                 uint8_t callersGrid = 1) {
    const std::filesystem::path path = folder_.path() / name;
    WriteFileBytes(path, VecBytes(points, callersGrid));
    return path;
  }

  int32_t Convert(const TMcParam& param) {
    // The fill makes a field that the library leaves unwritten show up as 0x5A bytes. In a zeroed
    // record, checks for a null pointer, a zero count or cleared reserved bytes would pass even if
    // nothing had been stored.
    std::memset(&result_, 0x5A, sizeof result_);
    return lib().multiConvert(&param, &result_);
  }

  int32_t ConvertExt(const TMcParam& param) {
    std::memset(&result_, 0x5A, sizeof result_);
    // The call takes no capacity for this buffer, so it is sized for the longest list a conversion
    // may return. The count starts at -1 to tell an unwritten count from a real 0.
    extPoints_.assign(FARROW3_MAX_POINTS, TMcExtVect{});
    extCount_ = -1;
    return lib().multiConvertExt(&param, &result_, extPoints_.data(), &extCount_);
  }

  // Valid only after a ConvertExt that stored a count: with -1 the range would end before it
  // begins. Check extCount_ first, as the callers do.
  std::vector<TMcExtVect> ExtPoints() const { return {extPoints_.begin(), extPoints_.begin() + extCount_}; }

  ScratchFolder folder_;
  TMcResult result_{};
  std::vector<TMcExtVect> extPoints_;
  int32_t extCount_ = -1;
};

// One closed stroke of 1000 by 500 counts, 10 mm by 5 mm; the fifth point repeats the first.
const std::vector<TMcVect> kSquare = {P(0, 0, kFirst), P(1000, 0, kInner), P(1000, 500, kInner),
                                      P(0, 500, kInner), P(0, 0, kLast)};

TEST_F(ConversionTest, PointsOfTheCallersGridComeBackUnchanged) {
  ASSERT_EQ(Convert(DefaultParam(WriteVec(kSquare))), FARROW3_STATUS_OK);
  std::vector<TMcVect> expected = kSquare;
  expected.back().attribute = kLast | FARROW3_ATTR_CLOSED;  // the stroke ends where it starts
  EXPECT_EQ(ResultPoints(result_), expected);
  EXPECT_EQ(Value(result_.sizeX), 10000);  // 1000 counts of 10 µm
  EXPECT_EQ(Value(result_.sizeY), 5000);
  // A missing source reports the same 5, so the value does not depend on the marker file.
  EXPECT_EQ(Value(result_.dxfVersion), 5);
  EXPECT_EQ(result_.unsupportedEntity[0], '\0');
  EXPECT_EQ(Value(result_.statusDetail), FARROW3_DETAIL_NONE);
  EXPECT_EQ(std::memcmp(result_.reserved, "\0\0", 2), 0);
}

TEST_F(ConversionTest, TheFixedGridHas10922CountsAcrossTheField) {
  // 10922 counts across 100 mm; the output field has 10,000.
  ASSERT_EQ(Convert(DefaultParam(WriteVec({P(0, 0, kFirst), P(5461, -5461, kLast)}, "fixed.vec", 0))),
            FARROW3_STATUS_OK);
  // 5461 * 10000 / 10922 is exactly 5000, so rounding plays no part and a wrong grid factor would
  // show.
  EXPECT_EQ(ResultPoints(result_), (std::vector<TMcVect>{P(0, 0, kFirst), P(5000, -5000, kLast)}));
}

TEST_F(ConversionTest, AMissingSourceFails) {
  TMcParam param = DefaultParam(folder_.path() / "absent.vec");
  EXPECT_EQ(Convert(param), FARROW3_STATUS_NOT_FOUND);
  // The result record is initialised before anything is looked at.
  EXPECT_EQ(Value(result_.points), nullptr);
  EXPECT_EQ(Value(result_.count), 0);
  // The size starts as the whole field, so a caller that reads it after this failure gets workSize
  // and not 0.
  EXPECT_EQ(Value(result_.sizeX), param.workSize);
  EXPECT_EQ(Value(result_.sizeY), param.workSize);
  EXPECT_EQ(Value(result_.dxfVersion), 5);
  // A folder is not a file.
  EXPECT_EQ(Convert(DefaultParam(folder_.path())), FARROW3_STATUS_NOT_FOUND);
}

TEST_F(ConversionTest, TypesWithoutAConverterAreUnsupported) {
  // The bytes are a valid marker file, so the refusal rests on the file name alone.
  for (const char* name : {"notes.txt", "noextension"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Convert(DefaultParam(WriteVec(kSquare, name))), FARROW3_STATUS_UNSUPPORTED_TYPE);
  }
}

TEST_F(ConversionTest, TheSizeRequestIsCheckedBeforeTheFileIsRead) {
  const std::filesystem::path broken = folder_.path() / "broken.vec";
  // These 63 bytes cannot convert, so the status tells how far the driver got: 2 means that it
  // tried the file, 6 that the size request stopped it before that.
  WriteFileBytes(broken, std::string(63, '\0'));
  struct Case {
    int32_t ratioType, sizeX, sizeY, status;
  };
  // Type 0 needs both sizes, type 1 only sizeX, type 2 only sizeY and type 3 neither. So {1, 100,
  // 0} goes on to the file and ends in 2, while {1, 0, 100} ends in 6.
  for (const Case& c : {Case{0, 0, 100, 6}, Case{0, 100, 0, 6}, Case{1, 0, 100, 6}, Case{2, 100, 0, 6},
                        Case{1, 100, 0, 2}, Case{2, 0, 100, 2}, Case{3, 0, 0, 2}}) {
    SCOPED_TRACE(::testing::Message()
                 << "ratioType " << c.ratioType << " size " << c.sizeX << "x" << c.sizeY);
    TMcParam param = DefaultParam(broken);
    param.ratioType = c.ratioType;
    param.sizeX = c.sizeX;
    param.sizeY = c.sizeY;
    EXPECT_EQ(Convert(param), c.status);
  }
}

TEST_F(ConversionTest, AVectorFileOfTheWrongSizeIsUnreadable) {
  const std::string valid = VecBytes(kSquare);
  std::string negativeCount = VecBytes({});
  // Setting the top bit of the count turns the zero of an empty list into a negative number while
  // the file's length stays right for no records.
  negativeCount[35] = '\x80';
  // Cut early, one byte too many, one byte too few, empty, and a negative count: the length has to
  // match in both directions.
  for (const std::string& bytes :
       {valid.substr(0, 63), valid + '\0', valid.substr(0, valid.size() - 1), std::string(), negativeCount}) {
    SCOPED_TRACE(bytes.size());
    const std::filesystem::path path = folder_.path() / "sized.vec";
    WriteFileBytes(path, bytes);
    EXPECT_EQ(Convert(DefaultParam(path)), FARROW3_STATUS_UNREADABLE);
  }
}

// Exactly the header and its count of records, or the file is refused.
TEST_F(ConversionTest, TheCountMustMatchTheRecords) {
  for (const formats::vec::testing::CountCase& c : formats::vec::testing::CountCases()) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = folder_.path() / "counted.vec";
    WriteFileBytes(path, formats::vec::testing::CountCaseBytes(c));
    EXPECT_EQ(Convert(DefaultParam(path)), c.convertStatus);
    // Only cases marked whole have points to compare; the others are judged by their status alone.
    if (c.whole) {
      EXPECT_EQ(ResultPoints(result_), (std::vector<TMcVect>{P(0, 0, kFirst), P(100, -50, kLast),
                                                             P(200, -100, kFirst), P(300, -150, kLast)}));
    }
  }
}

TEST_F(ConversionTest, NothingToConvert) {
  // No points; a drawing that is one point; strokes that do not survive validation.
  for (const auto& points : {std::vector<TMcVect>{}, std::vector<TMcVect>{P(5, 5, kFirst), P(5, 5, kLast)},
                             std::vector<TMcVect>{P(0, 0, kInner), P(9, 9, kLast), P(3, 3, kFirst)}}) {
    SCOPED_TRACE(points.size());
    EXPECT_EQ(Convert(DefaultParam(WriteVec(points))), FARROW3_STATUS_NOTHING);
  }
}

TEST_F(ConversionTest, AFlatDrawingGetsTheSpotSizeAcrossItsLine) {
  TMcParam param = DefaultParam(WriteVec({P(-300, 200, kFirst), P(700, 200, kLast)}));
  // 180 µm are 18 counts, so the extents grow by 9 counts to either side of the line: Y runs from
  // 191 to 209 and its centre stays at 200. The centre in X is (-300 + 700) / 2 = 200, which puts
  // the ends at -500 and 500.
  param.spotSize = 180;
  param.originType = 0;  // the centre of the extents
  ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
  EXPECT_EQ(Value(result_.sizeX), 10000);
  EXPECT_EQ(Value(result_.sizeY), 180);
  // Centred on the line: the line lies on the reference point's height.
  EXPECT_EQ(ResultPoints(result_), (std::vector<TMcVect>{P(-500, 0, kFirst), P(500, 0, kLast)}));

  param = DefaultParam(WriteVec({P(40, -100, kFirst), P(40, 300, kLast)}, "vertical.vec"));
  param.spotSize = 180;
  // The widened X extents run from 31 to 49, so the corner is (31, -100) and the line lands on X =
  // 40 - 31 = 9. Without the widening it would land on 0.
  param.originType = 1;  // (min X, min Y): the widened extents' corner
  ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
  EXPECT_EQ(Value(result_.sizeX), 180);
  EXPECT_EQ(ResultPoints(result_), (std::vector<TMcVect>{P(9, 0, kFirst), P(9, 400, kLast)}));
}

TEST_F(ConversionTest, TheReferencePointFollowsTheOriginType) {
  const std::vector<TMcVect> line = {P(100, 200, kFirst), P(300, 600, kLast)};
  struct Case {
    int32_t originType;
    int16_t firstX, firstY;
  };
  // The reference point is subtracted first and the offset added after it. Type 3 takes (min X,
  // max Y) = (100, 600): the first point becomes (0, -400), and with the offset (100, -600). Type
  // 7 subtracts nothing, so the drawing keeps its own coordinates.
  for (const Case& c : {Case{0, -100, -200}, Case{1, 0, 0}, Case{2, -200, 0}, Case{3, 0, -400},
                        Case{4, -200, -400}, Case{7, 100, 200}}) {
    SCOPED_TRACE(c.originType);
    TMcParam param = DefaultParam(WriteVec(line));
    param.originType = c.originType;
    param.offsetX = 1000;  // µm: 100 counts
    param.offsetY = -2000;
    ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
    EXPECT_EQ(ResultPoints(result_).front(), P(c.firstX + 100, c.firstY - 200, kFirst));
  }
}

TEST_F(ConversionTest, TheRatioTypeScalesTheDrawing) {
  const std::vector<TMcVect> box = {P(0, 0, kFirst), P(1000, 500, kLast)};  // 10 mm x 5 mm
  struct Case {
    int32_t ratioType, sizeX, sizeY;
    int32_t outX, outY;  // output size, µm
    int16_t farX, farY;  // the far corner, counts
  };
  // Type 0 fits each axis by itself and may distort; types 1 and 2 take one factor from a single
  // size, here 20000 / 10000 = 2 and 20000 / 5000 = 4; type 3 keeps the drawing's size. The sizes
  // of 1 are those to be ignored: using one would shrink the drawing to almost nothing.
  for (const Case& c :
       {Case{0, 20000, 20000, 20000, 20000, 2000, 2000}, Case{1, 20000, 1, 20000, 10000, 2000, 1000},
        Case{2, 1, 20000, 40000, 20000, 4000, 2000}, Case{3, 1, 1, 10000, 5000, 1000, 500}}) {
    SCOPED_TRACE(c.ratioType);
    TMcParam param = DefaultParam(WriteVec(box));
    param.ratioType = c.ratioType;
    param.sizeX = c.sizeX;
    param.sizeY = c.sizeY;
    ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
    EXPECT_EQ(Value(result_.sizeX), c.outX);
    EXPECT_EQ(Value(result_.sizeY), c.outY);
    EXPECT_EQ(ResultPoints(result_).back(), P(c.farX, c.farY, kLast));
  }
}

TEST_F(ConversionTest, RotationIsCounterClockwiseInHundredthsOfADegree) {
  TMcParam param = DefaultParam(WriteVec({P(0, 0, kFirst), P(100, 0, kInner), P(100, 50, kLast)}));
  // A quarter turn takes (x, y) to (-y, x), so (100, 50) becomes (-50, 100).
  param.rotation = 9000;
  ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
  EXPECT_EQ(ResultPoints(result_),
            (std::vector<TMcVect>{P(0, 0, kFirst), P(0, 100, kInner), P(-50, 100, kLast)}));
}

TEST_F(ConversionTest, CountsAreRoundedToThousandthsThenAwayFromZero) {
  // On the fixed grid with 7000 output counts across the field, a file count
  // is 7000/10922 = 0.64 output counts; 5241 of them are 3359.00018.
  TMcParam param = DefaultParam(
      WriteVec({P(-1, 0, kFirst), P(1, 0, kInner), P(5241, 0, kInner), P(-5241, 100, kLast)}, "fine.vec", 0));
  param.areaPixel = 7000;
  ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
  const std::vector<TMcVect> points = ResultPoints(result_);
  ASSERT_EQ(points.size(), 4u);
  // The value is about -0.641. Rounding goes away from zero on both sides, so a mark keeps its
  // symmetry about the origin.
  EXPECT_EQ(Value(points[0].x), -1);
  EXPECT_EQ(Value(points[1].x), 1);
  // 3359.00018 first becomes 3359.000 and then stays. Without the step to thousandths, going away
  // from zero would give 3360.
  EXPECT_EQ(Value(points[2].x), 3359);
  EXPECT_EQ(Value(points[3].x), -3359);
  // The fraction survives the step to thousandths here, so the value goes up; rounding to the
  // nearest count would give 64.
  EXPECT_EQ(Value(points[3].y), 65);  // 64.09
}

TEST_F(ConversionTest, APointOnTheFieldEdgePassesAndOneFurtherIsAWarning) {
  // The field reaches from -5000 to 5000 counts, both edges included.
  const std::vector<TMcVect> onEdge = {P(-5000, 0, kFirst), P(5000, 5000, kLast)};
  ASSERT_EQ(Convert(DefaultParam(WriteVec(onEdge))), FARROW3_STATUS_OK);

  const std::vector<TMcVect> beyond = {P(-5000, 0, kFirst), P(5001, 5000, kLast)};
  ASSERT_EQ(Convert(DefaultParam(WriteVec(beyond))), FARROW3_STATUS_OUTSIDE_FIELD);
  // The result is complete all the same.
  EXPECT_EQ(ResultPoints(result_), beyond);
  // From -5000 to 5001 are 10001 counts of 10 µm: the size is reported as it is, not capped at the
  // field.
  EXPECT_EQ(Value(result_.sizeX), 100010);
}

TEST_F(ConversionTest, TheLargestPointListConvertsAndOneMoreFails) {
  std::vector<TMcVect> points;
  for (int i = 0; i < FARROW3_MAX_POINTS / 2; ++i) {
    // Rows of 2000 strokes keep X between 0 and 2000. Neighbours in a row touch end to start, so
    // the full count also depends on strokes not being joined.
    points.push_back(P(static_cast<int16_t>(i % 2000), static_cast<int16_t>(i / 2000), kFirst));
    points.push_back(P(static_cast<int16_t>(i % 2000 + 1), static_cast<int16_t>(i / 2000), kLast));
  }
  ASSERT_EQ(Convert(DefaultParam(WriteVec(points))), FARROW3_STATUS_OK);
  EXPECT_EQ(Value(result_.count), FARROW3_MAX_POINTS);
  EXPECT_EQ(ResultPoints(result_).back(), points.back());

  // A lone start is no stroke and would be dropped later, so the failure shows that the limit
  // applies to the points in the file and not to those that survive.
  points.push_back(P(0, 0, kFirst));
  EXPECT_EQ(Convert(DefaultParam(WriteVec(points, "more.vec"))), FARROW3_STATUS_TOO_MANY_POINTS);
}

TEST_F(ConversionTest, ValuesBeyondSixteenBitsFailUnlessExtendedOutputIsAsked) {
  TMcParam param =
      DefaultParam(WriteVec({P(0, 0, kFirst), P(20000, -20000, kInner | 1), P(20000, 0, kLast)}));
  param.ratioType = 0;
  param.sizeX = param.sizeY = 400000;  // twice the drawing: 40000 counts
  EXPECT_EQ(Convert(param), FARROW3_STATUS_OUT_OF_RANGE);

  // With room for wide values the same drawing is no longer an error. What remains is the warning,
  // as 40000 counts lie far beyond the edge at 5000.
  ASSERT_EQ(ConvertExt(param), FARROW3_STATUS_OUTSIDE_FIELD);
  ASSERT_EQ(extCount_, 3);
  const std::vector<TMcExtVect> ext = ExtPoints();
  EXPECT_EQ(Value(ext[1].x), 40000);
  EXPECT_EQ(Value(ext[1].y), -40000);
  EXPECT_EQ(Value(ext[1].attribute), kInner | 1);
  // The 16-bit points are clamped.
  EXPECT_EQ(ResultPoints(result_),
            (std::vector<TMcVect>{P(0, 0, kFirst), P(32767, -32768, kInner | 1), P(32767, 0, kLast)}));
}

TEST_F(ConversionTest, ExtendedPointsKeepTheLowFourAttributeBitsAndAreNotOrdered) {
  // Kind bits on both strokes; the far stroke comes first in the file.
  const std::vector<TMcVect> points = {P(900, 900, kFirst | 0x40), P(901, 900, kInner), P(901, 900, kLast),
                                       P(1, 1, kFirst), P(2, 1, kLast | 0x20)};
  TMcParam param = DefaultParam(WriteVec(points));
  // Ordering starts from the origin, so the stroke at (1, 1) overtakes the one at (900, 900) in
  // the 16-bit list. The extended list has to keep the file's order.
  param.orderType = FARROW3_ORDER_NEAREST;
  ASSERT_EQ(ConvertExt(param), FARROW3_STATUS_OK);
  // The inner and the last point share (901, 900). One of them goes, and the one kept must carry
  // the last attribute, or the stroke would have no end.
  ASSERT_EQ(extCount_, 4);  // the repeated point is gone
  const std::vector<TMcExtVect> ext = ExtPoints();
  EXPECT_EQ(Value(ext[0].x), 900);
  EXPECT_EQ(Value(ext[0].attribute), kFirst);
  EXPECT_EQ(Value(ext[1].attribute), kLast);
  EXPECT_EQ(Value(ext[2].x), 1);
  EXPECT_EQ(Value(ext[3].attribute), kLast);
  // The 16-bit points are ordered, the near stroke first.
  EXPECT_EQ(ResultPoints(result_),
            (std::vector<TMcVect>{P(1, 1, kFirst), P(2, 1, kLast), P(900, 900, kFirst), P(901, 900, kLast)}));
}

TEST_F(ConversionTest, ExtendedOutputWithNoStrokeLeftIsNothing) {
  ASSERT_EQ(ConvertExt(DefaultParam(WriteVec({P(4, 4, kFirst), P(4, 4, kInner), P(4, 9, kInner)}))),
            FARROW3_STATUS_NOTHING);
  // A stored 0, not the -1 set before the call: the count is written even though the conversion
  // yields nothing.
  EXPECT_EQ(extCount_, 0);
}

TEST_F(ConversionTest, OutputStrokesAreValidatedOrderedAndCleanedUp) {
  // Six points go in and four come out: the stray inner point and the repeated (30, 0) disappear.
  const std::vector<TMcVect> points = {
      P(500, 500, kFirst), P(600, 500, kLast),                         // far from the centre
      P(9, 9, kInner),                                                 // outside any stroke: dropped
      P(30, 0, kFirst),    P(30, 0, kInner),   P(10, 0, kLast | 0x20)  // near; repeated point; kind bits
  };
  TMcParam param = DefaultParam(WriteVec(points));
  param.orderType = FARROW3_ORDER_NEAREST;
  ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
  // Nearest first, from its nearer end: reversed, so its ends change places.
  EXPECT_EQ(ResultPoints(result_), (std::vector<TMcVect>{P(10, 0, kFirst), P(30, 0, kLast),
                                                         P(500, 500, kFirst), P(600, 500, kLast)}));
}

TEST_F(ConversionTest, VectorFilesAreNeverJoined) {
  const std::vector<TMcVect> touching = {P(0, 0, kFirst), P(10, 0, kLast), P(10, 0, kFirst), P(20, 0, kLast)};
  TMcParam param = DefaultParam(WriteVec(touching));
  // Both join options are on, so a join would merge the two points at (10, 0) and lower the count.
  param.joinDxf = param.joinHpgl = 1;
  for (int32_t order : {0, 1, 3}) {
    param.orderType = order;
    ASSERT_EQ(Convert(param), FARROW3_STATUS_OK);
    EXPECT_EQ(Value(result_.count), 4) << "order " << order;
  }
}

TEST_F(ConversionTest, AShiftJisFileNameIsFoundThroughItsDecodedName) {
  // "ロゴ.vec" in UTF-8 on disk; the caller hands over the Shift-JIS bytes.
  WriteVec(kSquare, "\xE3\x83\xAD\xE3\x82\xB4.vec");
  // The name goes over as raw bytes, which are not valid UTF-8. The file system has to accept such
  // names, since the second half of the test creates one.
  const std::string shiftJis = (folder_.path() / "\x83\x8D\x83\x53.vec").native();
  TMcParam param = DefaultParam(shiftJis);
  EXPECT_EQ(Convert(param), FARROW3_STATUS_OK);
  EXPECT_EQ(Value(result_.count), 5);

  // A name that exists under its own bytes is taken as it stands, even when
  // its decoded form names another file.
  WriteVec({P(0, 0, kFirst), P(1, 1, kLast)}, "\x83\x8D\x83\x53.vec");
  EXPECT_EQ(Convert(param), FARROW3_STATUS_OK);
  // Both files exist now. Five points would mean that the decoded name had won.
  EXPECT_EQ(Value(result_.count), 2);
}

TEST_F(ConversionTest, APathFieldWithoutTerminatorIsReadUpToItsEnd) {
  TMcParam param = DefaultParam();
  // This overwrites the last byte too, so no terminator is left and only the size of the field can
  // stop the reader.
  std::memset(param.path, 'a', sizeof param.path);
  EXPECT_EQ(Convert(param), FARROW3_STATUS_NOT_FOUND);
}

TEST_F(ConversionTest, NullRecordsAreRefused) {
  TMcParam param = DefaultParam(WriteVec(kSquare));
  EXPECT_EQ(lib().multiConvert(nullptr, &result_), FARROW3_STATUS_INTERNAL_FAILURE);
  EXPECT_EQ(lib().multiConvert(&param, nullptr), FARROW3_STATUS_INTERNAL_FAILURE);
  // Extended points without a count still convert.
  extPoints_.assign(FARROW3_MAX_POINTS, TMcExtVect{});
  EXPECT_EQ(lib().multiConvertExt(&param, &result_, extPoints_.data(), nullptr), FARROW3_STATUS_OK);
}

TEST_F(ConversionTest, DegenerateFieldsFailWithAStatus) {
  struct Case {
    int32_t workSize, areaPixel, spotSize;
  };
  // A zero areaPixel leaves no length for a count. In the third case one count is 2,000,000,000
  // µm, so the drawing's 1000 counts would measure 2e12 µm, more than a 32-bit size holds.
  for (const Case& c :
       {Case{0, 10000, 100}, Case{100000, 0, 100}, Case{2000000000, 1, 100}, Case{-5, 10000, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.workSize << " " << c.areaPixel);
    TMcParam param = DefaultParam(WriteVec(kSquare));
    param.workSize = c.workSize;
    param.areaPixel = c.areaPixel;
    param.spotSize = c.spotSize;
    const int32_t status = Convert(param);
    // Either status will do; what matters is that the call returns one of them instead of crashing
    // or reporting success.
    EXPECT_TRUE(status == FARROW3_STATUS_OUT_OF_RANGE || status == FARROW3_STATUS_NOTHING) << status;
  }
}

}  // namespace
}  // namespace farrow::testing
