/*
 * Covers the path helpers, which treat paths mostly as text in the manner of the Windows
 * functions. The table tests compare native() strings, since path equality works on components and
 * would accept a doubled separator. The later tests use the current folder and the source tree,
 * whose location comes from the macro MARKSUITE_SOURCE_DIR.
 */
#include "platform/path_util.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// In each row folder and fileName joined together give path again, because the folder keeps its
// final separator. The extension includes its dot.
struct PathPartsCase {
  std::string path;
  std::string fileName;
  std::string folder;
  std::string extension;
};

class PathParts : public ::testing::TestWithParam<PathPartsCase> {};

TEST_P(PathParts, SplitLikeTheWindowsHelpers) {
  const PathPartsCase& c = GetParam();
  EXPECT_EQ(FileNameWithExtension(c.path).native(), c.fileName);
  EXPECT_EQ(DriveAndFolder(c.path).native(), c.folder);
  EXPECT_EQ(Extension(c.path), c.extension);
}

// The extension starts at the last dot of the file name; dots in folders don't count, so
// "/data.d/README" has none. ".hidden" is all extension, unlike with std::filesystem, which
// reports none for it. A final dot is an extension of its own, while ".." is a name without one.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathParts,
    ::testing::Values(PathPartsCase{"/data/CAD/logo.VEC", "logo.VEC", "/data/CAD/", ".VEC"},
                      PathPartsCase{"logo.VEC", "logo.VEC", "", ".VEC"},
                      PathPartsCase{"/data/archive.tar.gz", "archive.tar.gz", "/data/", ".gz"},
                      PathPartsCase{"/data/README", "README", "/data/", ""},
                      PathPartsCase{"/data.d/README", "README", "/data.d/", ""},
                      PathPartsCase{"/data/CAD/", "", "/data/CAD/", ""},
                      PathPartsCase{"/data/name.", "name.", "/data/", "."},
                      PathPartsCase{"/data/.hidden", ".hidden", "/data/", ".hidden"},
                      PathPartsCase{"/data/..", "..", "/data/", ""}, PathPartsCase{"/", "", "/", ""},
                      PathPartsCase{"", "", "", ""}));

struct ReplaceExtensionCase {
  std::string path;
  std::string extension;
  std::string expected;
};

class ReplaceExtensionTable : public ::testing::TestWithParam<ReplaceExtensionCase> {};

// Only the part that Extension would report is exchanged: "/d/a.b.c" with ".x" becomes "/d/a.b.x".
TEST_P(ReplaceExtensionTable, ReplacesWhatExtensionReports) {
  const ReplaceExtensionCase& c = GetParam();
  EXPECT_EQ(ReplaceExtension(c.path, c.extension).native(), c.expected);
}

// The new extension brings its own dot, and an empty one removes the old extension together with
// its dot. A name without an extension simply gets the new one appended.
INSTANTIATE_TEST_SUITE_P(Paths, ReplaceExtensionTable,
                         ::testing::Values(ReplaceExtensionCase{"/d/logo.DXF", ".VEC", "/d/logo.VEC"},
                                           ReplaceExtensionCase{"/d/logo", ".VEC", "/d/logo.VEC"},
                                           ReplaceExtensionCase{"/d/a.b.c", ".x", "/d/a.b.x"},
                                           ReplaceExtensionCase{"/d/logo.VEC", "", "/d/logo"},
                                           ReplaceExtensionCase{"/d.x/logo", ".VEC", "/d.x/logo.VEC"}));

struct JoinCase {
  std::string folder;
  std::string name;
  std::string expected;
};

class JoinPathTable : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinPathTable, AddsOneSeparatorWhenNeeded) {
  const JoinCase& c = GetParam();
  EXPECT_EQ(JoinPath(c.folder, c.name).native(), c.expected);
}

// An empty name still leaves a separator at the end, so the result can serve as a folder prefix.
// An empty folder adds none; otherwise "logo.VEC" would turn into a path from the root.
INSTANTIATE_TEST_SUITE_P(Paths, JoinPathTable,
                         ::testing::Values(JoinCase{"/data/CAD", "logo.VEC", "/data/CAD/logo.VEC"},
                                           JoinCase{"/data/CAD/", "logo.VEC", "/data/CAD/logo.VEC"},
                                           JoinCase{"/data/CAD", "", "/data/CAD/"},
                                           JoinCase{"/data/CAD/", "", "/data/CAD/"},
                                           JoinCase{"/", "logo.VEC", "/logo.VEC"},
                                           JoinCase{"", "logo.VEC", "logo.VEC"},
                                           JoinCase{"/data", "sub/logo.VEC", "/data/sub/logo.VEC"}));

// "." disappears and ".." cancels the folder before it: a/./b/../logo.VEC becomes a/logo.VEC. An
// empty path stays empty and doesn't turn into the current folder.
TEST(FullPath, ResolvesRelativePathsAgainstTheCurrentFolder) {
  const std::filesystem::path current = std::filesystem::current_path();
  EXPECT_EQ(FullPath("a/./b/../logo.VEC"), current / "a/logo.VEC");
  EXPECT_EQ(FullPath("/data/CAD/../LogoFONT/x.FON"), "/data/LogoFONT/x.FON");
  EXPECT_EQ(FullPath(""), "");
}

TEST(FileExists, IsTrueForFilesOnly) {
  const std::filesystem::path source = MARKSUITE_SOURCE_DIR;
  EXPECT_TRUE(FileExists(source / "CMakeLists.txt"));
  // A device is no regular file but still counts as a file; only folders and missing entries are
  // refused.
  EXPECT_TRUE(FileExists("/dev/null"));
  EXPECT_FALSE(FileExists(source));
  EXPECT_FALSE(FileExists(source / "no-such-file"));
  EXPECT_FALSE(FileExists(""));
}

TEST(FolderExists, IsTrueForFoldersOnly) {
  const std::filesystem::path source = MARKSUITE_SOURCE_DIR;
  EXPECT_TRUE(FolderExists(source));
  // A separator at the end doesn't stop a folder from being found.
  EXPECT_TRUE(FolderExists(source / "platform/"));
  EXPECT_FALSE(FolderExists(source / "CMakeLists.txt"));
  EXPECT_FALSE(FolderExists(source / "no-such-folder"));
  EXPECT_FALSE(FolderExists(""));
}

// Quotes are removed wherever they stand, not just as an enclosing pair: a""b"c becomes abc.
// Single quotes stay.
TEST(StripDoubleQuotes, RemovesEveryQuote) {
  EXPECT_EQ(StripDoubleQuotes(R"("/data/my logo.VEC")"), "/data/my logo.VEC");
  EXPECT_EQ(StripDoubleQuotes(R"(a""b"c)"), "abc");
  EXPECT_EQ(StripDoubleQuotes("\"\""), "");
  EXPECT_EQ(StripDoubleQuotes("it's"), "it's");
}

}  // namespace
}  // namespace platform
