#pragma once
// The pictures of the main window's tool buttons, drawn in code so that the
// program carries no image files.
#include <QIcon>
#include <string_view>

namespace quillet {

// The picture of the tool button of that name; an empty icon for a name
// without one.
QIcon ToolIcon(std::string_view buttonName);

}  // namespace quillet
