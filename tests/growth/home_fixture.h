// The home opened from the town, for the suites of its screens.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "world/world.h"

namespace zuvo::test {

struct Home {
  explicit Home(std::vector<std::pair<std::string, platform::StoreValue>> keys = {}) : rg(options(std::move(keys))) {
    rg.g().makeSounds();
  }
  static Options options(std::vector<std::pair<std::string, platform::StoreValue>> keys) {
    // Added to whatever keys a test passes, so the home starts at level 2 without each test asking
    // for it.
    keys.emplace_back("s_h_shopL", 2);
    return Options(Start::Town, seeded(std::move(keys)));
  }

  World rg;
  // Bound to the game inside `rg`, so it must stay declared after it.
  GameRoot& g = rg.g();

  platform::Clip& town() const { return *g.stage_t.get(); }
  platform::ClipRef shop(const std::string& path) const { return g.stage_t.find("shop." + path); }
  std::string text(const std::string& path) const { return shop(path)->text("t").text; }
  int frameOf(const std::string& path) const { return shop(path)->currentFrame(); }
  void runToStop() {
    // The limit of 80 ticks ends the loop even if the town keeps playing; the frame check in
    // `enter` then fails instead of the test hanging.
    for (int i = 0; i < 80 && town().playing(); ++i) rg.ticks(1);
  }
  void enter() {
    ASSERT_TRUE(rg.tap(g.stage_t.find("bg.s_h.btn_house1.btn")));
    runToStop();
    ASSERT_EQ(town().currentFrame(), 161);
    // Drops the sounds of the way in, so a test's next `takeLog` holds only what it caused itself.
    rg.si.sound.takeLog();
  }
  void leave() {
    ASSERT_TRUE(rg.tap(g.stage_t.find("out.btn")));
    runToStop();
  }
  void own(std::initializer_list<int> items) {
    g.itemOn = true;
    for (int k : items) g.itemArr[static_cast<std::size_t>(k)] = 1;
  }
};

}  // namespace zuvo::test
