#include "convlib/dxf/dxf_layer_list.h"

#include "convlib/dxf/dxf_lines.h"
#include "convlib/dxf/layer_table.h"

namespace farrow {
namespace {

std::int64_t CountLines(std::string_view text) {
  TDxfLineReader reader(text);
  std::string_view line;
  std::int64_t count = 0;
  while (reader.Next(line)) ++count;
  return count;
}

// One group: the trimmed code line and the value line as it stands.
struct TGroup {
  std::string_view code;
  std::string_view value;
  bool Is(std::string_view groupCode, std::string_view groupValue) const {
    return code == groupCode && value == groupValue;
  }
};

// Hands the groups to `visit` while the index of the code line is below the
// line count minus 4, or until `visit` returns false.
template <typename Visit>
void ScanGroups(std::string_view text, std::int64_t lineCount, Visit&& visit) {
  TDxfLineReader reader(text);
  TGroup group;
  for (std::int64_t codeLine = 0; codeLine < lineCount - 4; codeLine += 2) {
    if (!reader.Next(group.code) || !reader.Next(group.value)) return;
    group.code = TrimDxfBlanks(group.code);
    if (group.code == "999") continue;  // a comment, wherever it stands
    if (!visit(group)) return;
  }
}

// Tracks whether the scan has reached the section "0"/"SECTION",
// "2"/`name`; true from the group after the name on.
class TSectionFinder {
 public:
  explicit TSectionFinder(std::string_view name) : name_(name) {}

  bool Inside(const TGroup& group) {
    if (inside_) return true;
    inside_ = afterSection_ && group.Is("2", name_);
    afterSection_ = group.Is("0", "SECTION");
    return false;
  }

 private:
  std::string_view name_;
  bool afterSection_ = false;
  bool inside_ = false;
};

class TLayerCollector {
 public:
  TLayerCollector(TMcLayerTable& table, TextLocale locale) : writer_(table), locale_(locale) {}

  // False once the table is full.
  bool Add(std::string_view name) { return writer_.Add(name, locale_) && !writer_.Full(); }
  bool Full() const { return writer_.Full(); }
  int32_t Count() const { return writer_.Count(); }

 private:
  TLayerTableWriter writer_;
  TextLocale locale_;
};

// The LAYER table: the first group 2 after each "0"/"LAYER" record start.
void ScanLayerTable(std::string_view text, std::int64_t lineCount, TLayerCollector& names) {
  TSectionFinder section("TABLES");
  bool afterTable = false, inLayerTable = false, recordOpen = false;
  ScanGroups(text, lineCount, [&](const TGroup& group) {
    if (!section.Inside(group)) return true;
    if (group.Is("0", "ENDSEC")) return false;
    if (afterTable && group.Is("2", "LAYER")) inLayerTable = true;
    afterTable = group.Is("0", "TABLE");
    if (!inLayerTable) return true;
    if (group.Is("0", "ENDTAB")) {
      inLayerTable = recordOpen = false;
    } else if (group.Is("0", "LAYER")) {
      recordOpen = true;
    } else if (recordOpen && group.code == "2") {
      recordOpen = false;
      return names.Add(group.value);
    }
    return true;
  });
}

// Group 8 of everything between "0"/"BLOCK" and "0"/"ENDBLK".
void ScanBlocks(std::string_view text, std::int64_t lineCount, TLayerCollector& names) {
  TSectionFinder section("BLOCKS");
  bool inBlock = false;
  ScanGroups(text, lineCount, [&](const TGroup& group) {
    if (!section.Inside(group)) return true;
    if (group.Is("0", "ENDSEC")) return false;
    if (group.Is("0", "BLOCK")) inBlock = true;
    if (group.Is("0", "ENDBLK")) inBlock = false;
    return !(inBlock && group.code == "8") || names.Add(group.value);
  });
}

// Group 8 of every entity.
void ScanEntities(std::string_view text, std::int64_t lineCount, TLayerCollector& names) {
  TSectionFinder section("ENTITIES");
  ScanGroups(text, lineCount, [&](const TGroup& group) {
    if (!section.Inside(group)) return true;
    if (group.Is("0", "ENDSEC")) return false;
    return group.code != "8" || names.Add(group.value);
  });
}

}  // namespace

int32_t ScanDxfLayers(std::string_view text, TMcLayerTable& table, TextLocale locale) {
  TLayerCollector names(table, locale);
  const std::int64_t lineCount = CountLines(text);
  for (auto scan : {ScanLayerTable, ScanBlocks, ScanEntities}) {
    if (names.Full()) break;
    scan(text, lineCount, names);
  }
  return names.Count();
}

}  // namespace farrow
