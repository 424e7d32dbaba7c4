// The editor's entry point. "--export OUT IN" converts a logo file without a
// window; the window itself starts from the desktop build.
#include <cstdio>
#include <string>
#include <vector>

#include "editor/editing/headless_export.h"
#include "editor/shell/reg_info.h"
#include "editor/shell/resource_data.h"

namespace {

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
  return quillet::RunExport(quillet::RegInfo::GetEnvironment(), *request, PrintError);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  for (const std::string& argument : arguments) {
    if (argument == "--export") return RunExportCommand(arguments);
  }
  PrintError("usage: quillet --export OUT IN [--yes] [--model NAME]");
  return quillet::kExportUsage;
}
