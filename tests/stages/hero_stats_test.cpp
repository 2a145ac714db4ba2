/*
 * Checks the hero's stats by level, the damage an opponent's attack does to him and the hits that
 * subtract it. The order matters: setStatus derives maximum HP and defence from h_level, dmgH
 * turns those and at_e into four stored damage values, and each hit routine takes one of them off
 * nhp_h.
 */
#include <gtest/gtest.h>

#include "world/world.h"

namespace zuvo {
namespace {

using test::World;

const test::Options kRecords{test::Start::Loaded, test::Fighters::Records};

TEST(HeroStats, FromTheLevel) {
  struct Case {
    std::int32_t level, hp, at, df;
  };
  // 24 + round(2.6 L), 11 + round(1.6 L), 6 + round(1.2 L).
  const Case cases[] = {
      {1, 27, 13, 7},   {2, 29, 14, 8},   {3, 32, 16, 10},  {5, 37, 19, 12},
      {10, 50, 27, 18}, {20, 76, 43, 30}, {50, 154, 91, 66},
  };
  for (const Case& c : cases) {
    World g{kRecords};
    GameRoot& r = *g.root;
    r.h_level = c.level;
    // A fraction that no level produces, so any refill by setStatus would show.
    r.nhp_h = 12.5;
    r.setStatus();
    EXPECT_EQ(r.hp_h, c.hp) << c.level;
    EXPECT_EQ(r.at_h, c.at) << c.level;
    EXPECT_EQ(r.df_h, c.df) << c.level;
    EXPECT_EQ(r.mhp_h, c.hp) << c.level;
    EXPECT_EQ(r.nhp_h, 12.5) << "a level-up does not heal";
  }
}

TEST(HeroStats, DamageTakenIsClampedPerGuard) {
  struct Case {
    std::int32_t raw, full, wrongGuard, heldGuard;
  };
  // Full: below 6 is 5; half and quarter divide the raw value, floor, then
  // below 4 is 3 and below 2 is 1; everything caps at 999.
  const Case cases[] = {
      {1, 5, 3, 1},        {6, 6, 3, 1},         {7, 7, 3, 1},         {8, 8, 4, 2},
      {-10, 5, 3, 1},      {1000, 999, 500, 250}, {2000, 999, 999, 500}, {4000, 999, 999, 999},
  };
  for (const Case& c : cases) {
    World g{kRecords};
    GameRoot& r = *g.root;
    r.h_level = 1;
    r.setStatus();  // defence 7
    r.dfPlus = 3;
    // The raw value is attack less defence less dfPlus, so adding both back yields c.raw. Raw 7
    // halves to 3.5, floors to 3 and stays 3; its quarter, 1.75, floors to 1.
    r.at_e = c.raw + 7 + 3;
    r.dmgH();
    EXPECT_EQ(r.dmg_h, c.full) << c.raw;
    EXPECT_EQ(r.dmg_h1, c.wrongGuard) << c.raw;
    EXPECT_EQ(r.dmg_h2, c.heldGuard) << c.raw;
    EXPECT_EQ(r.dmg_b, 1) << "floor(27 / 20)";
  }
}

TEST(HeroStats, FirstOpponentOfTheGame) {
  // Level 1 against stage 1's enemy 1 at depth 0 (attack 8): raw 1.
  World g{kRecords};
  GameRoot& r = *g.root;
  r.h_level = 1;
  r.setStatus();
  r.setE1();
  r.dmgH();
  EXPECT_EQ(r.dmg_h, 5);
  EXPECT_EQ(r.dmg_h1, 3);
  EXPECT_EQ(r.dmg_h2, 1);
  EXPECT_EQ(r.dmg_b, 1);
  // The special chip follows the maximum HP of the last dmgH.
  r.h_level = 50;
  // Raises the maximum HP to 154, but dmg_b stays at its old 1 until dmgH recomputes floor(154 /
  // 20) = 7.
  r.setStatus();
  EXPECT_EQ(r.dmg_b, 1);
  r.dmgH();
  EXPECT_EQ(r.dmg_b, 7);
}

TEST(HeroStats, EachHitTakesItsValueAndMakesTheFaceWince) {
  struct Case {
    void (GameRoot::*hit)();
    double left;
  };
  const Case cases[] = {
      {&GameRoot::dmg_h_hp, 100 - 40}, {&GameRoot::dmg_h_hp1, 100 - 20},
      {&GameRoot::dmg_h_hp2, 100 - 10}, {&GameRoot::dmg_h_b, 100 - 7},
  };
  for (const Case& c : cases) {
    World g{kRecords};
    GameRoot& r = *g.root;
    r.mhp_h = 154;
    r.nhp_h = 100;
    // Four different values, so a hit that took the wrong one would leave a different HP.
    r.dmg_h = 40;
    r.dmg_h1 = 20;
    r.dmg_h2 = 10;
    r.dmg_b = 7;
    (r.*c.hit)();
    EXPECT_EQ(r.nhp_h, c.left);
    EXPECT_EQ(g.find("stw.st.i_h").currentLabel(), "dmg");
  }
}

}  // namespace
}  // namespace zuvo
