#pragma once
// The editor's start-up with a window: environment checks, language, single
// instance with the hand-over to a running one, the window and the first
// document, the message loop and the end. Returns the exit code.
#include <string>
#include <vector>

namespace quillet {

// `arguments`: the command line as given (the program path first).
// "--snapshot PNG" among them renders the window, with the first document
// loaded, into the picture and ends instead of running the message loop.
int RunEditor(int& argc, char** argv);

// The options only the desktop start-up reads, taken out of `arguments`.
struct StartupOptions {
  std::string snapshotPath;
};
StartupOptions TakeStartupOptions(std::vector<std::string>& arguments);

// Arguments that name existing files become absolute paths, so that a
// running instance in another folder finds them.
std::vector<std::u16string> CommandLineArguments(const std::vector<std::string>& arguments);

}  // namespace quillet
