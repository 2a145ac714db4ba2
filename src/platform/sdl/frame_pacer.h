// Fixed-step timing: the game advances in whole frames at the stage's rate,
// whatever the drawing rate, and a stall is not made up by racing.
#pragma once

namespace zuvo::platform::sdl {

class FramePacer {
 public:
  static constexpr int kMaxFramesPerDraw = 5;

  // Real time has moved on by `elapsedMs`; how many game frames are due at
  // `fps`. More than kMaxFramesPerDraw due: that many run and the rest of the
  // backlog is dropped. A rate of 0 (or less) runs none and keeps no backlog.
  int advance(double elapsedMs, double fps);
  // How long until the next frame is due at `fps`; -1 when frozen.
  double untilNextMs(double fps) const;

 private:
  double backlogMs_ = 0;
};

}  // namespace zuvo::platform::sdl
