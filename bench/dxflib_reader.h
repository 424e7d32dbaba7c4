#pragma once
// The peer of the DXF benchmark: dxflib reading a drawing with callbacks
// that only count what it reports, so the time is its parse alone.
#include <filesystem>

namespace dxf_peer {

// Reads the drawing; the number of entities and table records dxflib
// reported, or -1 when it could not read the file.
long ReadWithDxflib(const std::filesystem::path& path);

}  // namespace dxf_peer
