// The editor's entry point. "--export OUT IN" converts a logo file without a
// window (and without a display); anything else starts the window.
#include <cstdio>
#include <string>
#include <vector>

#include "editor/settings/reg_info.h"
#include "editor/shell/editor_services.h"
#include "editor/shell/headless_export.h"
#include "editor/texts/resource_data.h"
#ifdef QUILLET_WITH_WINDOW
#include "editor/shell/desktop/editor_startup.h"
#endif

namespace {

constexpr char kUsage[] =
    "usage: quillet [FILE | -t MODEL -f FILE] [--snapshot PICTURE.png]\n"
    "       quillet --export OUT IN [--yes] [--model NAME]";

// Long options other than the window's own are mistakes, not file names.
bool HasUnknownLongOption(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--snapshot") {
      ++i;
    } else if (arguments[i].rfind("--", 0) == 0) {
      return true;
    }
  }
  return false;
}

void PrintError(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

int RunExportCommand(const std::vector<std::string>& arguments) {
  std::string error;
  const auto request = quillet::ParseExportArguments(arguments, error);
  if (!request) {
    PrintError(error);
    return quillet::kExportUsage;
  }
  // Messages of a batch run are English whatever the desktop's language.
  quillet::ResourceData().SetLanguage(1);
  return quillet::RunExport(quillet::RegInfo::GetEnvironment(), *request, quillet::EditorServices(nullptr),
                            PrintError);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  for (const std::string& argument : arguments) {
    if (argument == "--export") return RunExportCommand(arguments);
  }
  if (HasUnknownLongOption(arguments)) {
    PrintError(kUsage);
    return quillet::kExportUsage;
  }
#ifdef QUILLET_WITH_WINDOW
  return quillet::RunEditor(argc, argv);
#else
  PrintError(std::string(kUsage) + "\n(this build has no window: only --export works)");
  return quillet::kExportUsage;
#endif
}
