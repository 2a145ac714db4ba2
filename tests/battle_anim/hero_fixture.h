// The whole game in a fight, the real hero timeline on the battle stage, its
// turn started: taps go through the attack pair as a player's would.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "../battle/replace_child.h"
#include "../core/running_game.h"
#include "battle_anim/hero_timeline.h"

namespace zuvo::test {

struct HeroFight : RunningGame {
  HeroFight() : RunningGame(seenOpening) {
    stage.setTraceSink([this](std::string_view t) { traces.emplace_back(t); });
    settle();
    si.random.queue(0.0);
    g().fuelMinusT();
    for (int i = 0; i < 300 && root->currentFrame() != 68; ++i) stage.tick();
    hero = replaceChild(stage, *root->find("s_b.mc_h").get(), "h", battle_anim::heroClass(0).c_str());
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
  void ticks(int n) {
    for (int i = 0; i < n; ++i) stage.tick();
  }
  bool tap(const char* side) {
    platform::ClipRef b = hero->find(std::string("btnPK_MC.") + side);
    return b && stage.tap(*b.get());
  }
  bool punch() { return tap("btnP"); }
  bool kick() { return tap("btnK"); }
  std::string heroAt() const { return std::string(hero->currentLabel()); }
  // Offset of the hero's frame from the label it stands in.
  int offset() const { return hero->currentFrame() - hero->timeline().frameOf(hero->currentLabel()); }
  int sounds(std::string_view name) const { return si.sound.effectsPlayed(name); }

  platform::Clip* hero = nullptr;
  std::vector<std::string> traces;
};

}  // namespace zuvo::test
