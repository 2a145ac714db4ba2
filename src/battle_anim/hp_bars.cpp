// The opponent's and the hero's HP bars, proportional to current / maximum.
#include "core/game_root.h"

namespace zuvo {

void GameRoot::setBar_e() {
  platform::Clip* bar = ehp.find("hp.bar_e").get();
  if (!bar) return;
  // Before the first opponent mhp_e is 0: an empty bar, not a division by it.
  if (nhp_e <= 0 || mhp_e == 0) {
    bar->width = 0;
  } else {
    bar->width = static_cast<double>(nhp_e) / mhp_e * bar_size_e;
  }
}

void GameRoot::setBar_h() {
  if (nhp_h >= mhp_h) nhp_h = mhp_h;
  platform::Clip* bar = stw.find("st.bar_h").get();
  if (nhp_h <= 0) {
    nhp_h = 0;
    if (bar) bar->width = 0;
  } else if (bar) {
    bar->width = nhp_h / mhp_h * bar_size_h;
  }
}

}  // namespace zuvo
