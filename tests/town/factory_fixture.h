// A launch into the town that walks into the factory and smashes its car as
// a player does: the start button pressed, the zones touched, the clock run out.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "world/world.h"

namespace zuvo::test {

inline StoreSeed factorySeed(std::int32_t maxStage, std::int32_t gemShop, std::int32_t coins = 0,
                             std::int32_t gems = 0) {
  return seeded({{"s_maxStage", maxStage}, {"s_j_shopL", gemShop}, {"s_coin", coins}, {"s_jem", gems}});
}

struct Factory {
  explicit Factory(StoreSeed seed = factorySeed(2, 1)) : rg(Start::Town, std::move(seed)) { enter(); }

  World rg;
  GameRoot& g = rg.g();

  platform::ClipRef find(const std::string& path) const { return g.stage_t.find(path); }
  // A clip that may not stand there now, looked up without a word.
  platform::Clip* quiet(const std::string& path) const {
    platform::Clip* at = g.stage_t.get();
    std::size_t from = 0;
    while (at && from <= path.size()) {
      const std::size_t dot = std::min(path.find('.', from), path.size());
      const std::string name = path.substr(from, dot - from);
      platform::Clip* next = nullptr;
      for (const auto& c : at->children()) {
        if (c->name() == name && !c->removed()) next = c.get();
      }
      at = next;
      from = dot + 1;
    }
    return at;
  }
  platform::Clip& smash() const { return *find("hero.car").get(); }
  platform::Clip& sky() const { return *find("sky").get(); }
  int skyFrame() const { return sky().currentFrame(); }
  std::string label(const std::string& path) const { return find(path).currentLabel(); }

  // Into the factory, resting on its stop frame with the smash clip ready.
  void enter() {
    ASSERT_TRUE(rg.tap(g.stage_t.find("bg.btn_s4.btn")));
    for (int i = 0; i < 80 && g.stage_t->playing(); ++i) rg.stage.tick();
    ASSERT_EQ(g.stage_t->currentFrame(), 103);
    rg.ticks(30);  // the smash clip's entrance
  }
  void leave() {
    ASSERT_TRUE(rg.tap(find("btn_fct.out.btn")));
    for (int i = 0; i < 80 && g.stage_t->playing(); ++i) rg.stage.tick();
  }

  // The start press, then on to the zones' first frame.
  void start() {
    ASSERT_TRUE(rg.stage.press(*find("hero.car.btn_p_1.btn").get()));
    while (smash().currentFrame() != 139 && rg.stage.ticks() < 100000) rg.stage.tick();
  }
  // Touches on the zones in turn, all in this frame.
  void strike(int times) {
    for (int i = 0; i < times; ++i) {
      platform::ClipRef zone = find("hero.car.z" + std::to_string(i % 10 + 1));
      ASSERT_TRUE(zone);
      rg.stage.touch(*zone.get());
    }
  }
  void untilSky(int frame) {
    for (int i = 0; i < 400 && skyFrame() != frame; ++i) rg.stage.tick();
    ASSERT_EQ(skyFrame(), frame);
  }
  // A whole smash: started, struck, and the clock run to its rest.
  void smashCar(int strikes) {
    start();
    strike(strikes);
    untilSky(199);
  }
};

}  // namespace zuvo::test
