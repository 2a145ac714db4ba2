// The whole game in a fight, the real hero timeline on the battle stage, its
// turn started: taps go through the attack pair as a player's would.
#pragma once

#include <string>

#include "battle_anim/hero_timeline.h"
#include "world/world.h"

namespace zuvo::test {

struct HeroFight : World {
  HeroFight() : World(Start::Town) {
    standInFight();
    for (const char* later : {"heroOut", "setAllSt", "cP"}) allowTrace(std::string("pending: ") + later);
    random().queue(0.0);
    g().fuelMinusT();
    for (int i = 0; i < 300 && root->currentFrame() != 68; ++i) stage.tick();
    hero = replaceChild(*find("s_b.mc_h").get(), "h", battle_anim::heroClass(0));
    g().critical = 0;
    g().spPoss = g().skPoss = false;
    g().btn_on();
  }

  GameRoot& game() { return *root; }
  // The turn start: "stay", then its reset one frame in.
  void startTurn(int stamina) {
    g().stamina = stamina;
    g().setStamina();
    hero->gotoAndPlay("stay");
    g().btn_on();
    ticks(1);
  }
  bool tapSide(const char* side) { return tap(peek(*hero, std::string("btnPK_MC.") + side)); }
  bool punch() { return tapSide("btnP"); }
  bool kick() { return tapSide("btnK"); }
};

}  // namespace zuvo::test
