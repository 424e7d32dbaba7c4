#include "convlib/hpglcnv.h"

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "convlib/conv_status.h"
#include "convlib/hpgl_interpreter.h"
#include "convlib/maincnv.h"
#include "platform/atomic_file.h"

namespace farrow {
namespace {

std::string ReadProgram(const std::filesystem::path& path) {
  // The size is looked at first so that an oversized file is refused
  // without being read; the read itself stops at the limit too, should the
  // file grow meanwhile.
  if (!IsRegularFile(path)) RaiseStatus(FARROW3_STATUS_UNREADABLE);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > THpglCnv::kMaxFileBytes) RaiseStatus(FARROW3_STATUS_UNREADABLE);
  std::optional<std::string> bytes = platform::ReadWholeFile(path, THpglCnv::kMaxFileBytes);
  if (!bytes) RaiseStatus(FARROW3_STATUS_UNREADABLE);
  return std::move(*bytes);
}

}  // namespace

void THpglCnv::Convert(TMcResult& /*result*/) {
  const TMainCnv& driver = CurrentMainCnv();
  const std::string program = ReadProgram(driver.SourcePath());
  THpgl hpgl(program, driver.Param().workSize, CurrentVectMg());
  while (hpgl.Step()) {
  }
  hpgl.Finish();
}

}  // namespace farrow
