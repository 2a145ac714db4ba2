// The stage's fixed logical size fitted into a window of any size: scaled
// evenly, centred, with bars on the sides that do not match.
#pragma once

#include <algorithm>

namespace zuvo::platform::sdl {

struct Viewport {
  double scale = 1;
  double left = 0;  // where the stage starts in output pixels
  double top = 0;
  double width = 0;  // the stage's size in output pixels
  double height = 0;
  double outWidth = 0;  // the whole output
  double outHeight = 0;

  double toStageX(double px) const { return (px - left) / scale; }
  double toStageY(double py) const { return (py - top) / scale; }
};

inline Viewport fitStage(double stageW, double stageH, double outW, double outH) {
  Viewport v;
  v.outWidth = outW;
  v.outHeight = outH;
  if (stageW <= 0 || stageH <= 0 || outW <= 0 || outH <= 0) return v;
  v.scale = std::min(outW / stageW, outH / stageH);
  v.width = stageW * v.scale;
  v.height = stageH * v.scale;
  v.left = (outW - v.width) / 2;
  v.top = (outH - v.height) / 2;
  return v;
}

}  // namespace zuvo::platform::sdl
