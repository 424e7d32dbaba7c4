// The order of the controller's file list as the person sorts it.
#include "editor/transfer/flows/file_list_order.h"

#include <gmock/gmock.h>

namespace quillet {
namespace {

using ::testing::ElementsAre;

transfer::DirectoryEntry Entry(const char* name, const char* comment, uint32_t size, int day) {
  transfer::DirectoryEntry entry;
  entry.name = name;
  entry.comment = comment;
  entry.size = size;
  entry.stamp = {2026, 12, day, 10, 0, 0};
  return entry;
}

std::vector<std::string> Names(const FileListOrder& order) {
  std::vector<std::string> names;
  for (const auto& row : order.rows()) names.push_back(row.name);
  return names;
}

TEST(FileListOrder, OpensNewestFirstAndEachHeaderClickTurnsItsDirection) {
  FileListOrder order({Entry("b.VEC", "beta", 300, 2), Entry("A.VEC", "Alpha", 20, 9), Entry("c.VEC", "gamma", 1000, 5)});
  EXPECT_THAT(Names(order), ElementsAre("A.VEC", "c.VEC", "b.VEC"));
  order.SortBy(FileListColumn::Modified);  // sorted once already: oldest first now
  EXPECT_THAT(Names(order), ElementsAre("b.VEC", "c.VEC", "A.VEC"));
  order.SortBy(FileListColumn::Name);  // descending first, case ignored
  EXPECT_THAT(Names(order), ElementsAre("c.VEC", "b.VEC", "A.VEC"));
  order.SortBy(FileListColumn::Name);
  EXPECT_THAT(Names(order), ElementsAre("A.VEC", "b.VEC", "c.VEC"));
  order.SortBy(FileListColumn::Size);  // as numbers, not texts
  EXPECT_THAT(Names(order), ElementsAre("c.VEC", "b.VEC", "A.VEC"));
  order.SortBy(FileListColumn::Comment);
  EXPECT_THAT(Names(order), ElementsAre("c.VEC", "b.VEC", "A.VEC"));
}

}  // namespace
}  // namespace quillet
