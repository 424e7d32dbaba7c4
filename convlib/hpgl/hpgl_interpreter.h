#pragma once
// The interpreter of a plot program: the pen moves of PU, PD, PA and PR and
// the coordinate set-up of IP and SC become strokes of points in
// millimetres; every other instruction is read over.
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
  TSetup ReadSetup();
  void InputP1P2();
  void Scale();
  void PenUp();
  void PenDown();
  void Plot();
  void MoveWithoutDrawing();
  void Draw();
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
  std::string pendingItem_;
  std::string firstIgnored_;
};

}  // namespace farrow
