#pragma once
// The edges of a HATCH boundary path given edge by edge: lines, circular
// and elliptic arcs and splines, each turned into pieces that fill scan
// lines can cross.
#include <memory>
#include <vector>

#include "convlib/dxf/dxf_scan_pieces.h"
#include "convlib/dxf/dxf_spline.h"

namespace farrow {

class TEdgeItem {
 public:
  virtual ~TEdgeItem() = default;
  virtual void ReadGroup(const TDxfGroup& group) = 0;
  // Appends the edge, in the direction it runs. Spline sampling is charged
  // to `budget`.
  virtual void AppendPieces(TWorkBudget& budget, std::vector<TScanPiece>& pieces) const = 0;
};

// The edge of an edge type (group 72): 1 line, 2 circular arc, 3 elliptic
// arc, 4 spline. Raises FARROW3_STATUS_DXF_SYNTAX for any other type.
std::unique_ptr<TEdgeItem> MakeEdge(int32_t type);

class TLineData : public TEdgeItem {
 public:
  void ReadGroup(const TDxfGroup& group) override;
  void AppendPieces(TWorkBudget& budget, std::vector<TScanPiece>& pieces) const override;

 private:
  TDxfPoint start_, end_;
};

// An arc by its centre, radius and angles in degrees; a clockwise one runs
// from the negated start angle to the negated end angle.
class TArcData : public TEdgeItem {
 public:
  void ReadGroup(const TDxfGroup& group) override;
  void AppendPieces(TWorkBudget& budget, std::vector<TScanPiece>& pieces) const override;

 private:
  TDxfPoint centre_;
  double radius_ = 0;
  double startAngle_ = 0, endAngle_ = 0;  // degrees
  bool counterClockwise_ = true;
};

// An elliptic arc by its centre, the end of its major axis (from the
// centre), the ratio of the minor axis to it and the angles of its ends as
// ellipse parameters in degrees.
class TEllipseData : public TEdgeItem {
 public:
  void ReadGroup(const TDxfGroup& group) override;
  void AppendPieces(TWorkBudget& budget, std::vector<TScanPiece>& pieces) const override;

 private:
  TDxfPoint centre_, majorAxis_;
  double ratio_ = 0;
  double startAngle_ = 0, endAngle_ = 0;  // degrees
  bool counterClockwise_ = true;
};

// A B-spline, sampled as the SPLINE entity is and crossed segment by segment.
class TSplineData : public TEdgeItem {
 public:
  TSplineData() { spline_.degree = 3; }
  void ReadGroup(const TDxfGroup& group) override;
  void AppendPieces(TWorkBudget& budget, std::vector<TScanPiece>& pieces) const override;

 private:
  TSplineDefinition spline_;
  bool knotsCounted_ = false, pointsCounted_ = false;
  std::size_t nextPoint_ = 0;  // the control point the next 10 starts
};

}  // namespace farrow
