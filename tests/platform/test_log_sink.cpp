/*
 * Tests log lines from their composition up to the file they end in. Lines are built from a time
 * and a text, cut to a fixed capacity, and appended to the file named by an environment variable,
 * with stderr as the fallback. The fixture changes that variable for the whole process, so it
 * saves and restores it around each test.
 */
#include "platform/log_sink.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/scratch_folder.h"

namespace platform {
namespace {

// The milliseconds are padded to four digits, so 42 becomes 0042 and the largest value, 999,
// becomes 0999.
TEST(ComposeLogLine, PrefixesTheTimeWithFourDigitMilliseconds) {
  EXPECT_EQ(ComposeLogLine({9, 5, 7, 42}, "started"), "[09:05:07.0042]started\n");
  EXPECT_EQ(ComposeLogLine({23, 59, 59, 999}, ""), "[23:59:59.0999]\n");
}

// A newline is added only if the text doesn't end in one; two at the end are left as they are.
TEST(ComposeLogLine, KeepsExactlyOneClosingNewline) {
  EXPECT_EQ(ComposeLogLine({}, "found.\n"), "[00:00:00.0000]found.\n");
  EXPECT_EQ(ComposeLogLine({}, "two\n\n"), "[00:00:00.0000]two\n\n");
}

// The capacity covers the whole line, including prefix and newline. "[00:00:00.0000]" is 15
// characters long, which is why the first 'x' is at index 15.
TEST(ComposeLogLine, CutsLongTextToTheBuffer) {
  const std::string line = ComposeLogLine({}, std::string(2 * kLogLineCapacity, 'x'));
  EXPECT_EQ(line.size(), kLogLineCapacity);
  EXPECT_EQ(line.back(), '\n');
  EXPECT_EQ(line.find('x'), 15u);
}

TEST(ComposeLogLine, NeverCutsInsideACharacter) {
  std::string text;
  while (text.size() < kLogLineCapacity) {
    text += "\xE3\x83\xAD";  // a three-byte character
  }
  const std::string line = ComposeLogLine({}, text);
  EXPECT_LE(line.size(), kLogLineCapacity);
  // Without the newline and the 15 prefix characters only the text remains; a length divisible by
  // 3 means no character was split.
  EXPECT_EQ((line.size() - 1 - 15) % 3, 0u);
  EXPECT_EQ(line.substr(line.size() - 4), "\xE3\x83\xAD\n");
}

// Points the sink at a file of a scratch folder and restores the previous
// setting afterwards.
class LogFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied into a string because the pointer from getenv may become invalid once
    // setenv is called.
    if (const char* previous = getenv(kLogFileVariable)) {
      previous_ = previous;
    }
    setenv(kLogFileVariable, path_.c_str(), 1);
  }
  void TearDown() override {
    if (previous_) {
      setenv(kLogFileVariable, previous_->c_str(), 1);
    } else {
      // An unset variable is restored as unset, not as an empty one.
      unsetenv(kLogFileVariable);
    }
  }
  std::vector<std::string> Lines() const {
    std::ifstream in(path_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
    }
    return lines;
  }

  // Must be declared before path_, whose initializer uses it; members are initialized in
  // declaration order.
  testing::ScratchFolder folder_;
  std::filesystem::path path_ = folder_.path() / "marksuite.log";
  std::optional<std::string> previous_;
};

TEST_F(LogFile, AppendsStampedLines) {
  LogLine("first");
  LogPrintf("\"%s\"(LCID=0x%04X) was adopted.\n", "lang_ja.so", 0x411);
  LogFormat("{} Language dll was found.", 2);

  const std::vector<std::string> lines = Lines();
  // The second text already ends in a newline. Exactly three lines prove that it didn't cause a
  // blank one.
  ASSERT_EQ(lines.size(), 3u);
  const std::regex stamp(R"(\[\d\d:\d\d:\d\d\.\d{4}\](.*))");
  const char* texts[] = {"first", "\"lang_ja.so\"(LCID=0x0411) was adopted.", "2 Language dll was found."};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[i], match, stamp)) << lines[i];
    EXPECT_EQ(match[1], texts[i]);
  }
}

TEST_F(LogFile, LinesOfTwoThreadsNeverInterleave) {
  constexpr int kLinesPerThread = 2000;
  const std::string payload(300, '.');
  auto writer = [&](int thread) {
    for (int i = 0; i < kLinesPerThread; ++i) {
      LogFormat("thread {} line {} {}", thread, i, payload);
    }
  };
  std::thread first(writer, 0);
  std::thread second(writer, 1);
  first.join();
  second.join();

  // The expression has to match an entire line, so a fragment of another line inside it fails the
  // test.
  const std::regex whole(R"(\[\d\d:\d\d:\d\d\.\d{4}\]thread ([01]) line (\d+) \.{300})");
  int next[2] = {0, 0};
  for (const std::string& line : Lines()) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, whole)) << line;
    const int thread = std::stoi(match[1]);
    // Each thread numbers its lines from 0, so comparing with the next expected number detects
    // lost, repeated and reordered lines. The order between the two threads is left open.
    EXPECT_EQ(std::stoi(match[2]), next[thread]);
    ++next[thread];
  }
  EXPECT_EQ(next[0], kLinesPerThread);
  EXPECT_EQ(next[1], kLinesPerThread);
}

// The folder "missing" doesn't exist, so the log file can't be opened. Capturing starts before the
// call because the line is written during it.
TEST_F(LogFile, UnwritableFileFallsBackToStderr) {
  setenv(kLogFileVariable, (folder_.path() / "missing/marksuite.log").c_str(), 1);
  ::testing::internal::CaptureStderr();
  LogLine("still visible");
  const std::string captured = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(std::regex_match(captured, std::regex(R"(\[\d\d:\d\d:\d\d\.\d{4}\]still visible\n)")))
      << captured;
}

}  // namespace
}  // namespace platform
