// The library's face: exactly the five functions, the record layout a C
// caller sees, and the file type code.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "tests/convlib/farrow3_api.h"

extern "C" {
// C linkage gives these functions unmangled names, so that they can be defined in C. The layout
// test compares what they return with the C++ view of the same records.
size_t Farrow3SizeOfParamInC(void);
size_t Farrow3SizeOfResultInC(void);
size_t Farrow3OffsetOfLayerNamesInC(void);
size_t Farrow3OffsetOfCountInC(void);
}

namespace farrow::testing {
namespace {

// A stream from popen has to be closed with pclose, which also waits for the child process. The
// unique_ptr does not call this for a null stream.
struct PipeCloser {
  void operator()(FILE* pipe) const { pclose(pipe); }
};

// The defined dynamic symbols of a shared library, as the loader sees them.
std::set<std::string> DynamicSymbols(const std::string& library) {
  std::set<std::string> names;
  // Only defined symbols are listed, so what the library imports does not count. The posix format
  // puts the name first on each line.
  const std::unique_ptr<FILE, PipeCloser> pipe(
      popen(("nm -D --defined-only --format=posix '" + library + "'").c_str(), "r"));
  // If the command cannot be started the set stays empty, which the comparison with the five names
  // reports as a failure.
  if (!pipe) return names;
  char line[512];
  while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
    const std::string text(line);
    names.insert(text.substr(0, text.find(' ')));
  }
  return names;
}

TEST(Farrow3Exports, OnlyTheFiveFunctionsAreVisible) {
  // Sets are compared for equality, so an extra visible symbol fails the test just as a missing
  // function does.
  EXPECT_EQ(DynamicSymbols(FARROW3_LIBRARY),
            (std::set<std::string>{"GetConvFileType", "GetDxfLayerList", "JpegToBmpFile", "MultiConvert",
                                   "MultiConvertExt"}));
}

TEST(Farrow3Exports, CSeesTheSameLayout) {
  EXPECT_EQ(Farrow3SizeOfParamInC(), sizeof(TMcParam));
  EXPECT_EQ(Farrow3SizeOfResultInC(), sizeof(TMcResult));
  // The fixed offsets catch a change that both languages would follow alike, and which would break
  // callers already built against the old layout.
  EXPECT_EQ(Farrow3OffsetOfLayerNamesInC(), 308u);
  EXPECT_EQ(Farrow3OffsetOfCountInC(), 8u);
}

class FileTypeTest : public Farrow3Test {};

TEST_F(FileTypeTest, TheExtensionAloneDecides) {
  struct Case {
    const char* path;
    int32_t type;
  };
  // Only the part after the last dot of the file name counts, in any case: a .gz after .dxf
  // decides, and a dot in a folder name does not. A name that is nothing but an extension still
  // has its type, and Shift-JIS bytes before the dot do no harm.
  for (const Case& c : {Case{"/a/b/drawing.DXF", FARROW3_FILE_DXF}, Case{"drawing.dxf", FARROW3_FILE_DXF},
                        Case{"logo.Vec", FARROW3_FILE_VEC}, Case{"p.pgl", FARROW3_FILE_HPGL},
                        Case{"p.HGL", FARROW3_FILE_HPGL}, Case{"p.plt", FARROW3_FILE_HPGL},
                        Case{"scan.bmp", FARROW3_FILE_BMP}, Case{"a.jpg", FARROW3_FILE_JPEG},
                        Case{"a.JPEG", FARROW3_FILE_JPEG}, Case{"a.jpe", FARROW3_FILE_JPEG},
                        Case{"a.jfif", FARROW3_FILE_JPEG}, Case{"logo.PNG", FARROW3_FILE_PNG}, Case{"archive.dxf.gz", FARROW3_FILE_OTHER},
                        Case{"README", FARROW3_FILE_OTHER}, Case{"/tmp/dir.dxf/README", FARROW3_FILE_OTHER},
                        Case{"drawing.", FARROW3_FILE_OTHER}, Case{"", FARROW3_FILE_OTHER},
                        Case{".dxf", FARROW3_FILE_DXF}, Case{"\x83\x8D\x83\x53.VEC", FARROW3_FILE_VEC}}) {
    EXPECT_EQ(lib().getConvFileType(c.path), c.type) << c.path;
  }
  // A null path gets the same answer as an unknown extension.
  EXPECT_EQ(lib().getConvFileType(nullptr), FARROW3_FILE_OTHER);
}

}  // namespace
}  // namespace farrow::testing
