#pragma once
// How the hatch fill reports its progress and learns of a cancel request:
// the progress window implements this; tests and batch callers use their own.

namespace quillet {

enum class FillPhase {
  SearchingArea,    // finding the closed area around the click
  GeneratingLines,  // scanning the area into hatch segments
};

inline constexpr int kFillProgressDots = 10;

class FillProgress {
 public:
  virtual ~FillProgress() = default;
  // Around one fill: a window shows itself and forgets an earlier cancel,
  // then goes away, whatever the fill's outcome.
  virtual void begin() {}
  virtual void end() {}
  // The phase now running and how far it has come, 0..10 dots.
  virtual void report(FillPhase phase, int dots) = 0;
  // Asked after every scan line; a window handles its pending events here,
  // so that its cancel button can be pressed. True stops the scan.
  virtual bool cancelRequested() = 0;
};

// Reports nowhere and never cancels.
class SilentFillProgress : public FillProgress {
 public:
  void report(FillPhase, int) override {}
  bool cancelRequested() override { return false; }
};

}  // namespace quillet
