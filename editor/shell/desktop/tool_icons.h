#pragma once
// The pictures of the main window's tool buttons, drawn in code so that the
// program carries no image files.
#include <QCursor>
#include <QIcon>
#include <string_view>

namespace quillet {

// The picture of the tool button of that name; an empty icon for a name
// without one.
QIcon ToolIcon(std::string_view buttonName);

// The pointer over the selection's rotation handle: a round arrow, black
// with a white edge so that it shows on the canvas and on the grid.
QCursor RotationCursor();

}  // namespace quillet
