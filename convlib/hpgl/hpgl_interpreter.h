#pragma once
// The interpreter of a plot program: the pen moves of PU, PD, PA and PR and
// the coordinate set-up of IP and SC become strokes of points in
// millimetres. So do the drawing instructions of current plotters: encoded
// polylines (PE), circles (CI), arcs (AA, AR), rectangles (EA, ER, RA, RR)
// and polygons (PM, then EP or FP). A marker draws lines, so filled
// rectangles and polygons come out as their outlines. Every other
// instruction is read over.
//
// In polygon mode (PM 0 up to PM 2) the moves are kept in the polygon
// buffer instead of being drawn, each pen-down run a closed sub-polygon;
// EP and FP draw the buffer.
//
// Positions are kept in user units. Without user scaling (no SC in force)
// they are plotter units of 0.025 mm; with SC they are mapped from the user
// window onto the P1/P2 window first. Both windows start as the marking
// field in plotter units, centred on 0.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "convlib/hpgl/hpgl_arcs.h"
#include "convlib/hpgl/hpgl_reader.h"
#include "convlib/strokes/vect_mg.h"

namespace farrow {

class THpgl {
 public:
  static constexpr double kMillimetresPerPlotterUnit = 0.025;

  // `program`: the plot file's bytes, which must outlive the interpreter;
  // `workSize`: the marking field's side in µm. Points go to `points`.
  THpgl(std::string_view program, int32_t workSize, TVectMg& points);

  // Interprets the next instruction; false when the program has ended.
  // Raises FARROW3_STATUS_HPGL_ERROR for a parameter that is not a number
  // and for a point emitted through a user window without width or height,
  // FARROW3_STATUS_TOO_MANY_POINTS past the point list's limit.
  bool Step();
  // Ends the open stroke (at the end of the program).
  void Finish() { EndStroke(); }

  // The mnemonic of the first instruction that was read over; empty if none.
  const std::string& FirstIgnoredMnemonic() const { return firstIgnored_; }

 private:
  struct TWindow {
    double x1, y1, x2, y2;
  };
  enum class TScaling { None, PlotterWindow, UserWindow };
  struct TPair {
    double x, y;
  };
  // IP and SC: how many pairs they have and the first four numbers.
  struct TSetup {
    std::size_t pairs = 0;
    std::array<double, 4> numbers{};
  };

  bool NextPair(TPair& pair);
  // Up to `count` numbers of the instruction into `numbers`; how many there
  // were. Later ones are read over.
  std::size_t ReadNumbers(double* numbers, std::size_t count);
  TSetup ReadSetup();
  void InputP1P2();
  void Scale();
  void PenUp();
  void PenDown();
  void Plot();
  void MoveWithoutDrawing();
  void Draw();
  void PolylineEncoded();
  void PolygonMode();
  void EdgePolygon();
  void Circle();
  void Arc(bool relativeCentre);
  void Rectangle(bool relativeCorner);
  // A line from the current position to (x, y), starting a stroke there
  // when none is open.
  void DrawTo(double x, double y);
  // A closed outline of its own; the position and pen are left as they were.
  void DrawOutline(const std::vector<THpglPoint>& corners);
  // Ends the open stroke; the pen stays as it is.
  void CloseStroke();
  // Ends the open stroke and lifts the pen.
  void EndStroke();
  void Emit(int16_t attribute);
  // A user coordinate mapped from the user window onto the P1/P2 window.
  static double ToPlotterUnits(double user, double userLow, double userHigh, double plotterLow,
                               double plotterHigh);

  THpglReader reader_;
  TVectMg& points_;
  TWindow p1p2_;
  TWindow user_;
  TScaling scaling_ = TScaling::None;
  double x_ = 0.0, y_ = 0.0;
  bool penDown_ = false;
  bool relative_ = false;
  std::size_t strokePoints_ = 0;
  bool polygonMode_ = false;
  std::vector<std::vector<TVect>> polygon_;  // sub-polygons, in millimetres
  std::size_t polygonPoints_ = 0;
  std::string pendingItem_;
  std::string firstIgnored_;
};

}  // namespace farrow
