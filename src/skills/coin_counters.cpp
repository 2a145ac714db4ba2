// The coin and gem counters of the status panel: shown and saved, the gain
// and shortage animations, and the highlight of the currency a screen takes.
#include <string>

#include "core/clip_script.h"
#include "core/game_root.h"

namespace zuvo {

namespace {

// Under the status panel's counts.
constexpr double kShortageX = 200, kShortageY = 43;

platform::ClipRef panel(const GameRoot& g) { return g.stw.child("st"); }

void writeCount(const GameRoot& g, const char* holder, const char* field, std::int32_t count) {
  // Written before the save, so the panel shows it even when the flush fails.
  if (platform::Clip* c = panel(g).child(holder).get()) c->text(field).text = std::to_string(count);
}

void playPanel(const GameRoot& g, const char* panelLabel, const char* icon, const char* iconLabel) {
  panel(g).gotoAndPlay(panelLabel);
  panel(g).child(icon).gotoAndPlay(iconLabel);
}

// The notice of a shortage, on top of every screen; a new one takes the old one's place.
void sayShortage(GameRoot& g, const char* notice) {
  if (platform::Clip* old = clips::quietChild(&g, "shortage")) old->removeFromParent();
  if (platform::ClipRef said = g.stage().spawn(notice, g, kShortageX, kShortageY)) said->setName("shortage");
}

// A lit highlight stays as it is until it has been put out.
void light(GameRoot& g, const char* label) {
  if (g.wakuB) return;
  panel(g).child("waku").gotoAndStop(label);
  g.wakuB = true;
}

}  // namespace

void GameRoot::setCion() {
  writeCount(*this, "coinmc", "coinT", coin);
  saveCoin();
}

void GameRoot::setJem() {
  writeCount(*this, "jemmc", "jemT", jem);
  saveJem();
}

void GameRoot::boundCoin() { playPanel(*this, "coin_get", "i_g", "st"); }

void GameRoot::boundJem() { playPanel(*this, "jem_get", "i_j", "st"); }

void GameRoot::noMoney() {
  playPanel(*this, "no_coin", "i_g", "no");
  sayShortage(*this, "stw_short_coin");
  se_play_nomoney();
}

void GameRoot::noJem() {
  playPanel(*this, "no_jem", "i_j", "no");
  sayShortage(*this, "stw_short_jem");
  se_play_nomoney();
}

void GameRoot::wakuG() { light(*this, "g"); }

void GameRoot::wakuJ() { light(*this, "j"); }

void GameRoot::wakuGj() { light(*this, f_shopL > 3 ? "gj" : "g"); }

void GameRoot::wakuOff() {
  if (!wakuB) return;
  panel(*this).child("waku").gotoAndStop(1);
  wakuB = false;
}

}  // namespace zuvo
