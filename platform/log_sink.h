#pragma once
// The process-wide debug log. Every line starts with the local time as
// "[hh:mm:ss.mmmm]" (the milliseconds written with four digits) and goes
// to stderr, or is appended to the file named by MARKSUITE_LOG. A
// process-wide mutex serialises writers, and each line reaches the file in
// one append, so lines of different threads never interleave.
#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// The size of the line buffer: prefix, text and newline together. Longer
// text is cut (at a UTF-8 character boundary).
inline constexpr std::size_t kLogLineCapacity = 0x3000;

// The environment variable naming the log file; unset or empty means stderr.
inline constexpr const char* kLogFileVariable = "MARKSUITE_LOG";

struct LogTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// The current local time of day.
LogTime LogTimeNow();

// The line as written: prefix, `text` (cut to fit kLogLineCapacity) and
// exactly one closing newline ("\n" at the end of `text` is that newline).
std::string ComposeLogLine(const LogTime& time, std::string_view text);

// Writes one line stamped with the current time.
void LogLine(std::string_view text);

// printf-style, for messages kept in C format ("%s", "%d", "0x%04X").
void LogPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// fmt-style: LogFormat("{} language libraries found", count).
template <typename... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace platform
