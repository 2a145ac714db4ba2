// Registration of the opponents' tables and routines for the headless driver.
#include <string>

#include "core/game_root.h"

namespace zuvo {

#define F(name) reg.field(#name, &GameRoot::name)
#define R(name) reg.routine(#name, &GameRoot::name)
#define C(name) reg.custom(#name, {[](const GameRoot&) { return std::to_string(GameRoot::name); }, {}})

void registerOpponentFields(platform::Registry<GameRoot>& reg) {
  // Records and scaling rows.
  F(E1); F(E2); F(E3); F(E4); F(E5); F(E6); F(E7); F(E8); F(E9); F(E10);
  F(E11); F(E12); F(E13); F(E14); F(E15); F(E16); F(E17); F(E18); F(E19); F(E20);
  F(E21); F(E22); F(E23); F(E24); F(E25); F(E26); F(E27); F(E28); F(B1); F(B2);
  F(B3); F(B4); F(B5); F(B6); F(B7); F(B8); F(B9);
  F(stgh); F(stga); F(stgd); F(stgc); F(dhp); F(dak); F(ddf); F(dca);
  C(brate3); C(brate4); C(brate5); C(brate6); C(brate7); C(brate8); C(brate9); C(brate10);

  // Set-ups, defeat steps and encounter draws.
  R(fillEnemyTables); R(setE1); R(setE2); R(setE3); R(setE4); R(setE5); R(setE6); R(setE7);
  R(setE8); R(setE9); R(setE10); R(setE11); R(setE12); R(setE13); R(setE14); R(setE15);
  R(setE16); R(setE17); R(setE18); R(setE19); R(setE20); R(setE21); R(setE22); R(setE23);
  R(setE24); R(setE25); R(setE26); R(setE27); R(setE28); R(strongly); R(setB); R(setT1);
  R(setT2); R(setT3); R(setBash); R(hp_e_set); R(dE1); R(dE2); R(dE3); R(setEneStage);
  R(setEnemy1); R(setEnemy2); R(setEnemy3); R(setEnemy4); R(setEnemy5); R(setEnemy6); R(setEnemy7); R(setEnemy8);
  R(setEnemy9); R(setEnemy11);

  // Hero stats and damage taken.
  R(setStatus); R(dmgH); R(dmg_h_hp); R(dmg_h_hp1); R(dmg_h_hp2); R(dmg_h_b);

  // Attack pickers.
  R(eAtk); R(eAtk1); R(eAtk2); R(eAtk3); R(eAtk4); R(eAtk5); R(eAtk6); R(eAtk7);
  R(eAtk8); R(eAtk9); R(eAtk10); R(eAtk11); R(eAtk12); R(eAtk13); R(eAtk14); R(eAtk15);
  R(eAtk16); R(eAtk17); R(eAtk18); R(eAtk19); R(eAtk20); R(eAtk21); R(eAtk22); R(eAtk23);
  R(eAtk24); R(eAtk25); R(eAtk26); R(eAtk27); R(eAtk28); R(bAtk2); R(bAtk3); R(bAtk4);
  R(bAtk5); R(bAtk6); R(bAtk7); R(bAtk8); R(bAtk9);
}

#undef F
#undef R
#undef C

}  // namespace zuvo
