// The damage, pop-up, combo-coin, ability and tint routines and constants,
// for the headless driver.
#include <string>

#include "core/game_root.h"
#include "platform/registry.h"

namespace zuvo {

namespace {

template <class T>
void constant(platform::Registry<GameRoot>& reg, std::string name, T value) {
  reg.custom(std::move(name), {[value](const GameRoot&) { return platform::valuetext::number(value); }, {}});
}

}  // namespace

#define R(name) reg.routine(#name, &GameRoot::name)
#define C(name) constant(reg, #name, static_cast<double>(GameRoot::name))

void registerFightDamage(platform::Registry<GameRoot>& reg) {
  // Damage table, hits and draws.
  C(dgx); C(td1); C(td2); C(td3); C(td4); C(td5); C(td6); C(td7); C(td8); C(td9); C(td10); C(td11); C(tdc);
  C(gg1); C(gg2); C(gg3); C(gg4); C(gg5); C(gg6); C(db5); C(abd);
  R(dmgE); R(setTmD); R(setDmgSML);
  R(tmD0); R(tmD1); R(tmD2); R(tmD3); R(tmD4); R(tmD5); R(tmD6); R(tmD7); R(tmD8); R(tmD9); R(tmD10); R(tmD11);
  R(tmDc); R(dgp); R(dgk);
  R(dmgp1); R(dmgp2); R(dmgp3); R(dmgp4); R(dmgp5); R(dmgp6);
  R(dmgk1); R(dmgk2); R(dmgk3); R(dmgk4); R(dmgk5); R(dmgk6); R(dmgb);
  R(dmg_sp1_e_hp); R(dmg_sp2_e_hp); R(dmg_sp3_e_hp); R(dmg_sp4_e_hp);
  R(dmg_sk1_e_hp); R(dmg_sk2_e_hp); R(dmg_sk3_e_hp); R(dmg_sk4_e_hp);
  R(rNum); R(rd);

  // Number strings and pop-ups.
  R(dmg_h_play); R(dmg_h_play1); R(dmg_h_play2); R(dmg_h_playb); R(dmg_e_play); R(dmg_e_p);
  R(dmg_sp1_e_play); R(dmg_sp2_e_play); R(dmg_sp3_e_play); R(dmg_sp4_e_play);
  R(dmg_sp5_e_play); R(dmg_sp6_e_play); R(dmg_sp7_e_play); R(dmg_sp8_e_play); R(coin_p);
  R(add_d_h); R(add_d_h1); R(add_d_h2); R(add_d_b); R(add_d_e); R(add_critical); R(addd);
  R(add_spp1_d_e); R(add_spp2_d_e); R(add_spp3_d_e); R(add_spp4_d_e);
  R(add_spk1_d_e); R(add_spk2_d_e); R(add_spk3_d_e); R(add_spk4_d_e);
  R(add_coin_n); R(add_nc); R(add_gb5); R(add_gb6); R(add_gb7); R(add_gb8); R(add_gb9); R(add_gb10);
  R(add_coin_f); R(add_coin_f2); R(add_coin_f3); R(add_coin_f4);
  R(add_lv); R(add_lvItem); R(add_lvP); R(add_lvK); R(add_coin);

  // Combo coins, ability growth and tints.
  C(abEx);
  R(cob5); R(cob6); R(cob7); R(cob8); R(cob9); R(cob10); R(bash_p);
  R(abAtk1); R(abAtk2); R(abAtk3); R(abAtk4); R(abAtk5); R(abAtk6); R(abAtk7); R(abAtk8);
  R(setAbUpP1); R(setAbUpP2); R(setAbUpP3); R(setAbUpP4); R(setAbUpP5); R(setAbUpP6); R(setAbUpP7);
  R(setAbUpP8); R(allSetabup);
  R(colorReset); R(colorSp2); R(colorSp3); R(colorSp4); R(colorSk3); R(colorSk4); R(ColorUpdate);
}

#undef R
#undef C

}  // namespace zuvo
