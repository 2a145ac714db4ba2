// The factory's smash: strikes break the car's levels, each pays its bundle,
// the clock ends it with the end bundle and a wreck, the haul is shown and
// the strikes enter the top three.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "town/factory_fixture.h"

namespace zuvo {
namespace {

using platform::StoreValue;
using test::Factory;
using test::factorySeed;

std::vector<double> segments(const Factory& f) {
  std::vector<double> w;
  for (int k = 1; k <= 8; ++k) w.push_back(f.find("bar_c.bar_c" + std::to_string(k))->width);
  return w;
}

TEST(CarSmashGame, StrikesBreakLevelsAndDamageBeyondALevelIsLost) {
  struct Case {
    double cDmg;
    std::int32_t carLv;
    double n_chp;
    int strikes;
    std::int32_t level;  // after the strikes
    double left;         // of that level
    int breaks;          // bundles paid
  };
  const Case cases[] = {
      {2, 8, 10, 4, 8, 2, 0},   {2, 8, 10, 5, 7, 20, 1},  // a new game: the fifth strike breaks level 8
      {12, 8, 10, 1, 7, 20, 1}, {12, 7, 20, 1, 7, 8, 0}, {12, 7, 20, 2, 6, 30, 1},
      {12, 5, 4, 1, 4, 50, 1},  // 8 beyond the 4 left are lost: level 4 starts whole
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.cDmg) + " on " + std::to_string(c.carLv) + " x" + std::to_string(c.strikes);
    Factory f;
    f.g.cDmg = c.cDmg;
    f.g.carLv = c.carLv;
    f.g.setCarHp();
    f.g.n_chp = c.n_chp;
    f.start();
    f.strike(c.strikes);
    EXPECT_EQ(f.g.carLv, c.level) << what;
    EXPECT_EQ(f.g.n_chp, c.left) << what;
    EXPECT_EQ(f.g.cR[0], c.strikes) << what;
    EXPECT_EQ(f.find("hero.car.carRank.r")->text("r0").text, std::to_string(c.strikes)) << what;
    EXPECT_EQ(f.rg.popups("get_mt1").size(), static_cast<std::size_t>(c.breaks)) << what;
    // The current level's segment shows what is left of it; the broken ones are empty.
    const int current = 9 - c.level;
    EXPECT_EQ(segments(f)[current - 1], c.left / f.g.m_chp * 100) << what;
    if (c.breaks > 0) {
      EXPECT_EQ(segments(f)[current - 2], 0) << what;
      EXPECT_EQ(f.label("hero.car.car"), "c" + std::to_string(c.level)) << what;
    }
    EXPECT_EQ(f.label("hero.car.car.car"), "dmg") << what;
  }
}

// Each bundle is read as its pick-up is made and added a few frames later;
// the end's pick-ups store the stocks and the wreck in one flush at the last.
TEST(CarSmashGame, ASmashPaysItsLevelsAndTheEndAndStoresTheHaulWithTheWreck) {
  struct Case {
    int strikes;
    std::int32_t duringMt1, duringMt2, duringMt3;  // the levels broken
    std::int32_t level;                            // when the clock ran out
    const char* haul[3];
  };
  const Case cases[] = {
      {0, 0, 0, 0, 8, {"+16", "+6", "+2"}},
      {6, 33, 12, 4, 5, {"+49", "+18", "+6"}},      // three broken, time-up at level 5
      {66, 88, 36, 11, 0, {"+104", "+42", "+13"}},  // all eight, and the car is gone
      {80, 88, 36, 11, 0, {"+104", "+42", "+13"}},  // more strikes on the wreck only count
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.strikes) + " strikes";
    Factory f(factorySeed(12, 1));
    f.start();
    f.strike(c.strikes);
    f.untilSky(166);  // the level pick-ups have paid, the end's are made
    EXPECT_EQ(f.g.carLastLv, c.level) << what;
    EXPECT_EQ(f.g.mt1, c.duringMt1) << what;
    EXPECT_EQ(f.g.mt2, c.duringMt2) << what;
    EXPECT_EQ(f.g.mt3, c.duringMt3) << what;
    EXPECT_EQ(f.g.carLv, 0) << what;
    f.rg.ticks(22);  // the end's last pick-up on its frame 23
    EXPECT_EQ(f.rg.disk("s_carLv"), StoreValue(std::int32_t{8})) << what;
    EXPECT_EQ(f.rg.disk("s_mt1"), StoreValue(std::int32_t{0})) << what;
    f.rg.ticks(1);
    EXPECT_EQ(f.rg.disk("s_carLv"), StoreValue(std::int32_t{0})) << what;
    const std::int32_t total[] = {f.g.mt1, f.g.mt2, f.g.mt3};
    for (int m = 0; m < 3; ++m) {
      EXPECT_EQ("+" + std::to_string(total[m]), c.haul[m]) << what << " material " << m + 1;
      EXPECT_EQ(f.rg.disk("s_mt" + std::to_string(m + 1)), StoreValue(total[m])) << what;
      EXPECT_EQ(f.find("hero.car.resalt")->text("mt" + std::to_string(m + 1)).text, c.haul[m]) << what;
    }
  }
}

// The zones answer from the smash clip's "fever" to the clock's frame 162:
// 134 frames, one touch each; the way out is shut all along.
TEST(CarSmashGame, StrikesCountFor134FramesAndTheFactoryCannotBeLeftMeanwhile) {
  Factory f;
  ASSERT_TRUE(f.quiet("btn_fct.out"));
  ASSERT_TRUE(f.rg.stage.press(*f.find("hero.car.btn_p_1.btn").get()));
  EXPECT_EQ(f.label("btn_fct"), "off");
  EXPECT_FALSE(f.quiet("btn_fct.out"));
  int live = 0;
  bool multiTouchAfterOff = false;
  while (f.skyFrame() != 199) {
    f.rg.stage.tick();
    if (platform::Clip* zone = f.quiet("hero.car.z3")) {
      const std::int32_t before = f.g.cR[0];
      f.rg.stage.touch(*zone);
      live += f.g.cR[0] - before;
    }
    if (f.skyFrame() > 162) multiTouchAfterOff = multiTouchAfterOff || f.rg.stage.multiTouch();
    ASSERT_LT(f.rg.stage.ticks(), 100000u);
  }
  EXPECT_EQ(live, 134);
  EXPECT_FALSE(multiTouchAfterOff);
  EXPECT_EQ(f.label("btn_fct"), "on");
  EXPECT_TRUE(f.quiet("btn_fct.out"));
  f.leave();
  EXPECT_EQ(f.g.stage_t->currentFrame(), 5);
}

TEST(CarSmashGame, TheBoardEntersTheCountBelowAnEqualPlace) {
  struct Case {
    IntList before, after;
    int icon;  // 0 for none
  };
  const Case cases[] = {
      {{30, 30, 20, 10}, {30, 30, 30, 20}, 2},
      {{15, 30, 20, 15}, {15, 30, 20, 15}, 0},
      {{31, 30, 20, 10}, {31, 31, 30, 20}, 1},
      {{11, 30, 20, 10}, {11, 30, 20, 11}, 3},
  };
  for (const Case& c : cases) {
    Factory f(test::seeded({{"s_cR", c.before}}));  // the entry zeroes this smash's count
    f.g.cR[0] = c.before[0];
    f.find("hero.car.carRank").gotoAndPlay(2);
    EXPECT_EQ(f.g.cR, c.after);
    EXPECT_EQ(f.rg.disk("s_cR"), StoreValue(c.after));
    for (int place = 1; place <= 3; ++place) {
      EXPECT_EQ(f.find("hero.car.carRank.r")->text("r" + std::to_string(place)).text,
                std::to_string(c.after[place]));
      EXPECT_EQ(f.label("hero.car.carRank.r.iconR" + std::to_string(place)), place == c.icon ? "st" : "")
          << c.before[0] << " place " << place;
    }
  }
}

// The gauge as the factory opens, by the car's level.
TEST(CarSmashGame, TheBarAndTheCarShowTheStoredLevel) {
  struct Case {
    std::int32_t carLv;
    double n_chp;
    const char* bar;
    std::vector<double> widths;
    const char* body;  // "" for its first frame
    const char* smash;
  };
  const Case cases[] = {
      {8, 10, "hp", {100, 100, 100, 100, 100, 100, 100, 100}, "", "stay_1"},
      {8, 4, "hp", {40, 100, 100, 100, 100, 100, 100, 100}, "s8", "stay_1"},
      {5, 20, "hp", {0, 0, 0, 50, 100, 100, 100, 100}, "s5", "stay_1"},
      {0, 0, "zero", {}, "s0", "clear2"},
  };
  for (const Case& c : cases) {
    Factory f;
    f.leave();
    f.g.carLv = c.carLv;
    f.g.setCarHp();
    f.g.n_chp = c.n_chp;
    f.enter();
    EXPECT_EQ(f.label("bar_c"), c.bar) << c.carLv;
    if (!c.widths.empty()) EXPECT_EQ(segments(f), c.widths) << c.carLv;
    EXPECT_EQ(f.label("hero.car.car"), c.body) << c.carLv;
    EXPECT_EQ(f.label("hero.car"), c.smash) << c.carLv;
    // The start button stands only on the ready frames.
    EXPECT_EQ(f.quiet("hero.car.btn_p_1") != nullptr, c.carLv != 0) << c.carLv;
  }
}

}  // namespace
}  // namespace zuvo
