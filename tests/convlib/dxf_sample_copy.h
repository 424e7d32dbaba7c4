#pragma once
// Sample drawings of other programs cut to the sections every reader
// knows, so that readers that differ in what else they take (comments
// between sections, thumbnails, data stores) can be compared on the same
// text.
#include <set>
#include <string>
#include <string_view>

#include "convlib/dxf/dxf_lines.h"

namespace farrow::testing {

// The drawing's known sections with LF line ends and trimmed group codes;
// `foreign` tells whether anything was left out.
inline std::string KnownSections(std::string_view text, bool& foreign) {
  static const std::set<std::string_view> kSections = {"HEADER", "CLASSES",  "TABLES",
                                                       "BLOCKS", "ENTITIES", "OBJECTS"};
  TDxfLineReader lines(text);
  std::string kept;
  std::string_view code, value;
  bool inSection = false, keep = true;
  foreign = false;
  while (lines.Next(code) && lines.Next(value)) {
    code = TrimDxfBlanks(code);
    if (!inSection && code == "0" && value == "SECTION") {
      std::string_view nameCode, name;
      if (!lines.Next(nameCode) || !lines.Next(name)) break;
      inSection = true;
      keep = TrimDxfBlanks(nameCode) == "2" && kSections.contains(name);
      foreign = foreign || !keep;
      if (keep) kept += "0\nSECTION\n2\n" + std::string(name) + "\n";
      continue;
    }
    if (!inSection && !(code == "0" && value == "EOF")) {
      foreign = true;
      continue;
    }
    const bool end = !inSection && code == "0" && value == "EOF";
    // The end of the file stays, also after a section left out.
    if (keep || end) kept.append(code).append("\n").append(value).append("\n");
    if (code == "0" && value == "ENDSEC") inSection = false;
    if (end) break;
  }
  return kept;
}

}  // namespace farrow::testing
