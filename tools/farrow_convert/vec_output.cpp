/*
 * Copies each point's coordinates and attribute unchanged into a record, and converts the title
 * from UTF-8 by way of UTF-16 to code page 932 before the format's encoder joins them.
 */
#include "tools/farrow_convert/vec_output.h"

#include <vector>

#include "formats/vec/vec_file.h"
#include "platform/code_page.h"

namespace farrow_convert {

std::string EncodeVecFile(std::string_view title, const TMcVect* points, std::size_t count) {
  std::vector<formats::vec::Record> records;
  records.reserve(count);
  for (std::size_t i = 0; i < count; ++i) records.push_back({points[i].x, points[i].y, points[i].attribute});
  const std::string narrowTitle =
      platform::WideToCodePage(platform::Utf8ToUtf16(title), platform::CodePage::Cp932);
  return formats::vec::Encode(narrowTitle, formats::vec::kFieldGrid, records);
}

}  // namespace farrow_convert
