#pragma once
// How the property panel's pages are laid out: a titled box filling the
// page, and rows of a label, a field and a unit inside it.
#include "editor/shell/desktop/dialog_controls.h"
#include <optional>

#include "editor/texts/text_id.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace quillet {

inline constexpr NumFieldLimits kPositionLimits{3, -1000000, 1000000};
inline constexpr NumFieldLimits kSizeLimits{3, 1, 2000000};
inline constexpr NumFieldLimits kAngleLimits{3, -180000, 180000};

// A page of the panel with its titled box; `grid` receives the box's rows.
QGroupBox* PageBox(QWidget* page, const char* name, TextId caption, QGridLayout*& grid);

// A borderless panel whose `grid` receives rows like a page's.
QWidget* SubPanel(QWidget* owner, const char* name, QGridLayout*& grid);

// One row: the label, the field and, unless `unit` is none, the unit label.
// Returns the label.
QLabel* AddFieldRow(QGridLayout& grid, const char* labelName, TextId label, QWidget* field,
                    std::optional<TextId> unit = std::nullopt);

// A numeric field of the panel, labelled, in its row.
TKxNumEdit* AddNumRow(QGridLayout& grid, const char* name, TextId label, const NumFieldLimits& limits,
                      TextId unit);

}  // namespace quillet
