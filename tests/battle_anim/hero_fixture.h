// The whole game in its first fight, on stage 1 by taxi: the hero's first
// turn has begun, and taps go through the attack pair as a player's would.
#pragma once

#include <string>

#include "world/world.h"

namespace zuvo::test {

struct HeroFight : World {
  HeroFight() : World(Start::Town, taxiWaits) {
    random().queue(0.0);
    g().fuelMinusT();
    for (int i = 0; i < 400 && !(root->currentFrame() == 68 && find("s_b").currentLabel() == "h_atk"); ++i) {
      stage.tick();
    }
    hero = find("s_b.mc_h.h").get();
    opponent = find("s_b.mc_e.e").get();
    ticks(1);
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
