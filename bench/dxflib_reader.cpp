/*
 * Parses a drawing with dxflib and counts the callbacks it makes. DL_Dxf::in reads the file and
 * calls the adapter as it meets each item; the overrides ignore the data and raise one shared
 * total, which the reading function returns. Callbacks without an override here fall to the empty
 * bodies of DL_CreationAdapter and are not counted.
 */
#include "bench/dxflib_reader.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

namespace dxf_peer {
namespace {

class TCounter : public DL_CreationAdapter {
 public:
  long reported = 0;
  void addLayer(const DL_LayerData&) override { ++reported; }
  void addLinetype(const DL_LinetypeData&) override { ++reported; }
  void addBlock(const DL_BlockData&) override { ++reported; }
  void addPoint(const DL_PointData&) override { ++reported; }
  void addLine(const DL_LineData&) override { ++reported; }
  void addXLine(const DL_XLineData&) override { ++reported; }
  void addRay(const DL_RayData&) override { ++reported; }
  void addArc(const DL_ArcData&) override { ++reported; }
  void addCircle(const DL_CircleData&) override { ++reported; }
  void addEllipse(const DL_EllipseData&) override { ++reported; }
  // Vertices are reported one by one after their polyline, so a polyline of 4 vertices adds 5 to
  // the total.
  void addPolyline(const DL_PolylineData&) override { ++reported; }
  void addVertex(const DL_VertexData&) override { ++reported; }
  void addSpline(const DL_SplineData&) override { ++reported; }
  void addControlPoint(const DL_ControlPointData&) override { ++reported; }
  void addKnot(const DL_KnotData&) override { ++reported; }
  void addInsert(const DL_InsertData&) override { ++reported; }
  void addSolid(const DL_SolidData&) override { ++reported; }
  void addText(const DL_TextData&) override { ++reported; }
  void addMText(const DL_MTextData&) override { ++reported; }
  void addHatch(const DL_HatchData&) override { ++reported; }
};

}  // namespace

long ReadWithDxflib(const std::filesystem::path& path) {
  TCounter counter;
  DL_Dxf dxf;
  // A result of 0 is thus a file that was read but reported nothing counted.
  if (!dxf.in(path.string(), &counter)) return -1;
  return counter.reported;
}

}  // namespace dxf_peer
