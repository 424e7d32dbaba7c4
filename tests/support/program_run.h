#pragma once
// Runs a program as users run it, through the shell, and keeps what it
// printed (standard output and standard error together) and its exit code.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace marksuite::testing {

struct ProgramRun {
  int exitCode;        // -1 when the program did not exit normally
  std::string output;  // stdout and stderr
};

// `command` is a shell command line; quote its arguments.
inline ProgramRun RunProgram(const std::string& command) {
  ProgramRun run{-1, {}};
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, read);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace marksuite::testing
