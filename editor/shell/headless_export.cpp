/*
 * Turns command-line arguments into an export request and carries it out. RunExport checks the
 * environment, builds a controller with a HeadlessDirector, selects the model if one is given,
 * then opens the input and saves the output. Each stage that fails ends the run with an exit code,
 * and messages from the flows reach printError through the director's sink.
 */
#include "editor/shell/headless_export.h"

#include <stdexcept>

#include "editor/editing/logo_controller.h"
#include "editor/files/file_io.h"
#include "editor/settings/startup_check.h"
#include "editor/shell/headless_director.h"
#include "editor/texts/resource_data.h"
#include "platform/code_page.h"
#include "platform/log_sink.h"

namespace quillet {
namespace {

constexpr char kUsage[] = "usage: quillet --export OUT IN [--yes] [--model NAME]";

bool SelectModel(LogoController& controller, const std::u16string& model) {
  return controller.modelSettings().machine.SelectModel(model);
}

}  // namespace

std::optional<ExportRequest> ParseExportArguments(const std::vector<std::string>& arguments,
                                                  std::string& error) {
  ExportRequest request;
  std::vector<std::string> files;
  bool exportSeen = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--export") {
      exportSeen = true;
    } else if (argument == "--yes") {
      request.answerYes = true;
    } else if (argument == "--model") {
      // The increment consumes the name as well: in "--model M1" the loop goes on after M1. A
      // missing or empty name is an error.
      if (++i == arguments.size() || arguments[i].empty()) {
        error = std::string("--model needs a model name\n") + kUsage;
        return std::nullopt;
      }
      request.model = platform::Utf8ToUtf16(arguments[i]);
    } else if (argument.size() > 1 && argument[0] == '-') {
      error = "unknown option " + argument + "\n" + kUsage;
      return std::nullopt;
    } else {
      // A lone "-" is too short to count as an option and lands here as a file name.
      files.push_back(argument);
    }
  }
  if (!exportSeen || files.size() != 2) {
    error = kUsage;
    return std::nullopt;
  }
  // The output comes first: "--export a.VEC b.LOGO" reads b.LOGO and writes a.VEC.
  request.output = files[0];
  request.input = files[1];
  if (!FileKindOf(request.output)) {
    error = "the output must end in .VEC or .LOGO: " + files[0];
    return std::nullopt;
  }
  return request;
}

int RunExport(RegInfo& environment, const ExportRequest& request, const DocumentServices& services,
              const std::function<void(const std::string&)>& printError) {
  if (auto failure = StartupFailure(environment)) {
    platform::LogFormat("{}: {}", platform::Utf16ToUtf8(*failure), StartupFailureCause(environment));
    printError(platform::Utf16ToUtf8(*failure));
    return kExportEnvironment;
  }
  // A plain pointer kept beside the controller, which receives the director itself from the
  // factory below; it is needed later to call TakeFailure.
  HeadlessDirector* director = nullptr;
  auto sink = [&printError](const std::string& text, MessageKind) { printError(text); };
  std::unique_ptr<LogoController> controller;
  try {
    controller = std::make_unique<LogoController>(
        environment,
        [&](LogoController& owner) {
          auto made = std::make_unique<HeadlessDirector>(owner, request.answerYes, sink);
          director = made.get();
          return made;
        },
        services);
  } catch (const std::runtime_error& error) {
    printError(platform::Utf16ToUtf8(Text(TextId::StartUpFailed)) + error.what());
    return kExportEnvironment;
  }
  // The model is selected before the document is opened, so the open flow already runs with it.
  if (request.model && !SelectModel(*controller, *request.model)) {
    printError("unknown marker model: " + platform::Utf16ToUtf8(*request.model));
    return kExportUsage;
  }
  try {
    controller->OpenDocument(request.input);
  } catch (const UnansweredQuestion& question) {
    printError(question.what());
    return kExportFailed;
  }
  // OpenDocument gives no result that is looked at here, so success is judged by its traces: no
  // error or warning was shown, and the controller's path is now the input. A warning alone is
  // therefore enough to stop the export before anything is saved.
  if (director->TakeFailure() || controller->filePath() != request.input) return kExportFailed;
  if (!controller->SaveDocument(request.output, controller->logoName())) return kExportFailed;
  return kExportDone;
}

}  // namespace quillet
