/*
 * Pins the logo file format from both sides: what Encode writes is compared with bytes built by
 * hand, and LogoReader is fed Encode's output as well as hand-built bytes of older versions and
 * damaged files. Small helpers assemble the header, counted strings and group records as bytes,
 * while Group, End and Leaf build records in memory. ReadAll runs the reader in the order the
 * parts lie in the file: header, title, records. The header's count includes the root group and
 * its closing end record, though the reader does not deliver that last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/bytes/byte_writer.h"
#include "formats/logo/logo_reader.h"
#include "formats/logo/logo_writer.h"

namespace formats::logo {
namespace {

using namespace std::string_literals;

// The count is stored twice, plainly and as its complement, so 2 is followed by 0xFFFD. The title
// field is filled only for versions 0 and 1; the inputs of versions 3 to 5 carry their title
// behind the header as a UTF-16 string.
std::string HeaderBytes(uint16_t version, uint16_t count, const std::string& title = "",
                        const std::string& machine = "", uint16_t size = kHeaderSize) {
  ByteWriter out;
  out.U16(size);
  out.U16(version);
  out.Field(title, kNameField);
  out.Field(machine, kNameField);
  out.U16(count);
  out.U16(static_cast<uint16_t>(~count));
  return out.bytes();
}

// A version-2-on string.
std::string Utf16(std::u16string_view text) {
  // The length counts 16-bit units, not bytes, so u"T" becomes the four bytes 01 00 54 00.
  ByteWriter out;
  out.U16(static_cast<uint16_t>(text.size()));
  for (char16_t unit : text) out.U16(unit);
  return out.bytes();
}

// A current-version group start record without name, block, bold or hatch
// set: 1 + 2 + 20 + 11 + 7 bytes.
std::string GroupBytes() { return "\x00"s + Utf16(u"") + std::string(20, '\0') + std::string(18, '\0'); }

Record Group(std::u16string name = u"") {
  Record r;
  r.kind = Kind::Group;
  r.name = std::move(name);
  // Bold is optional in a record, and a group read from a file has one. Left empty here, the
  // round-trip comparison would fail.
  r.bold = Bold{};
  return r;
}

Record End() {
  Record r;
  r.kind = Kind::GroupEnd;
  return r;
}

Record Leaf(Kind kind, std::array<int32_t, 5> block) {
  Record r = Group(u"leaf");
  r.kind = kind;
  r.block = block;
  // Each number differs from its default, which is 0, 0, 0, 500 for the hatch and 0, 1, 200, 0, 0,
  // 600, 450 for bold, so a field lost in writing or reading shows up in the comparison.
  r.hatch = {0x11, -700, 3, 900};
  r.bold = Bold{1, 3, 150, 1, 1, 800, 300};
  return r;
}

struct Read {
  ReadResult header, title, records;
  Header fields;
  std::u16string titleText;
  std::vector<Record> all;
};

// A failed step does not stop the later ones. The damage cases rely on this: after ReadTitle has
// failed, ReadRecords must still report Damaged and deliver nothing.
Read ReadAll(const std::string& bytes) {
  Read read{};
  LogoReader in(bytes);
  read.header = in.ReadHeader(read.fields);
  read.title = in.ReadTitle(read.titleText);
  read.records = in.ReadRecords(read.all);
  return read;
}

TEST(LogoFile, WritesTheHeaderTitleAndRecordsByteForByte) {
  Record line = Group(u"L");
  // A polyline carries name, bold and points but neither block nor hatch, so its bytes below go
  // straight from the name to the bold.
  line.kind = Kind::Lines;
  line.points = {{-1, 2, 3}};
  std::string bytes;
  // Twenty-five letters go in and twenty are expected back, because the writer cuts the machine
  // name.
  ASSERT_EQ(Encode(std::string(25, 'M'), u"T", {Group(), line, End()}, bytes), WriteResult::Done);
  // The s suffix keeps the zero bytes at which a plain literal would end. After the first byte, 01
  // 00 is 1 and C8 00 is 200, then come two single bytes, 58 02 for 600 and C2 01 for 450.
  const std::string bold = "\x00\x01\x00\xC8\x00\x00\x00\x58\x02\xC2\x01"s;  // the defaults
  // The point list is its count, 1, then -1 and 2 in four bytes each and 3 in one byte.
  EXPECT_EQ(bytes, HeaderBytes(5, 3, "", std::string(20, 'M')) + Utf16(u"T") + "\x00"s + Utf16(u"") +
                       std::string(20, '\0') + bold + "\x00\x00\x00\x00\x00\xF4\x01"s + "\x01"s +
                       Utf16(u"L") + bold + "\x01\x00\x00\x00"s + "\xFF\xFF\xFF\xFF\x02\x00\x00\x00\x03"s +
                       "\x32"s);
}

TEST(LogoFile, ReadsBackEveryKindItWrites) {
  Record line = Group(u"line");
  line.kind = Kind::Lines;
  line.bold = Bold{2, 4, 100, 0, 0, 600, 450};
  line.points = {{-5, 7, 1}, {100000, -3, 0}};
  Record text = Group(u"text");
  text.kind = Kind::KxFont;
  text.text = {u"AB", u"", 3000, 2500, 3100, -10, 20, 0, 45000, -1000, 2000, 1, 4, 2, 1, 1800};
  Record inner = Group(u"inner");
  inner.block = {1, -2, 3, -4, 5};
  Record trueType = Group(u"tt");
  trueType.kind = Kind::TtFont;
  // A TrueType record has no bold block in the file, so the reader leaves bold empty and the
  // expected record must match that.
  trueType.bold.reset();
  trueType.hatch = {0x19, -250, 0, 400};
  trueType.text.text = u"Ag";
  trueType.text.fontName = u"DejaVu Sans";
  trueType.text.height = 4000;
  trueType.text.startAngle = -90000;
  trueType.text.style = 5;
  trueType.text.styleFlags = 3;
  trueType.text.ttKerning = 1;
  // Ten records are written and nine come back. The End after the arc closes the inner group and
  // is delivered like the others; the last one, which closes the root, is left out although
  // recordCount still says ten.
  const std::vector<Record> written{Group(u"root"),
                                    line,
                                    inner,
                                    Leaf(Kind::Rect, {1, 2, 3, 4, 45000}),
                                    Leaf(Kind::Circle, {5, 6, 7, 8, -9}),
                                    Leaf(Kind::Arc, {0, 0, 10, -90000, 90000}),
                                    End(),
                                    text,
                                    trueType,
                                    End()};
  std::string bytes;
  ASSERT_EQ(Encode("QX", u"タイトル", written, bytes), WriteResult::Done);
  const Read read = ReadAll(bytes);
  ASSERT_EQ(read.header, ReadResult::Done);
  EXPECT_EQ(read.fields.version, kVersion);
  EXPECT_EQ(read.fields.machine, "QX");
  EXPECT_EQ(read.fields.recordCount, written.size());
  EXPECT_EQ(read.titleText, u"タイトル");
  ASSERT_EQ(read.records, ReadResult::Done);
  // The root's own end record is not read.
  EXPECT_EQ(read.all, std::vector<Record>(written.begin(), written.end() - 1));
}

// A sink that takes records until it has `limit` of them.
class Limited final : public RecordSink {
 public:
  explicit Limited(std::size_t limit) : limit_(limit) {}
  bool Take(const Record& record) override {
    // A refusal leaves kinds unchanged, so it ends up holding just what was accepted.
    if (kinds.size() == limit_) return false;
    kinds.push_back(record.kind);
    return true;
  }
  std::vector<Kind> kinds;

 private:
  std::size_t limit_;
};

TEST(LogoFile, ASinkThatRefusesARecordStopsTheReadingAsDamage) {
  Record line = Group(u"line");
  line.kind = Kind::Lines;
  std::string bytes;
  ASSERT_EQ(Encode("", u"", {Group(), line, line, line, End()}, bytes), WriteResult::Done);
  LogoReader in(bytes);
  Header header;
  std::u16string title;
  ASSERT_EQ(in.ReadHeader(header), ReadResult::Done);
  ASSERT_EQ(in.ReadTitle(title), ReadResult::Done);
  // The root and the first polyline are taken, then the third Take returns false. The file itself
  // is whole, so Damaged comes from the refusal alone.
  Limited sink(2);
  EXPECT_EQ(in.ReadRecords(sink), ReadResult::Damaged);
  EXPECT_EQ(sink.kinds, (std::vector<Kind>{Kind::Group, Kind::Lines}));
}

// TrueType text: name, text, face name, the nine numbers, style flags and
// layout style, the hatch block and, from version 5 on, the kerning switch.
std::string TrueTypeBytes(uint16_t version) {
  ByteWriter out;
  out.U8(5);
  out.Bytes(Utf16(u"n") + Utf16(u"A") + Utf16(u"IPAGothic"));
  for (int32_t v : {3000, 2500, 3100, -1, 2, 10000}) out.I32(v);
  // From version 4 on these three angles are stored a hundred times finer: 450 is written as 45000
  // in four bytes, while older versions keep 450 in two. Both have to read back as 45000.
  for (int32_t v : {450, -9000, 3000}) version >= 4 ? out.I32(v * 100) : out.I16(static_cast<int16_t>(v));
  out.Bytes("\x02\x03"s + "\x01\x02\x00\x00\x00\xF4\x01"s);
  if (version >= 5) out.U8(1);
  return out.bytes();
}

TEST(LogoFile, TrueTypeTextIsWrittenAndReadAsItsOwnRecord) {
  Record text = Group(u"n");
  text.kind = Kind::TtFont;
  text.bold.reset();
  text.text = {u"A", u"", 3000, 2500, 3100, -1, 2, 10000, 45000, -900000, 300000, 2, 3, 0, 2, 0};
  text.text.fontName = u"IPAGothic";
  text.text.ttKerning = 1;
  text.hatch = {1, 2, 0, 500};
  std::string bytes;
  ASSERT_EQ(Encode("", u"", {Group(), text, End()}, bytes), WriteResult::Done);
  const std::string prefix = HeaderBytes(5, 3) + Utf16(u"") + GroupBytes();
  const std::string defaultBold = "\x00\x01\x00\xC8\x00\x00\x00\x58\x02\xC2\x01"s;
  // GroupBytes is all zeros, while Encode writes the default bold and hatch for the root. Those
  // blocks are overwritten in place: 11 bytes from offset 1 + 2 + 20 = 23, then 7 bytes from
  // offset 34. The replacements have the same lengths, so the record stays at 41 bytes.
  std::string root = GroupBytes();
  root.replace(1 + 2 + 20, 11, defaultBold);
  root.replace(1 + 2 + 20 + 11, 7, "\x00\x00\x00\x00\x00\xF4\x01"s);
  EXPECT_EQ(bytes, HeaderBytes(5, 3) + Utf16(u"") + root + TrueTypeBytes(5) + "\x32"s);

  // Encode takes no version, so the older layouts have to be put together by hand.
  for (const uint16_t version : {uint16_t{4}, uint16_t{3}}) {
    // Before version 4 the root's block is 18 bytes and its bold 5.
    const std::string oldRoot = GroupBytes().substr(0, 1 + 2 + 18) + "\x00\x01\x00\xC8\x00"s + std::string(7, '\0');
    // At version 3 the root takes 3 + 18 + 5 + 7 = 33 bytes instead of 41. A reader using the
    // wrong sizes would start the text record in the wrong place.
    const Read read = ReadAll(HeaderBytes(version, 3) + Utf16(u"") + (version >= 4 ? GroupBytes() : oldRoot) +
                              TrueTypeBytes(version) + "\x32"s);
    ASSERT_EQ(read.records, ReadResult::Done) << version;
    ASSERT_EQ(read.all.size(), 2u);
    const Text& t = read.all[1].text;
    EXPECT_EQ(t.fontName, u"IPAGothic");
    EXPECT_EQ(t.tilt, 45000) << version;
    EXPECT_EQ(t.startAngle, -900000) << version;
    EXPECT_EQ(t.ttKerning, 0) << "no kerning byte before version 5";
    EXPECT_EQ(read.all[1].hatch, (Hatch{1, 2, 0, 500}));
  }
}

TEST(LogoFile, Version3ReadsHundredthsAShortBoldAndTextDefaults) {
  ByteWriter out;
  // The header counts four records but the bytes end after the third. Reading still succeeds,
  // because the missing one is the root's end record.
  out.Bytes(HeaderBytes(3, 4) + Utf16(u"old") + GroupBytes().substr(0, 1 + 2 + 18) + "\x00\x01\x00\xC8\x00"s +
            std::string(7, '\0'));
  out.U8(2);  // rectangle: four int32, the tilt as int16 hundredths, short bold, hatch
  out.Bytes(Utf16(u"r"));
  for (int32_t v : {1, 2, 3, 4}) out.I32(v);
  out.I16(-450);
  // The five bold bytes give only 1, 5 and 100. The remaining four values expected below, 0, 0,
  // 600 and 450, are defaults.
  out.Bytes("\x01\x05\x00\x64\x00"s + "\x01\x02\x00\x00\x00\xF4\x01"s);
  out.U8(4);  // marker text
  out.Bytes(Utf16(u"t") + Utf16(u"AB"));
  for (int32_t v : {3000, 2500, 3100, 0, 0, 0}) out.I32(v);
  for (int16_t v : {100, 200, 300}) out.I16(v);
  out.Bytes("\x00\x00"s + "\x01\x02\x00\x10\x00"s + "\x01"s);
  const Read read = ReadAll(out.bytes());
  ASSERT_EQ(read.records, ReadResult::Done);
  EXPECT_EQ(read.titleText, u"old");
  ASSERT_EQ(read.all.size(), 3u);
  const Record& rect = read.all[1];
  EXPECT_EQ(rect.block, (std::array<int32_t, 5>{1, 2, 3, 4, -45000}));
  EXPECT_EQ(*rect.bold, (Bold{1, 5, 100, 0, 0, 600, 450}));
  EXPECT_EQ(rect.hatch, (Hatch{1, 2, 0, 500}));
  const Record& text = read.all[2];
  // Angles of 100 and 300 hundredths are scaled by 100, as the rectangle's tilt of -450 is to
  // -45000.
  EXPECT_EQ(text.text.tilt, 10000);
  EXPECT_EQ(text.text.intervalAngle, 30000);
  EXPECT_EQ(*text.bold, (Bold{1, 2, 16, 0, 1, 600, 450}));  // version 3 adjusts spirals
  EXPECT_EQ(text.text.charset, 1);
  // The record stores no kerning, so the reader has to supply this value.
  EXPECT_EQ(text.text.kerning, 2);
  EXPECT_EQ(text.text.spaceWidth, 2500);
}

TEST(LogoFile, Version1HasNarrowStringsAndHundredfoldMarginsVersion0NoStrings) {
  ByteWriter v1;
  // Before version 2 the title sits in the header's own field as narrow text, and the first record
  // follows the header directly.
  v1.Bytes(HeaderBytes(1, 3, "\x83\x8D\x83\x53"));
  v1.U8(0);
  v1.U16(2);
  v1.Bytes("\x88\x9F"s);  // one character in code page 932
  v1.Zeros(16);
  v1.I16(0);
  v1.Bytes("\x00\x01\x00\xC8\x00"s);
  v1.U8(1);
  // The stored 400 is scaled by 100. The result is above 32767, the most a signed 16-bit value
  // holds, and must be clamped rather than wrap round to -25536.
  v1.I16(400);  // a margin of 40000 µm saturates
  v1.Zeros(4);
  v1.U8(1);  // a polyline without points
  v1.U16(0);
  v1.Bytes("\x00\x01\x00\xC8\x00"s);
  v1.U32(0);
  const Read read1 = ReadAll(v1.bytes());
  ASSERT_EQ(read1.records, ReadResult::Done);
  EXPECT_EQ(read1.titleText, u"ロゴ");
  EXPECT_EQ(read1.all[0].name, u"亜");
  EXPECT_EQ(read1.all[0].hatch.margin, 32767);
  EXPECT_EQ(read1.all[1].kind, Kind::Lines);

  ByteWriter v0;
  v0.Bytes(HeaderBytes(0, 3, "T0"));
  v0.U8(0);
  // Without strings there is not even a length word for the name: the block's 16 + 2 bytes follow
  // the kind at once, then 5 of bold and 7 of hatch. The polyline likewise goes from its kind
  // straight to its bold.
  v0.Zeros(16 + 2 + 5 + 7);
  v0.U8(1);
  v0.Bytes("\x00\x01\x00\xC8\x00"s);
  v0.U32(0);
  const Read read0 = ReadAll(v0.bytes());
  ASSERT_EQ(read0.records, ReadResult::Done);
  EXPECT_EQ(read0.titleText, u"T0");
  EXPECT_EQ(read0.all[1].name, u"");
}

TEST(LogoFile, RefusesDamagedHeadersAndNamesANewerVersion) {
  Header header;
  const std::string newer = HeaderBytes(6, 2, "", "QX");
  // A newer version has its own result, apart from damage, and the machine name is still filled in
  // for the caller.
  EXPECT_EQ(LogoReader(newer).ReadHeader(header), ReadResult::NewerVersion);
  EXPECT_EQ(header.machine, "QX");
  const std::string wrongSize = HeaderBytes(5, 2, "", "", 51);
  EXPECT_EQ(LogoReader(wrongSize).ReadHeader(header), ReadResult::Damaged);
  std::string badComplement = HeaderBytes(5, 2);
  // The complement of 2 is stored as FD FF, so a zero byte there no longer agrees with the count.
  badComplement[48] = 0;
  EXPECT_EQ(LogoReader(badComplement).ReadHeader(header), ReadResult::Damaged);
  const std::string cut = HeaderBytes(5, 2).substr(0, 49);
  EXPECT_EQ(LogoReader(cut).ReadHeader(header), ReadResult::Damaged);
}

TEST(LogoFile, StopsAtDamageKeepingTheRecordsBefore) {
  const std::string group = GroupBytes();
  const std::string end = "\x32"s;
  // The reader goes for count - 1 records and keeps what it had before the damage. "group left
  // open" reads both its groups and fails only afterwards, because the inner one is not closed. In
  // "end without a group" the end record would close the root too early, so just the root is kept.
  // "records past the end" needs four records and finds three. The points case claims 0x0FFFFFFF
  // points with no bytes behind them, and its polyline is not delivered.
  const struct {
    const char* what;
    std::string bytes;
    ReadResult title;
    std::size_t kept;
  } cases[] = {
      {"title longer than 260", HeaderBytes(5, 2) + Utf16(std::u16string(261, u'x')), ReadResult::Damaged, 0},
      {"title cut short", HeaderBytes(5, 2) + "\x02\x00\x41"s, ReadResult::Damaged, 0},
      {"count below two", HeaderBytes(5, 1) + Utf16(u"") + group, ReadResult::Done, 0},
      {"no root group", HeaderBytes(5, 2) + Utf16(u"") + end, ReadResult::Done, 0},
      {"unknown kind", HeaderBytes(5, 3) + Utf16(u"") + group + "\x07"s, ReadResult::Done, 1},
      {"TrueType text cut short", HeaderBytes(5, 3) + Utf16(u"") + group + "\x05"s + Utf16(u"t"), ReadResult::Done,
       1},
      {"end without a group", HeaderBytes(5, 3) + Utf16(u"") + group + end, ReadResult::Done, 1},
      {"group left open", HeaderBytes(5, 3) + Utf16(u"") + group + group, ReadResult::Done, 2},
      {"records past the end", HeaderBytes(5, 5) + Utf16(u"") + group + group + end, ReadResult::Done, 3},
      {"points past the end",
       HeaderBytes(5, 3) + Utf16(u"") + group + "\x01"s + Utf16(u"") + std::string(11, '\0') +
           "\xFF\xFF\xFF\x0F"s,
       ReadResult::Done, 1},
  };
  for (const auto& c : cases) {
    const Read read = ReadAll(c.bytes);
    EXPECT_EQ(read.header, ReadResult::Done) << c.what;
    EXPECT_EQ(read.title, c.title) << c.what;
    EXPECT_EQ(read.records, ReadResult::Damaged) << c.what;
    EXPECT_EQ(read.all.size(), c.kept) << c.what;
  }
}

TEST(LogoFile, NestsGroupsUpToTheLimit) {
  for (const int depth : {kMaxDepth, kMaxDepth + 1}) {
    // The root does not count as a level: depth + 1 groups make a root with depth groups nested
    // inside it, and as many end records close them all.
    std::vector<Record> records(static_cast<std::size_t>(depth) + 1, Group());
    records.insert(records.end(), static_cast<std::size_t>(depth) + 1, End());
    std::string bytes;
    // Writing succeeds at both depths, so the refusal one level past kMaxDepth is the reader's.
    ASSERT_EQ(Encode("", u"", records, bytes), WriteResult::Done);
    EXPECT_EQ(ReadAll(bytes).records, depth > kMaxDepth ? ReadResult::Damaged : ReadResult::Done) << depth;
  }
}

TEST(LogoFile, RefusesToWriteWhatTheFileCannotHold) {
  std::string bytes = "kept";
  // A list of nothing but end records has no root, yet the answer is TooManyRecords: the number of
  // records decides here.
  EXPECT_EQ(Encode("", u"", std::vector<Record>(kMaxRecordCount + 1, End()), bytes),
            WriteResult::TooManyRecords);
  EXPECT_EQ(Encode("", std::u16string(kMaxStringUnits + 1, u'x'), {Group(), End()}, bytes),
            WriteResult::StringTooLong);
  EXPECT_EQ(Encode("", u"", {Group(std::u16string(kMaxStringUnits + 1, u'x')), End()}, bytes),
            WriteResult::StringTooLong);
  // All three refusals must leave the caller's string untouched. The last call shows that the
  // string limit is inclusive.
  EXPECT_EQ(bytes, "kept");
  EXPECT_EQ(Encode("", u"", {Group(std::u16string(kMaxStringUnits, u'x')), End()}, bytes), WriteResult::Done);
}

}  // namespace
}  // namespace formats::logo
