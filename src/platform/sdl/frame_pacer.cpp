#include "platform/sdl/frame_pacer.h"

#include <cmath>

namespace zuvo::platform::sdl {

int FramePacer::advance(double elapsedMs, double fps) {
  if (!(fps > 0)) {
    backlogMs_ = 0;
    return 0;
  }
  // A clock that stepped back, or a NaN from a broken one, adds nothing.
  if (elapsedMs > 0) backlogMs_ += elapsedMs;
  double step = 1000.0 / fps;
  double due = std::floor(backlogMs_ / step);
  if (due > kMaxFramesPerDraw) {
    backlogMs_ = 0;
    return kMaxFramesPerDraw;
  }
  backlogMs_ -= due * step;
  return static_cast<int>(due);
}

double FramePacer::untilNextMs(double fps) const {
  if (!(fps > 0)) return -1;
  double left = 1000.0 / fps - backlogMs_;
  return left > 0 ? left : 0;
}

}  // namespace zuvo::platform::sdl
