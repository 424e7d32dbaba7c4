#pragma once
// The environment checks the editor makes before anything else: the start-up
// failure text followed by the marker of what is missing, or none.
#include <optional>
#include <string>

#include "editor/settings/reg_info.h"

namespace quillet {

std::optional<std::u16string> StartupFailure(const RegInfo& environment);

// For the log, never the box: the file at fault and what it lacks, so that
// the user can find it. Empty when nothing fails.
std::string StartupFailureCause(const RegInfo& environment);

}  // namespace quillet
