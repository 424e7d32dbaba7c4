#pragma once
// The batch export of the editor: without a window, open a logo file with
// the document controller's open flow and write it with its write flow, to
// the format the output's extension names. Questions of the flows are
// answered Yes when asked to, or end the export with their text.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/editing/document_services.h"
#include "editor/settings/reg_info.h"

namespace quillet {

struct ExportRequest {
  std::filesystem::path output;
  std::filesystem::path input;
  bool answerYes = false;
  std::optional<std::u16string> model;  // the marker model to select first
};

// Exit codes of the export.
inline constexpr int kExportDone = 0;
inline constexpr int kExportFailed = 1;       // a flow failed or a question stopped it
inline constexpr int kExportUsage = 2;        // the command line is wrong
inline constexpr int kExportEnvironment = 3;  // the environment cannot start the editor

// The request of "--export OUT IN [--yes] [--model NAME]" (the arguments
// after the program name), or none with `error` set.
std::optional<ExportRequest> ParseExportArguments(const std::vector<std::string>& arguments,
                                                  std::string& error);

// Runs the export on `environment` with the document engines of `services`;
// every message (in the display language the caller set) goes to
// `printError`.
int RunExport(RegInfo& environment, const ExportRequest& request, const DocumentServices& services,
              const std::function<void(const std::string&)>& printError);

}  // namespace quillet
