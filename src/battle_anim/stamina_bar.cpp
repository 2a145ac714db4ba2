// The stamina bar of the status panel: each attack input moves it one frame
// on from 15 - stamina, and frame 15 ends the turn's attacks.
#include "core/game_root.h"

namespace zuvo {

namespace {

platform::ClipRef comboBar(const GameRoot& g) { return g.stw.find("st.combo_bar"); }

void setAlpha(const GameRoot& g, double alpha) {
  if (platform::Clip* bar = comboBar(g).get()) bar->alpha = alpha;
}

}  // namespace

void GameRoot::setStamina() { stamina_num = subWrap(15, stamina); }

void GameRoot::combo() {
  if (platform::Clip* bar = comboBar(*this).get()) bar->nextFrame();
}

void GameRoot::combo_re() {
  comboBar(*this).gotoAndStop(stamina_num);
  stw.find("st.i_s").gotoAndPlay("st");
}

void GameRoot::setComboBg() { stw.find("st.combo_bg").gotoAndStop(stamina); }

void GameRoot::cst() {
  if (stano) s_b.find("mc_h.h").gotoAndPlay("nost");
}

void GameRoot::alphaOn() { setAlpha(*this, 0.5); }

void GameRoot::alphaOff() { setAlpha(*this, 1); }

}  // namespace zuvo
