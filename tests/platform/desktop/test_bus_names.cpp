/*
 * Checks how window and mutex names of arbitrary text are turned into D-Bus names and object
 * paths. Fixed examples pin the exact spelling, and parameterized tests cover awkward input, the
 * length limit and malformed UTF-8. One test puts many similar names through the mapping to show
 * that no two of them collide. IsValidWellKnownBusName judges the results and is itself checked
 * against a table, while object paths are judged by a checker written here.
 */
#include "platform/desktop/bus_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace platform::desktop {
namespace {

// Object paths: "/" then non-empty elements of [A-Za-z0-9_] separated by "/".
bool IsValidObjectPath(const std::string& path) {
  // A lone "/" is refused too, since it ends in a slash; an address path here always has elements.
  if (path.empty() || path.front() != '/' || path.back() == '/') return false;
  // The first character is known to be a slash, so starting at 1 makes path[i - 1] valid and lets
  // it catch an empty element such as "//".
  for (std::size_t i = 1; i < path.size(); ++i) {
    const char c = path[i];
    const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                         c == '_' || (c == '/' && path[i - 1] != '/');
    if (!allowed) return false;
  }
  return true;
}

TEST(BusNames, SuiteNamesHaveFixedBusNames) {
  // Programs built apart must agree on these, so they are pinned.
  EXPECT_EQ(WindowBusName(u"TLogoForm.UnicodeClass"), "org.marksuite.Window.TLogoForm_2eUnicodeClass");
  EXPECT_EQ(WindowBusName(u"ORVA_Kelvane"), "org.marksuite.Window.ORVA_5fKelvane");
  EXPECT_EQ(WindowBusName(u"ORVA_TressaMain"), "org.marksuite.Window.ORVA_5fTressaMain");
  EXPECT_EQ(MutexBusName(u"ORVA_Quillet"), "org.marksuite.Mutex.ORVA_5fQuillet");
  EXPECT_EQ(MutexBusName(u"TARNELL_Quillet"), "org.marksuite.Mutex.TARNELL_5fQuillet");
  EXPECT_EQ(MutexBusName(u"TRESSA APP"), "org.marksuite.Mutex.TRESSA_20APP");
  EXPECT_EQ(MutexBusName(u"TARNELL_TRESSA_APP"), "org.marksuite.Mutex.TARNELL_5fTRESSA_5fAPP");
}

TEST(BusNames, WindowAddressPairsBusNameWithItsOwnObjectPath) {
  const auto editor = WindowAddressOf(u"TLogoForm.UnicodeClass");
  const auto converter = WindowAddressOf(u"ORVA_TressaMain");
  ASSERT_TRUE(editor && converter);
  EXPECT_EQ(editor->busName, WindowBusName(u"TLogoForm.UnicodeClass"));
  // The path ends in the same escaped element as the bus name; only the prefix is spelled with
  // slashes.
  EXPECT_EQ(editor->objectPath, "/org/marksuite/Window/TLogoForm_2eUnicodeClass");
  EXPECT_NE(editor->objectPath, converter->objectPath);
}

class HostileName : public ::testing::TestWithParam<std::u16string> {};

// Awkward names must be mapped, not refused. An empty name still needs a non-empty last element, a
// leading digit may not start one, and lone surrogates are accepted as plain code units.
TEST_P(HostileName, MapsToValidNames) {
  const auto window = WindowAddressOf(GetParam());
  const auto mutex = MutexBusName(GetParam());
  ASSERT_TRUE(window.has_value());
  ASSERT_TRUE(mutex.has_value());
  EXPECT_TRUE(IsValidWellKnownBusName(window->busName)) << window->busName;
  EXPECT_TRUE(IsValidObjectPath(window->objectPath)) << window->objectPath;
  EXPECT_TRUE(IsValidWellKnownBusName(*mutex)) << *mutex;
  // Searching backwards from position 0 can match only at the start, so this tests for the prefix.
  EXPECT_EQ(window->busName.rfind(kWindowBusPrefix, 0), 0u);
  EXPECT_EQ(mutex->rfind(kMutexBusPrefix, 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    BusNames, HostileName,
    ::testing::Values(u"", u"1", u"9lives", u".", u"...", u".a.", u"a..b", u"-", u"_", u":1.23",
                      u"org.freedesktop.DBus", u"/a/b", u"TRESSA APP", u"\u30ed\u30b4", u"\U0001F600",
                      std::u16string(1, char16_t{0xD800}), std::u16string(1, char16_t{0xDFFF}),
                      std::u16string(u"a\0b", 3), std::u16string(u"\0", 1), u"\uFFFF\uFFFE",
                      std::u16string(234, u'x'), std::u16string(39, u'\u3042'), std::u16string(39, u'.')));

// The two limits differ because the mutex prefix is one byte shorter. With 234 letters the window
// name has 21 + 234 = 255 bytes and fits; with 235 it has 256 and does not, while the mutex name
// has 20 + 235 = 255. Spaces cost three bytes each: 78 give 234 and fit both, 79 give 237 and fit
// neither. Wide characters cost six, so 39 fit and 40 do not.
struct LengthCase {
  std::u16string name;
  bool windowFits;
  bool mutexFits;
};

class NameLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(NameLength, LongNamesAreRefusedAtTheBusLimit) {
  const auto window = WindowBusName(GetParam().name);
  const auto mutex = MutexBusName(GetParam().name);
  EXPECT_EQ(window.has_value(), GetParam().windowFits);
  EXPECT_EQ(mutex.has_value(), GetParam().mutexFits);
  // A refused name counts as an empty string here, so the length check holds for both outcomes.
  EXPECT_LE(window.value_or("").size(), kMaxBusNameLength);
  EXPECT_LE(mutex.value_or("").size(), kMaxBusNameLength);
}

// The window prefix has 21 bytes, the mutex prefix 20; an escaped letter
// takes 1 byte, a code unit below 0x100 three, any other six.
INSTANTIATE_TEST_SUITE_P(BusNames, NameLength,
                         ::testing::Values(LengthCase{std::u16string(234, u'x'), true, true},
                                           LengthCase{std::u16string(235, u'x'), false, true},
                                           LengthCase{std::u16string(236, u'x'), false, false},
                                           LengthCase{std::u16string(78, u' '), true, true},
                                           LengthCase{std::u16string(79, u' '), false, false},
                                           LengthCase{std::u16string(39, u'\u3042'), true, true},
                                           LengthCase{std::u16string(40, u'\u3042'), false, false},
                                           LengthCase{std::u16string(100000, u'x'), false, false}));

TEST(BusNames, LongestWindowNameFillsTheLimitExactly) {
  EXPECT_EQ(WindowBusName(std::u16string(234, u'x'))->size(), kMaxBusNameLength);
}

TEST(BusNames, DifferentNamesNeverShareABusName) {
  // Pairs a careless escape would merge: an escape written out literally,
  // the escape character itself, case, a leading digit and its escape,
  // Latin-1 against wider code units, surrogate halves.
  std::vector<std::u16string> names = {u"", u"_", u"__", u"a.b", u"a_b", u"a_2eb", u"a-b", u"a b", u"A", u"a",
                                       u"1", u"_31", u"x1", u"\u00e9", u"_e9", u"\u0100", u"_u0100",
                                       u"\u00e9\u00e9", u"_ue9", std::u16string(1, char16_t{0xD800}),
                                       std::u16string(1, char16_t{0xD801}), u"\U0001F600", u"_ud83d_ude00",
                                       // Short escapes that run together like a wide one.
                                       u"042", u"\u3042", std::u16string{0x01, u'0', u'0'}};
  // Every string of up to two code units over an alphabet of the tricky
  // characters.
  const std::u16string alphabet = u"a1_.u0\u00e9\u3042";
  // Eight characters give 8 single names and 64 pairs, some of which are already in the list
  // above.
  for (char16_t first : alphabet) {
    names.emplace_back(1, first);
    for (char16_t second : alphabet) names.push_back(std::u16string{first, second});
  }
  // Repeated names are removed first, because the comparison of set sizes below proves that no two
  // names collide only if every input is different. For instance, unit 0x01 followed by "00" gives
  // _0100, which a wide unit 0x0100 would also give if its escape had no marker of its own.
  std::set<std::u16string> distinctNames(names.begin(), names.end());
  std::set<std::string> windowNames;
  std::set<std::string> mutexNames;
  for (const auto& name : distinctNames) {
    // Dereferencing without a check relies on these names being short enough to stay far below the
    // length limit.
    windowNames.insert(*WindowBusName(name));
    mutexNames.insert(*MutexBusName(name));
  }
  EXPECT_EQ(windowNames.size(), distinctNames.size());
  EXPECT_EQ(mutexNames.size(), distinctNames.size());
}

TEST(BusNames, WindowAndMutexOfTheSameNameDiffer) {
  // A window and a mutex may carry the same name at once, so their bus names must not compete for
  // one owner.
  EXPECT_NE(WindowBusName(u"ORVA_Quillet"), MutexBusName(u"ORVA_Quillet"));
}

TEST(BusNames, Utf8NamesMapLikeTheirUtf16Form) {
  EXPECT_EQ(MutexBusNameOfUtf8("TRESSA APP"), MutexBusName(u"TRESSA APP"));
  EXPECT_EQ(MutexBusNameOfUtf8("\xe3\x83\xad\xe3\x82\xb4"), MutexBusName(u"\u30ed\u30b4"));
  // This character lies outside the 16-bit range, so its four UTF-8 bytes must become a surrogate
  // pair before the units are escaped.
  EXPECT_EQ(MutexBusNameOfUtf8("\xf0\x9f\x98\x80"), MutexBusName(u"\U0001F600"));
  // The explicit length keeps the zero byte inside the name; a plain literal would stop after "a".
  EXPECT_EQ(MutexBusNameOfUtf8(std::string("a\0b", 3)), MutexBusName(std::u16string(u"a\0b", 3)));
  const auto window = WindowAddressOfUtf8("TLogoForm.UnicodeClass");
  ASSERT_TRUE(window.has_value());
  EXPECT_EQ(window->objectPath, WindowAddressOf(u"TLogoForm.UnicodeClass")->objectPath);
}

class MalformedUtf8 : public ::testing::TestWithParam<std::string> {};

// Replacing bad bytes with a substitute character would give different inputs the same bus name.
// The values cover stray and missing continuation bytes, overlong forms, a code point past
// U+10FFFF and an encoded surrogate. The last is refused here although the UTF-16 functions accept
// a lone surrogate.
TEST_P(MalformedUtf8, IsRefusedRatherThanReplaced) {
  EXPECT_FALSE(MutexBusNameOfUtf8(GetParam()).has_value());
  EXPECT_FALSE(WindowAddressOfUtf8(GetParam()).has_value());
}

INSTANTIATE_TEST_SUITE_P(BusNames, MalformedUtf8,
                         ::testing::Values("\x80", "a\xff", "\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80",
                                           "\xf4\x90\x80\x80", "\xe3\x81", "\xe3\x81z",
                                           "\xf8\x88\x80\x80\x80"));

struct ValidityCase {
  std::string name;
  bool valid;
};

class BusNameValidity : public ::testing::TestWithParam<ValidityCase> {};

// The checker is the fuzz target's oracle, so it is checked against the
// D-Bus rules on its own.
TEST_P(BusNameValidity, FollowsTheDBusRules) {
  // The table holds both sides of the length limit: "a." with 253 letters has 255 bytes and is
  // valid, and one more letter is too many. A single element such as "a" is not enough, and ":1.2"
  // has the form of a unique connection name, not a well-known one.
  EXPECT_EQ(IsValidWellKnownBusName(GetParam().name), GetParam().valid) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    BusNames, BusNameValidity,
    ::testing::Values(ValidityCase{"a.b", true}, ValidityCase{"org.example-x.Y_z9", true},
                      ValidityCase{"_.-", true}, ValidityCase{"", false}, ValidityCase{"a", false},
                      ValidityCase{":1.2", false}, ValidityCase{"a..b", false}, ValidityCase{".a.b", false},
                      ValidityCase{"a.b.", false}, ValidityCase{"a.1b", false}, ValidityCase{"1a.b", false},
                      ValidityCase{"a.b c", false}, ValidityCase{"a.b\xc3\xa9", false},
                      ValidityCase{"a.b/c", false}, ValidityCase{"a." + std::string(253, 'b'), true},
                      ValidityCase{"a." + std::string(254, 'b'), false}));

}  // namespace
}  // namespace platform::desktop
