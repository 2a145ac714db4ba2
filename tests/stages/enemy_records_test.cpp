/*
 * Checks how an opponent's numbers are worked out from its record, the stage and the depth, and
 * what a defeat saves. The tests write nowStage and stageDepth straight into the game root, run
 * one set-up routine and compare the four fields that statsOf gathers. Regular enemies grow with
 * depth and round up, bosses do neither, and a box gets flat ones. The routines write into shared
 * fields of the root, so stage and depth must be set before the call, and whatever a routine
 * leaves alone still belongs to the opponent before.
 */
#include <gtest/gtest.h>

#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

using test::World;

const test::Options kRecords{test::Start::Loaded, test::Fighters::Records};

struct Stats {
  std::int32_t hp, at, df, cash;
  bool operator==(const Stats&) const = default;
};
Stats statsOf(const GameRoot& r) { return {r.mhp_e, r.at_e, r.df_e, r.cash}; }
std::ostream& operator<<(std::ostream& os, const Stats& s) {
  return os << s.hp << "/" << s.at << "/" << s.df << "/" << s.cash;
}

TEST(EnemyRecords, RegularEnemiesScaleByStageAndDepthAndRoundUp) {
  struct Case {
    std::int32_t stage, depth, enemy;
    Stats want;
    const char* why;
  };
  // Each value is record x stage factor + depth growth + depth bonus, rounded up. Rows described
  // as a hair off are whole numbers on paper: 26 x 1.8 + 2.2 is 49, yet binary fractions push it
  // just over and the result is 50. Regrouping the arithmetic or adding a tolerance would change
  // these rows.
  const Case cases[] = {
      {1, 0, 1, {36, 8, 2, 2}, "the record itself"},
      {1, 1, 1, {37, 9, 3, 3}, "36.8, 8.5, 2.2, 2.1 round up"},
      {7, 1, 15, {638, 70, 20, 95}, "coins 26 x 3.6 + 0.4 land a hair above 94"},
      {3, 18, 11, {310, 48, 13, 40}, "depth 18 = 3 x 6: no bonus yet"},
      {3, 19, 11, {333, 53, 16, 41}, "depth 19: bonus 20/4/2/0"},
      {5, 18, 12, {580, 73, 28, 71}, "stage 5 counts m = 6 here"},
      {5, 19, 12, {610, 79, 31, 72}, "so its first bonus is at depth 19"},
      {9, 30, 24, {4530, 173, 84, 267}, "stage 9, m = 7: bonus of 4"},
      {11, 80, 28, {10500, 357, 207, 369}, "stage 11, depth 80 = 10 x 8: bonus of 9"},
      {11, 81, 28, {10640, 380, 221, 371}, "depth 81: bonus of 10"},
      {2, 0, 6, {126, 16, 5, 12}, "HP 90 x 1.4 is a hair below 126"},
      {2, 1, 17, {359, 42, 6, 48}, "attack 31 x 1.3 + 0.7 is a hair above 41"},
      {3, 1, 13, {355, 40, 12, 37}, "attack 28 x 1.4 + 0.8 is a hair below 40"},
      {2, 2, 18, {354, 41, 8, 48}, "defence 6 x 1.1 + 0.4 is a hair above 7"},
      {4, 12, 1, {113, 29, 11, 9}, "defence 2.6 + 8.4 is a hair below 11"},
      {3, 10, 15, {408, 53, 15, 50}, "coins 26 x 1.8 + 2.2 is a hair above 49"},
      {2, 5, 2, {66, 17, 3, 5}, "coins 3 x 1.4 + 0.8 is a hair below 5"},
  };
  for (const Case& c : cases) {
    World g{kRecords};
    GameRoot& r = *g.root;
    r.nowStage = c.stage;
    r.stageDepth = c.depth;
    ASSERT_TRUE(r.callRoutine("setE" + std::to_string(c.enemy)));
    EXPECT_EQ(statsOf(r), c.want) << c.why;
    EXPECT_EQ(r.ty_e, c.enemy) << c.why;
  }
}

// The bonus row depends on how many whole steps of m lie below the depth. Stage 1 has m = 6, so
// the first bonus comes at 3 x 6 + 1 = 19 and the last at 10 x 6 + 1 = 61, which depth 500 still
// gets. Stage 7 steps by 7, reaching at 7 x 7 + 1 = 50 what stage 1 has at 43; stages 10 and 11
// step by 8.
TEST(EnemyRecords, DepthBonusRows) {
  struct Case {
    std::int32_t stage, depth;
    IntList want;
  };
  const Case cases[] = {
      {1, 18, {0, 0, 0, 0}},      {1, 19, {20, 4, 2, 0}},    {1, 25, {30, 8, 4, 0}},
      {1, 31, {40, 12, 6, 1}},    {1, 37, {50, 14, 8, 2}},   {1, 43, {60, 28, 10, 3}},
      {1, 49, {70, 32, 12, 4}},   {1, 54, {70, 32, 12, 4}},  {1, 55, {120, 40, 18, 5}},
      {1, 61, {160, 60, 30, 6}},  {1, 500, {160, 60, 30, 6}}, {7, 50, {60, 28, 10, 3}},
      {7, 49, {50, 14, 8, 2}},    {11, 81, {160, 60, 30, 6}}, {10, 25, {20, 4, 2, 0}},
  };
  for (const Case& c : cases) {
    World g{kRecords};
    GameRoot& r = *g.root;
    r.nowStage = c.stage;
    r.stageDepth = c.depth;
    // Leftover nines show that strongly() overwrites all four entries, even with zeros below the
    // first bonus.
    r.sTr = {9, 9, 9, 9};
    r.strongly();
    EXPECT_EQ(r.sTr, c.want) << c.stage << " at " << c.depth;
  }
}

TEST(EnemyRecords, UnscaledColumnsAndComboCoins) {
  World g{kRecords};
  GameRoot& r = *g.root;
  r.nowStage = 4;
  r.stageDepth = 0;
  r.setE20();
  // 400 x 1.8, 30 x 1.5, 8 x 1.3 = 10.4, 120 x 2.4 = 288.
  EXPECT_EQ(statsOf(r), (Stats{720, 45, 11, 288}));
  EXPECT_EQ(r.ty_e, 20);
  EXPECT_EQ(r.hard_e, 3);
  EXPECT_EQ(r.fi, 30);
  EXPECT_EQ(r.gy, 0);
  // ceil(288 / 50, 45, 40, 35, 30, 25, 20, 10).
  const std::uint32_t bash[] = {r.bash3, r.bash4, r.bash5, r.bash6, r.bash7, r.bash8, r.bash9, r.bash10};
  // 288 / 50 = 5.76 gives 6 for bash3, and 288 / 10 = 28.8 gives 29 for bash10.
  const std::uint32_t want[] = {6, 7, 8, 9, 10, 12, 15, 29};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(bash[i], want[i]) << "bash" << i + 3;

  r.nowStage = 1;
  for (int k = 1; k <= 28; ++k) {
    ASSERT_TRUE(r.callRoutine("setE" + std::to_string(k)));
    EXPECT_EQ(r.ty_e, k);
    EXPECT_EQ(r.hard_e, 3);
  }
  r.setE18();
  EXPECT_EQ(r.fi, 20);
  EXPECT_EQ(r.gy, 10);
  // Run after setE18, so the 0 shows that fi is written even when it is zero, not left at 20.
  r.setE17();
  EXPECT_EQ(r.fi, 0);
}

TEST(EnemyRecords, BossesScaleByStageAndTruncate) {
  struct Case {
    std::int32_t stage;
    Stats want;
    std::int32_t type;
  };
  // The type is the stage + 27, from 29 on stage 2 to 37 on stage 10.
  const Case cases[] = {
      {2, {420, 26, 7, 120}, 29},     {3, {880, 56, 9, 200}, 30},      {4, {1080, 69, 14, 300}, 31},
      {5, {2200, 79, 15, 400}, 32},   {6, {3120, 91, 17, 600}, 33},    {7, {7800, 105, 21, 700}, 34},
      {8, {11200, 119, 24, 1000}, 35}, {9, {18000, 135, 30, 1200}, 36}, {10, {160000, 165, 220, 2000}, 37},
  };
  for (const Case& c : cases) {
    World g{kRecords};
    GameRoot& r = *g.root;
    r.nowStage = c.stage;
    r.stageDepth = 40;  // bosses ignore the depth
    r.setB();
    EXPECT_EQ(statsOf(r), c.want) << "stage " << c.stage;
    EXPECT_EQ(r.ty_e, c.type);
  }
  World g{kRecords};
  GameRoot& r = *g.root;
  r.nowStage = 10;
  r.setB();
  EXPECT_EQ(r.hard_e, 1);
  EXPECT_EQ(r.fi, 1000);
  EXPECT_EQ(r.gy, 100);
  EXPECT_EQ(r.bash10, 200u);
  r.hp_e_set();
  EXPECT_EQ(r.nhp_e, 160000);
}

TEST(EnemyRecords, StoredStageOutsideTheTablesSetsUpNothing) {
  struct Case {
    std::int32_t stage;
    const char* routine;
  };
  // Regular enemies and bosses have different limits: stage 11 is valid for setE28 above but has
  // no boss.
  const Case cases[] = {
      {0, "setE1"}, {13, "setE28"}, {-5, "setE3"}, {1, "setB"}, {11, "setB"}, {0, "setB"}, {40, "setB"},
  };
  for (const Case& c : cases) {
    World g{kRecords};
    GameRoot& r = *g.root;
    r.nowStage = 3;
    // A valid set-up comes first, so that an untouched record can be told from a zeroed one.
    r.setE9();
    const Stats before = statsOf(r);
    r.nowStage = c.stage;
    ASSERT_TRUE(r.callRoutine(c.routine));
    EXPECT_EQ(statsOf(r), before) << c.routine << " on stage " << c.stage;
    EXPECT_EQ(r.ty_e, 9);
  }
}

TEST(EnemyRecords, BoxKeepsTheOpponentBefore) {
  for (const char* box : {"setT1", "setT2", "setT3"}) {
    World g{kRecords};
    GameRoot& r = *g.root;
    r.nowStage = 10;
    r.h_level = 1;
    r.setStatus();
    r.setB();
    r.checkCash = true;
    const std::int32_t dmg = r.dmg_h;
    ASSERT_TRUE(r.callRoutine(box));
    EXPECT_EQ(statsOf(r), (Stats{1, 1, 1, 1})) << box;
    EXPECT_EQ(r.ty_e, 38);
    const std::uint32_t bash[] = {r.bash3, r.bash4, r.bash5, r.bash6, r.bash7, r.bash8, r.bash9, r.bash10};
    for (std::uint32_t b : bash) EXPECT_EQ(b, 1u);
    EXPECT_EQ(r.hard_e, 1);
    EXPECT_EQ(r.fi, 1000);
    EXPECT_EQ(r.gy, 100);
    EXPECT_TRUE(r.checkCash);
    EXPECT_EQ(r.dmg_h, dmg);
  }
}

TEST(EnemyRecords, DefeatStepsCountAndSave) {
  World g{kRecords};
  GameRoot& r = *g.root;
  r.twP = 4;
  r.dogP = 7;
  r.u_p = 33;
  r.d_p = 70;
  r.carLv = 0;  // a wrecked car counts the defeat towards its free repair
  r.carReNum = 3;
  // The results are checked after all three steps, so the test does not pin which step does which.
  // The checks through disk read the store, since the counts have to be saved as well as raised.
  r.dE1();
  r.dE2();
  r.dE3();
  EXPECT_EQ(g.disk("s_carReNum"), platform::StoreValue(std::int32_t{4}));
  EXPECT_EQ(g.disk("s_fdCt"), platform::StoreValue(IntList{31, 31, 31}));  // one more defeat for each gem meal
  EXPECT_EQ(r.twP, 5);
  EXPECT_EQ(r.dogP, 8);
  EXPECT_EQ(g.disk("s_twP"), platform::StoreValue(std::int32_t{5}));
  EXPECT_EQ(g.disk("s_dogP"), platform::StoreValue(std::int32_t{8}));
  EXPECT_EQ(g.disk("s_u_p"), platform::StoreValue(std::int32_t{33}));
  EXPECT_EQ(g.disk("s_d_p"), platform::StoreValue(std::int32_t{70}));
}

}  // namespace
}  // namespace zuvo
