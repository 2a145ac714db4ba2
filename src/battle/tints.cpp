// Tints of the opponent clip during some command strikes, until the next reset.
#include "core/game_root.h"

namespace zuvo {

namespace {

// Keeps whatever else the clip's transform holds and replaces its offsets.
void tint(GameRoot& g, double red, double green, double blue) {
  platform::ColorOffset c;
  if (platform::Clip* e = g.find("s_b.mc_e.e").get()) c = e->color;
  c.red = red;
  c.green = green;
  c.blue = blue;
  g.colorE = c;
  g.ColorUpdate();
}

}  // namespace

void GameRoot::colorReset() { tint(*this, 0, 0, 0); }
void GameRoot::colorSp2() { tint(*this, 0, 200, 0); }
void GameRoot::colorSp3() { tint(*this, 60, 160, 255); }
void GameRoot::colorSp4() { tint(*this, -50, 40, 255); }
void GameRoot::colorSk3() { tint(*this, 170, 90, -255); }
void GameRoot::colorSk4() { tint(*this, 255, 200, 120); }

void GameRoot::ColorUpdate() {
  if (!colorE) return;
  if (platform::Clip* e = find("s_b.mc_e.e").get()) e->color = *colorE;
}

}  // namespace zuvo
