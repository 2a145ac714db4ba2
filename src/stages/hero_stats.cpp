// The hero's stats from the level, and what the current opponent takes off
// the hero's HP per hit.
#include <cmath>

#include "core/game_root.h"

namespace zuvo {

void GameRoot::setStatus() {
  hp_h = toInt(f_hp + std::round(h_level * rate_hp));
  at_h = toInt(f_at + std::round(h_level * rate_at));
  df_h = toInt(f_df + std::round(h_level * rate_df));
  mhp_h = hp_h;
}

namespace {

// The guarded values divide the raw value, not the bounded full damage.
std::int32_t bounded(double value, std::int32_t below, std::int32_t floorValue) {
  if (value < below) return floorValue;
  if (value > 999) return 999;
  return toInt(value);
}

void takeHit(GameRoot& g, std::int32_t damage) {
  g.nhp_h -= damage;
  g.setBar_h();
  g.find("stw.st.i_h").gotoAndPlay("dmg");
}

}  // namespace

void GameRoot::dmgH() {
  const std::int32_t raw = subWrap(at_e, addWrap(df_h, dfPlus));
  dmg_h = bounded(raw, 6, 5);
  dmg_h1 = bounded(std::floor(raw / gard1), 4, 3);
  dmg_h2 = bounded(std::floor(raw / gard2), 2, 1);
  dmg_b = toInt(std::floor(mhp_h / 20));
}

void GameRoot::dmg_h_hp() { takeHit(*this, dmg_h); }
void GameRoot::dmg_h_hp1() { takeHit(*this, dmg_h1); }
void GameRoot::dmg_h_hp2() { takeHit(*this, dmg_h2); }
void GameRoot::dmg_h_b() { takeHit(*this, dmg_b); }

}  // namespace zuvo
