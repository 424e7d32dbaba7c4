/*
 * Builds logo files byte by byte for format versions 0 to 6, saves documents through the same
 * reader and writer, and compares the resulting models, header fields and result codes. LogoBytes
 * appends the header, then the title string where the version has one, then the records; its
 * version decides the width of strings, angles and bold parameters, so the calls must come in file
 * order. LogoFileTest puts those bytes in a scratch file and reads them into a fresh root group.
 * The count in the header is always given by hand and must agree with the records that follow,
 * except where a case spoils it.
 */
#include "editor/files/logo_file_io.h"

#include <gtest/gtest.h>

#include "editor/model/mdl_arc.h"
#include "editor/model/mdl_circle.h"
#include "editor/model/mdl_kx_font.h"
#include "editor/model/mdl_rect.h"
#include "formats/bytes/byte_reader.h"
#include "formats/bytes/byte_writer.h"
#include "tests/editor/files/files_fixture.h"
#include "tests/editor/model/font_fixture.h"
#include "tests/support/scoped_display_language.h"

namespace quillet {
namespace {

using formats::ByteReader;
using formats::ByteWriter;

using platform::testing::ReadFileBytes;
using platform::testing::WriteFileBytes;

// A logo file built byte by byte, in any version.
class LogoBytes {
 public:
  // The version is fixed here because each later call chooses its layout from it; one object
  // cannot mix two versions.
  explicit LogoBytes(uint16_t version) : version_(version) {}

  // Writes 50 bytes: four 16-bit numbers, which are size, version, count and check, around two
  // fields of 21 bytes. The count takes two for a group, the root included, and one for a figure,
  // so a root with one rectangle needs 3. Passing a check replaces the computed one.
  LogoBytes& Header(uint16_t count, const std::string& headerTitle = "",
                    const std::string& machine = "KX-615", std::optional<uint16_t> check = std::nullopt) {
    out.U16(50);
    out.U16(version_);
    Field(headerTitle);
    Field(machine);
    out.U16(count);
    // The operator ~ works on a promoted int, so the cast brings it back to 16 bits: a count of 5
    // gives 0xFFFA.
    out.U16(check.value_or(static_cast<uint16_t>(~count)));
    return *this;
  }
  // Writes a 16-bit length in code units and then the units, with no terminator. Version 0 has no
  // strings, so nothing at all is written there, not even a zero length.
  LogoBytes& String(std::u16string_view text) {
    if (version_ == 0) return *this;
    out.U16(static_cast<uint16_t>(text.size()));
    for (char16_t c : text) out.U16(c);
    return *this;
  }
  // The length counts bytes, not characters, so a two-byte character of code page 932 adds 2 to
  // it.
  LogoBytes& NarrowString(const std::string& bytes) {  // version 1
    out.U16(static_cast<uint16_t>(bytes.size()));
    out.Bytes(bytes);
    return *this;
  }
  // Five values: 20 bytes from version 4, else four int32 and an int16 in hundredths.
  LogoBytes& Block(std::array<int32_t, 5> v) {
    // The first four values are int32 in every version; only the fifth changes its width. An angle
    // of 90000 is stored as 90000 from version 4 and as 900 before it, which loses anything below
    // a hundredth of a degree.
    for (int i = 0; i < 4; ++i) out.I32(v[static_cast<std::size_t>(i)]);
    if (version_ >= 4)
      out.I32(v[4]);
    else
      out.I16(static_cast<int16_t>(v[4] / 100));
    return *this;
  }
  // Five bytes that stand where the full ParamBold block stands from version 4.
  LogoBytes& OldBold(uint8_t flags, int16_t lines, int16_t interval) {
    out.U8(flags);
    out.I16(lines);
    out.I16(interval);
    return *this;
  }
  // Seven bytes in every version. The second of the three int16 values is zero in all files built
  // here.
  LogoBytes& Hatch(uint8_t flags, int16_t margin, int16_t interval) {
    out.U8(flags);
    out.I16(margin);
    out.I16(0);
    out.I16(interval);
    return *this;
  }
  // Writes the start of a group with no name, for the root as well as for inner groups. An inner
  // group is closed by a record of kind 50, while the root has no such record although the count
  // includes it. In version 1 the empty wide string still fits, because an empty string is just a
  // zero length in both forms.
  LogoBytes& Group() {
    out.U8(0);
    String(u"");
    Block({0, 0, 0, 0, 0});
    if (version_ >= 4)
      out.Block(ParamBold{});
    else
      OldBold(0, 1, 200);
    return Hatch(0, 0, 500);
  }

  // Public so that a test can append single bytes and numbers for which there is no helper, such
  // as the kind byte that begins each record.
  ByteWriter out;

 private:
  // Pads with zeros to 21 bytes. The text must not be longer than that, because the subtraction is
  // unsigned and would wrap to a huge count.
  void Field(const std::string& text) {
    out.Bytes(text);
    out.Zeros(21 - text.size());
  }
  uint16_t version_;
};

class LogoFileTest : public testing::FilesTest {
 protected:
  // The file info is local, so a title or model name read from the file is lost here; tests that
  // check those call io.read themselves.
  FileResult Read(const std::string& bytes, MdlGroup& root) {
    WriteFileBytes(Path("in.LOGO"), bytes);
    TFileInfo info;
    info.path = Path("in.LOGO");
    return io.read(info, root);
  }

  TLogoFileIo io{&settings};
};

// Saves one object of each kind, reads the file into a second group and compares the parameters.
// The values are unequal and partly negative, so swapped fields or a lost sign would show.
TEST_F(LogoFileTest, EveryKindRoundTrips) {
  MdlGroup root(&settings);
  root.setName(u"root");
  auto inner = std::make_unique<MdlGroup>(&settings);
  inner->setName(u"inner group");
  // An entry of the group's own block, changed from outside the setters, to show that the block is
  // stored too.
  inner->parameterBlock[3] = 9;
  AddLine(*inner, {{1, 2, 3}, {4, 5, 1}, {6, 7, 0}})->setName(u"ライン");
  root.addChild(std::move(inner));
  auto rect = std::make_unique<MdlRect>(&settings);
  rect->setRectParam({100, -200, 3000, 4000, 45000});
  ParamHatch hatch;
  hatch.flags = 0x19;
  hatch.margin = -300;
  // A value that must survive the file unchanged; the comparison of the whole hatch below covers
  // it.
  hatch.reserved = 77;
  rect->setHatchParam(hatch);
  root.addChild(std::move(rect));
  auto ellipse = std::make_unique<MdlCircle>(&settings);
  ellipse->setCircleParam({-500, 600, 7000, 3000, -90000});
  // Starts from the ellipse's current parameters, so the fields not set here keep their values and
  // are compared as well.
  ParamBold bold = ellipse->boldParam();
  bold.setState(1);
  bold.method = 1;
  bold.spiralWidth = 1234;
  ellipse->setBoldParam(bold);
  root.addChild(std::move(ellipse));
  auto arc = std::make_unique<MdlArc>(&settings);
  arc->setArcParam({0, 0, 9000, 170000, -170000});
  root.addChild(std::move(arc));
  auto text = std::make_unique<MdlKxFont>(&settings);
  ParamFont font = text->fontParam();
  font.text = u"ABC 日本";
  font.style = 5;
  font.charset = 1;
  font.kerning = 0;
  font.spaceWidth = 2222;
  font.radius = 30000;
  font.startAngle = 90000;
  text->setFontParam(font);
  text->setName(u"text");
  root.addChild(std::move(text));

  TFileInfo info;
  info.path = Path("all.LOGO");
  info.title = u"題名";
  info.machine = u"KX-615";
  ASSERT_EQ(io.write(info, root), FileResult::Done);

  MdlGroup read(&settings);
  // Holds only the path, so the title and model name checked below can come from nowhere but the
  // file.
  TFileInfo readInfo;
  readInfo.path = info.path;
  ASSERT_EQ(io.read(readInfo, read), FileResult::Done);
  EXPECT_EQ(readInfo.title, u"題名");
  EXPECT_EQ(readInfo.machine, u"KX-615");
  EXPECT_EQ(read.name(), u"root");
  ASSERT_EQ(read.children()->size(), 5u);
  const auto& children = *read.children();
  const auto& readInner = dynamic_cast<const MdlGroup&>(*children[0]);
  EXPECT_EQ(readInner.name(), u"inner group");
  EXPECT_EQ(readInner.parameterBlock[3], 9);
  const auto& readLine = dynamic_cast<const MdlLines&>(*readInner.children()->front());
  EXPECT_EQ(readLine.stroke(), (Line{{1, 2, 3}, {4, 5, 1}, {6, 7, 0}}));
  EXPECT_EQ(readLine.name(), u"ライン");
  const auto& readRect = dynamic_cast<const MdlRect&>(*children[1]);
  EXPECT_EQ(readRect.rectParam(), (ParamRect{100, -200, 3000, 4000, 45000}));
  EXPECT_EQ(readRect.hatchParam(), hatch);
  // The outlines must agree as well as the parameters they belong to.
  EXPECT_EQ(readRect.sourceStrokes(), dynamic_cast<const MdlRect&>(*root.children()->at(1)).sourceStrokes());
  const auto& readEllipse = dynamic_cast<const MdlCircle&>(*children[2]);
  EXPECT_EQ(readEllipse.circleParam(), (ParamCircle{-500, 600, 7000, 3000, -90000}));
  EXPECT_EQ(readEllipse.boldParam(), bold);
  EXPECT_EQ(dynamic_cast<const MdlArc&>(*children[3]).arcParam(), (ParamArc{0, 0, 9000, 170000, -170000}));
  const auto& readText = dynamic_cast<const MdlKxFont&>(*children[4]);
  EXPECT_EQ(readText.name(), u"text");
  EXPECT_EQ(readText.fontParam().text, u"ABC 日本");
  EXPECT_EQ(readText.fontParam().style, 5);
  EXPECT_EQ(readText.fontParam().charset, 1);
  EXPECT_EQ(readText.fontParam().kerning, 0);
  EXPECT_EQ(readText.fontParam().spaceWidth, 2222);
  EXPECT_EQ(readText.fontParam().startAngle, 90000);
  EXPECT_TRUE(readText.sourceStrokes().empty());  // strokes come with the font sets

  // Written again, the file is the same to the byte.
  TFileInfo again = info;
  // The copied info keeps the title and model name, so only the path differs. Equal bytes then
  // mean that reading lost nothing the writer stores, even for fields without a check above.
  again.path = Path("again.LOGO");
  ASSERT_EQ(io.write(again, read), FileResult::Done);
  EXPECT_EQ(ReadFileBytes(again.path), ReadFileBytes(info.path));
}

// Reads the written bytes back in file order with a ByteReader, so each check depends on those
// before it having consumed the right length.
TEST_F(LogoFileTest, HeaderHoldsSizeVersionModelCountAndComplement) {
  MdlGroup root(&settings);
  AddLine(root, {{0, 0, 0}, {1, 1, 0}});
  root.addChild(std::make_unique<MdlGroup>(&settings));
  TFileInfo info;
  info.path = Path("h.LOGO");
  info.machine = u"機種名がとても長いモデルの名前";  // 30 bytes in code page 932
  info.title = u"T";
  ASSERT_EQ(io.write(info, root), FileResult::Done);
  const std::string bytes = ReadFileBytes(info.path);
  ByteReader in(bytes);
  EXPECT_EQ(in.U16(), 50);
  EXPECT_EQ(in.U16(), 5);
  // The title field of the header stays empty in version 5; the title is written as a string after
  // the header.
  EXPECT_EQ(in.Take(21), std::string(21, '\0'));
  // At most 20 bytes of the name are kept, so that the 21st is a zero. The 30 bytes are cut to ten
  // characters of two bytes each, with no character split.
  EXPECT_EQ(in.Take(21), platform::WideToCodePage(u"機種名がとても長いモ", platform::CodePage::Cp932) + '\0');
  EXPECT_EQ(in.U16(), 5);  // root 2 + line 1 + empty group 2
  EXPECT_EQ(in.U16(), static_cast<uint16_t>(~5));
  EXPECT_EQ(in.U16(), 1);  // the title string
  EXPECT_EQ(in.U16(), u'T');
  EXPECT_EQ(in.U8(), 0);  // the root's group record
}

TEST_F(LogoFileTest, NewerVersionsAreRefused) {
  // Version 5 is what the writer produces, so 6 is the first number the reader must refuse. The
  // file ends after the header, which shows that the refusal does not depend on the body.
  const std::string bytes = LogoBytes(6).Header(2).out.bytes();
  MdlGroup root(&settings);
  EXPECT_EQ(Read(bytes, root), FileResult::NewerVersion);
  TFileInfo info;
  info.path = Path("in.LOGO");
  // The header still names the model (so that the editor can ask about it
  // before refusing the body); the title after the header is unknown.
  ASSERT_EQ(io.readInfo(info), FileResult::Done);
  EXPECT_EQ(info.kind, FileKind::Logo);
  EXPECT_TRUE(info.title.empty());
}

TEST_F(LogoFileTest, ReadInfoNamesTheListedModelOrUnknown) {
  // The name is in lower case to show that the match ignores case and that the listed spelling is
  // the one returned.
  WriteFileBytes(Path("a.LOGO"), LogoBytes(5).Header(2, "", "kx-615").String(u"Title").out.bytes());
  TFileInfo info;
  info.path = Path("a.LOGO");
  ASSERT_EQ(io.readInfo(info), FileResult::Done);
  EXPECT_EQ(info.kind, FileKind::Logo);
  EXPECT_EQ(info.title, u"Title");
  EXPECT_EQ(info.machine, u"KX-615");
  // Version 1 keeps its title in the header, in code page 932. The model is not a listed one, so
  // its name is replaced by a text in the display language.
  WriteFileBytes(Path("a.LOGO"), LogoBytes(1).Header(2, "\x83\x8D\x83\x53", "QX-1").out.bytes());
  {
    // The language is needed only while readInfo runs, since the text is fixed in the info by
    // then; the inner block puts the setting back.
    testing::ScopedDisplayLanguage japanese(DisplayLanguage::Japanese);
    ASSERT_EQ(io.readInfo(info), FileResult::Done);
  }
  EXPECT_EQ(info.title, u"ロゴ");
  EXPECT_EQ(info.machine, u"未定義モデル");
}

TEST_F(LogoFileTest, Version3ReadsHundredthsAndShortBold) {
  LogoBytes file(3);
  // Count 4 is two for the root and one for each of the two figures.
  file.Header(4).String(u"").Group();
  file.out.U8(2);  // rectangle
  file.String(u"r").Block({10, 20, 3000, 4000, 90000}).OldBold(0x21, 3, 150).Hatch(1, 5, 600);
  file.out.U8(6);  // arc: three int32 and two int16 in hundredths
  file.String(u"a");
  // Block would not fit here, because an old arc has two short angles and not one: 16 bytes
  // instead of 18.
  for (int32_t v : {0, 0, 5000}) file.out.I32(v);
  file.out.I16(900);
  file.out.I16(-1800);
  file.OldBold(0, 1, 200).Hatch(0, 0, 500);
  MdlGroup root(&settings);
  ASSERT_EQ(Read(file.out.bytes(), root), FileResult::Done);
  const auto& rect = dynamic_cast<const MdlRect&>(*root.children()->at(0));
  EXPECT_EQ(rect.rectParam().tilt, 90000);
  EXPECT_EQ(rect.boldParam().flags, 0x21);
  EXPECT_EQ(int{rect.boldParam().lineCount}, 3);
  // The old record holds only a line count of 3 and an interval of 150. The width and period are
  // derived from them: 600 is four intervals and 450 is three.
  EXPECT_EQ(int{rect.boldParam().spiralWidth}, 600);
  EXPECT_EQ(int{rect.boldParam().spiralPeriod}, 450);
  EXPECT_EQ(int{rect.hatchParam().margin}, 5);
  const auto& arc = dynamic_cast<const MdlArc&>(*root.children()->at(1));
  // The stored 900 and -1800 are multiplied by 100, with the sign kept.
  EXPECT_EQ(arc.arcParam().startAngle, 90000);
  EXPECT_EQ(arc.arcParam().endAngle, -180000);
}

// Builds the same text in four layouts and expects the same parameters, apart from those an older
// layout does not hold. A value missing from the record must get a default and not be left to
// chance.
TEST_F(LogoFileTest, OldMarkerTextTakesTheDefaultsOfItsVersion) {
  struct Case {
    uint16_t version;
    uint8_t spiralAdjust;
  };
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{4, 0}}) {
    LogoBytes file(c.version);
    file.Header(3, "old");
    if (c.version >= 2) file.String(u"title");  // from version 2 the title follows the header
    file.Group();
    file.out.U8(4);
    // Version 1 has a third string, which becomes text2; from version 2 there are two strings and
    // text2 stays empty.
    if (c.version == 1) {
      file.NarrowString("name").NarrowString("AB").NarrowString("second");
    } else {
      file.String(u"name").String(u"AB");
    }
    // The second number, 3000, is the one expected again as the space width below.
    for (int32_t v : {4000, 3000, 3500, 10, 20, 9000}) file.out.I32(v);
    for (int32_t angle : {45000, 90000, -30000}) {  // in hundredths of a degree before version 4
      if (c.version >= 4)
        file.out.I32(angle);
      else
        file.out.I16(static_cast<int16_t>(angle / 100));
    }
    file.out.U8(0);
    file.out.U8(3);
    // Versions 1 and 2 have no bold parameters in a text record. Writing them there would shift
    // all bytes that follow.
    if (c.version == 3) file.OldBold(0, 2, 100);
    if (c.version == 4) file.out.Block(ParamBold{});
    if (c.version >= 2) file.out.U8(2);
    MdlGroup root(&settings);
    ASSERT_EQ(Read(file.out.bytes(), root), FileResult::Done) << c.version;
    const auto& text = dynamic_cast<const MdlKxFont&>(*root.children()->front());
    const ParamFont& p = text.fontParam();
    EXPECT_EQ(text.name(), u"name");
    EXPECT_EQ(p.text, u"AB");
    EXPECT_EQ(p.text2, c.version == 1 ? u"second" : u"");
    EXPECT_EQ(p.tilt, 45000);
    EXPECT_EQ(p.startAngle, 90000);
    EXPECT_EQ(p.intervalAngle, -30000);
    EXPECT_EQ(p.style, 3);
    // The last byte of the record gives the character set; version 1 has no such byte and gets 0.
    EXPECT_EQ(p.charset, c.version >= 2 ? 2 : 0);
    // No version built here stores a kerning, so 2 is the default given to old files.
    EXPECT_EQ(p.kerning, 2);
    EXPECT_EQ(p.spaceWidth, 3000);  // the width, before version 5
    if (c.version >= 3) {
      // The short bold record of version 3 has no place for this value and gets 1, while version 4
      // stores the full block and keeps its 0.
      EXPECT_EQ(text.boldParam().spiralAdjust, c.spiralAdjust) << c.version;
    }
    if (c.version == 3) {
      EXPECT_EQ(int{text.boldParam().lineCount}, 2);
    }
  }
}

TEST_F(LogoFileTest, Version1MultipliesHatchMarginsAndVersion0HasNoStrings) {
  LogoBytes v1(1);
  v1.Header(3).out.U8(0);
  // The group is written out by hand because Group() can only give an empty name, and the
  // conversion from code page 932 is to be seen here.
  v1.NarrowString("\x83\x8D");
  v1.Block({0, 0, 0, 0, 0}).OldBold(0, 1, 200).Hatch(0, 0, 500);
  v1.out.U8(3);
  // The margin of 7 must come back as 700. Version 3 margins are not multiplied: the 5 in the test
  // of that version stays 5.
  v1.NarrowString("e").Block({0, 0, 100, 100, 0}).OldBold(0, 1, 200).Hatch(1, 7, 500);
  MdlGroup root(&settings);
  ASSERT_EQ(Read(v1.out.bytes(), root), FileResult::Done);
  EXPECT_EQ(root.name(), u"ロ");
  EXPECT_EQ(int{root.children()->front()->hatchParam().margin}, 700);

  // In version 0 a record goes from its kind byte straight to its parameters, and the title is
  // taken from the header.
  LogoBytes v0(0);
  v0.Header(3, "t0").Group();
  v0.out.U8(1);
  v0.OldBold(0, 1, 200);
  // The point count is 32 bits wide; each point is two int32 and one byte, so 9 bytes.
  v0.out.U32(2);
  for (int32_t v : {0, 0}) v0.out.I32(v);
  v0.out.U8(0);
  for (int32_t v : {5, 5}) v0.out.I32(v);
  v0.out.U8(0);
  MdlGroup root0(&settings);
  TFileInfo info;
  WriteFileBytes(Path("v0.LOGO"), v0.out.bytes());
  info.path = Path("v0.LOGO");
  ASSERT_EQ(io.read(info, root0), FileResult::Done);
  EXPECT_EQ(info.title, u"t0");
  EXPECT_EQ(root0.children()->front()->name(), u"");
}

// Holds a function and not the bytes, so a file is built only when its case runs.
struct DamageCase {
  const char* name;
  std::function<std::string()> bytes;
};

class LogoDamageTest : public LogoFileTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(LogoDamageTest, IsDamaged) {
  MdlGroup root(&settings);
  EXPECT_EQ(Read(GetParam().bytes(), root), FileResult::Damaged);
}

// Opens the given number of groups inside the root and then closes them all. A depth of 3 gives a
// count of 8: two for the root and six for the inner groups.
std::string NestedGroups(int depth) {
  LogoBytes file(5);
  file.Header(static_cast<uint16_t>(2 + 2 * depth)).String(u"").Group();
  for (int i = 0; i < depth; ++i) file.Group();
  for (int i = 0; i < depth; ++i) file.out.U8(50);
  return file.out.bytes();
}

// Spoils one rule of the format per case. With a count of 3 and two groups, for example, the count
// covers the root and the start of the inner group but not its end. The last argument turns the
// case name into the test name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LogoDamageTest,
    ::testing::Values(
        DamageCase{"CheckIsNotTheComplement",
                   [] { return LogoBytes(5).Header(2, "", "", 0).String(u"").Group().out.bytes(); }},
        DamageCase{"HeaderSizeIsNot50",
                   [] {
                     std::string b = LogoBytes(5).Header(2).String(u"").Group().out.bytes();
                     // Changes the size field alone; the rest of the header stays consistent.
                     b[0] = 48;
                     return b;
                   }},
        DamageCase{"CountPromisesMoreRecords",
                   [] { return LogoBytes(5).Header(9).String(u"").Group().out.bytes(); }},
        DamageCase{"CountLeavesAGroupOpen",
                   [] { return LogoBytes(5).Header(3).String(u"").Group().Group().out.bytes(); }},
        DamageCase{"EndRecordWithoutGroup",
                   [] {
                     LogoBytes f(5);
                     // Only the root is open here, and an end record may not close it.
                     f.Header(3).String(u"").Group().out.U8(50);
                     return f.out.bytes();
                   }},
        DamageCase{"UnknownKind",
                   [] {
                     LogoBytes f(5);
                     f.Header(3).String(u"").Group().out.U8(7);
                     return f.out.bytes();
                   }},
        DamageCase{"RootIsNotAGroup",
                   [] {
                     LogoBytes f(5);
                     f.Header(2).String(u"").out.U8(1);
                     return f.out.bytes();
                   }},
        DamageCase{"StringLongerThan260",
                   [] { return LogoBytes(5).Header(2).String(std::u16string(261, u'x')).out.bytes(); }},
        DamageCase{"PointCountBeyondTheFile",
                   [] {
                     LogoBytes f(5);
                     f.Header(3).String(u"").Group().out.U8(1);
                     f.String(u"");
                     f.out.Block(ParamBold{});
                     // The file stops right after this count, so the reader must weigh it against
                     // the bytes that are left before it relies on it.
                     f.out.U32(0xFFFFFFFF);
                     return f.out.bytes();
                   }},
        DamageCase{"RectangleWithZeroHeight",
                   [] {
                     LogoBytes f(5);
                     f.Header(3).String(u"").Group().out.U8(2);
                     // The third value is zero while the fourth is not, so one empty side is
                     // enough for a refusal.
                     f.String(u"").Block({0, 0, 0, 100, 0});
                     f.out.Block(ParamBold{});
                     f.Hatch(0, 0, 500);
                     return f.out.bytes();
                   }},
        DamageCase{"EllipseFarLargerThanTheArea",
                   [] {
                     LogoBytes f(5);
                     f.Header(3).String(u"").Group().out.U8(3);
                     f.String(u"").Block({0, 0, 2000000000, 2000000000, 0});
                     f.out.Block(ParamBold{});
                     f.Hatch(0, 0, 500);
                     return f.out.bytes();
                   }},
        DamageCase{"ArcFarLongerThanTheArea",
                   [] {
                     LogoBytes f(5);
                     f.Header(3).String(u"").Group().out.U8(6);
                     f.String(u"").Block({0, 0, 2000000000, 0, 0});
                     f.out.Block(ParamBold{});
                     f.Hatch(0, 0, 500);
                     return f.out.bytes();
                   }},
        DamageCase{"NestingDeeperThanAnyDocument", [] { return NestedGroups(TLogoFileIo::kMaxDepth + 1); }}),
    [](const auto& info) { return info.param.name; });

// Counterpart of the case with 2000000000: the size check must not turn away 1000000.
TEST_F(LogoFileTest, TheLargestEllipseTheAreaHoldsReads) {
  LogoBytes f(5);
  f.Header(3).String(u"").Group().out.U8(3);
  f.String(u"").Block({0, 0, 1000000, 1000000, 0});
  f.out.Block(ParamBold{});
  f.Hatch(0, 0, 500);
  MdlGroup root(&settings);
  EXPECT_EQ(Read(f.out.bytes(), root), FileResult::Done);
}

// Together with the damage case one level deeper, this pins the limit exactly. The root does not
// count towards it, since NestedGroups adds it to the given depth.
TEST_F(LogoFileTest, NestingUpToTheLimitReads) {
  MdlGroup root(&settings);
  EXPECT_EQ(Read(NestedGroups(TLogoFileIo::kMaxDepth), root), FileResult::Done);
}

TEST_F(LogoFileTest, TooManyRecordsAreRefusedOnWrite) {
  MdlGroup root(&settings);
  // 65532 lines and two for the root make 65534. One more line makes 65535, which would still fit
  // the 16-bit field but is refused.
  for (int i = 0; i < 65532; ++i) AddLine(root, {{0, 0, 0}, {1, 1, 0}});
  TFileInfo info;
  info.path = Path("many.LOGO");
  EXPECT_EQ(io.write(info, root), FileResult::Done);  // 65534 records
  AddLine(root, {{0, 0, 0}, {1, 1, 0}});
  EXPECT_EQ(io.write(info, root), FileResult::TooLarge);
}

// The writer keeps the same limit of 260 that the reader enforces, so it cannot produce a file
// that would not open again. The old content must survive the failed save.
TEST_F(LogoFileTest, ANameLongerThan260StopsTheWrite) {
  MdlGroup root(&settings);
  AddLine(root, {{0, 0, 0}, {1, 1, 0}})->setName(std::u16string(261, u'n'));
  TFileInfo info;
  info.path = Path("long.LOGO");
  WriteFileBytes(info.path, "old");
  EXPECT_EQ(io.write(info, root), FileResult::Damaged);
  EXPECT_EQ(ReadFileBytes(info.path), "old");
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// The fuzzing seed was built by hand from the record layout, independently of
// the writer: reading it checks the reader against the layout itself.
TEST_F(LogoFileTest, ReadsTheHandBuiltSeedOfEveryKind) {
  TFileInfo info;
  info.path = std::filesystem::path(MARKSUITE_SOURCE_DIR) / "fuzz/corpus/logo/every_kind_v5.logo";
  MdlGroup root(&settings);
  ASSERT_EQ(io.read(info, root), FileResult::Done);
  EXPECT_EQ(info.title, u"title");
  EXPECT_EQ(root.name(), u"g");
  ASSERT_EQ(root.children()->size(), 3u);  // line, group, text
  // The text comes after this group in the file, so finding it as the root's third child shows
  // that the end record led back to the root.
  const auto& inner = dynamic_cast<const MdlGroup&>(*root.children()->at(1));
  ASSERT_EQ(inner.children()->size(), 3u);  // rectangle, ellipse, arc
  EXPECT_EQ(dynamic_cast<const MdlRect&>(*inner.children()->at(0)).rectParam().tilt, 45000);
  EXPECT_EQ(dynamic_cast<const MdlArc&>(*inner.children()->at(2)).arcParam().endAngle, -90000);
  EXPECT_EQ(dynamic_cast<const MdlKxFont&>(*root.children()->at(2)).fontParam().text, u"AB");
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// Marker-font text comes back with its parameters and no strokes; binding
// the document to the font sets lays it out as before the save.
TEST_F(LogoFileTest, MarkerTextGetsItsStrokesWhenBoundToTheFontSets) {
  using namespace testing;
  // One stroke per glyph, so the text AB must give two. The set is declared before the groups that
  // are given its address, and so outlives them.
  KxFont western =
      MakeFontSet(1, {FonGlyph{CodeIn(1, u'A'), StrokePoints({{{200, 204}, {500, 900}, {800, 204}}})},
                      FonGlyph{CodeIn(1, u'B'), StrokePoints({{{200, 204}, {200, 900}}})}});
  MdlGroup root(&settings);
  auto text = std::make_unique<MdlKxFont>(&settings);
  text->setMarkerFont(&western);
  ParamFont param = text->fontParam();
  param.text = u"AB";
  param.charset = 1;
  ASSERT_EQ(text->setFontParam(param), ModelResult::Ok);
  // A copy, taken before the text moves into the group, to compare with after reading.
  const StrokeList laidOut = text->markingStrokes();
  ASSERT_EQ(laidOut.size(), 2u);
  root.addChild(std::move(text));
  TFileInfo info;
  info.path = Path("text.LOGO");
  ASSERT_EQ(io.write(info, root), FileResult::Done);

  MdlGroup read(&settings);
  ASSERT_EQ(io.read(info, read), FileResult::Done);
  Model& readText = *read.children()->front();
  EXPECT_TRUE(readText.markingStrokes().empty());
  // Called on the root only; the text below it must be reached through the group.
  EXPECT_EQ(read.setMarkerFont(&western), ModelResult::Ok);
  EXPECT_EQ(readText.markingStrokes(), laidOut);
}

}  // namespace
}  // namespace quillet
