#pragma once
// Text and paths between the editor's core (UTF-16 strings, filesystem paths
// in UTF-8) and Qt.
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

#include "editor/texts/resource_data.h"

namespace quillet {

inline QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string ToU16(const QString& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                        static_cast<std::size_t>(text.size()));
}

inline QString PathToQString(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

inline std::filesystem::path QStringToPath(const QString& text) {
  return std::filesystem::path(text.toStdString());
}

// The catalogue's text of the slot in the display language.
inline QString CatalogueText(TextId id) { return ToQString(Text(id)); }

}  // namespace quillet
