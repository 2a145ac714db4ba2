/*
 * Checks which enemy a stage gives at a given depth and how that enemy is set up. Depth selects
 * one of three bands of ten entries, and a queued draw selects the entry within the band.
 * setEneStage then puts the label in ccc, sends the holder clip to it and works out the enemy's
 * values. Stage 10 stands apart, as it takes a fixed label without drawing.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

using test::World;

const test::Options kRecords{test::Start::Loaded, test::Fighters::Records};

// The draw value that makes floor(v x 10) + 1 give entry n of band 1.
double drawFor(int entry) { return (entry - 1 + 0.5) / 10; }

// The cases stand on both sides of each switch. Stage 1 changes band at depths 7 and 13, stage 5
// at 8 and 15, stage 9 at 9 and 17.
TEST(Encounters, BandsSwitchAtTheStageDepths) {
  struct Case {
    std::int32_t stage, depth, drawn, enemy;
  };
  // Draw 3 on stage 1: entry 3, 13 or 23; draw 10 on stage 5: 10, 20 or 30.
  const Case cases[] = {
      {1, 0, 3, 1},   {1, 6, 3, 1},   {1, 7, 3, 3},   {1, 12, 3, 3},  {1, 13, 3, 7},  {1, 90, 3, 7},
      {5, 7, 10, 10}, {5, 8, 10, 20}, {5, 14, 10, 20}, {5, 15, 10, 14},
      {9, 8, 1, 19},  {9, 9, 1, 25},  {9, 16, 1, 25},  {9, 17, 1, 23},
      {11, 9, 7, 21}, {11, 17, 10, 26}, {3, 7, 1, 20},  {8, 0, 5, 20},
  };
  for (const Case& c : cases) {
    World g{kRecords};
    GameRoot& r = *g.root;
    r.nowStage = c.stage;
    r.stageDepth = c.depth;
    // Raised beforehand so that the check at the end can see it lowered.
    r.bossjudge = true;
    g.random().queue(drawFor(c.drawn));
    r.setEneStage();
    const std::string label = "e_" + std::to_string(c.enemy);
    SCOPED_TRACE("stage " + std::to_string(c.stage) + " depth " + std::to_string(c.depth));
    EXPECT_EQ(r.ccc, label);
    EXPECT_EQ(r.bbb, Untyped(std::to_string(c.enemy)));
    EXPECT_EQ(g.holderClip().currentLabel(), label);
    EXPECT_TRUE(g.holderClip().playing());
    EXPECT_EQ(r.ty_e, c.enemy);
    EXPECT_FALSE(r.bossjudge);
  }
}

TEST(Encounters, DrawnEnemyIsSetUpAtTheRunDepth) {
  // Stage 1, depth 13, entry 23: enemy 7, 110 + 13 x 0.8 = 120.4.
  World g{kRecords};
  GameRoot& r = *g.root;
  r.h_level = 1;
  // The hero's own values must be ready before the enemy is drawn, because the damage is worked
  // out from them during the set-up.
  r.setStatus();
  r.nowStage = 1;
  r.stageDepth = 13;
  g.random().queue(drawFor(3));
  r.setEneStage();
  EXPECT_EQ(r.ccc, "e_7");
  // Fractions round up here: 120.4 becomes 121.
  EXPECT_EQ(r.mhp_e, 121);
  EXPECT_EQ(r.at_e, 22);  // 15 + 13 x 0.5 = 21.5
  // The hero's damage is worked out for the new opponent: 22 - 7.
  EXPECT_EQ(r.dmg_h, 15);
  EXPECT_EQ(r.dmg_h1, 7);
  EXPECT_EQ(r.dmg_h2, 3);
}

// What the tables say as a whole, counted over every entry.
TEST(Encounters, TablesHoldTheirRareEnemies) {
  std::map<std::int32_t, std::map<int, int>> twenties;  // stage -> band -> count
  std::map<std::int32_t, int> twentyEights;
  World g{kRecords};
  GameRoot& r = *g.root;
  for (std::int32_t stage : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
    for (int band = 0; band < 3; ++band) {
      for (int entry = 1; entry <= 10; ++entry) {
        r.nowStage = stage;
        r.stageDepth = band * 10 * 2;  // 0, 20 and 40 sit in bands 1, 2 and 3 everywhere
        // Depth 20 would already lie in the third band, which stage 1 enters at 13. One past the
        // stage's maxPosition is the first depth of the middle band.
        if (band == 1) r.stageDepth = r.maxPosition[static_cast<std::size_t>(stage)] + 1;
        g.random().queue(drawFor(entry));
        r.setEneStage();
        const std::int32_t enemy = r.ty_e;
        if (enemy == 20) ++twenties[stage][band];
        if (enemy == 28) ++twentyEights[stage];
        if (stage == 11) {
          // Stage 11 runs through enemies 21 to 28 over and over across its 30 entries: entry 8
          // gives 28, entry 9 gives 21 again, and entry 30 gives 21 + 29 % 8 = 26.
          const int n = band * 10 + entry;
          EXPECT_EQ(enemy, 21 + (n - 1) % 8) << "stage 11 entry " << n;
        }
      }
    }
  }
  for (std::int32_t stage = 3; stage <= 9; ++stage) {
    EXPECT_EQ(twenties[stage][1], 1) << stage;
    EXPECT_EQ(twenties[stage][2], 0) << stage;
    EXPECT_EQ(twenties[stage][0], stage == 8 ? 1 : 0) << stage;
  }
  // Indexing adds an empty map for a stage that never met enemy 20, so empty means none was
  // counted.
  EXPECT_TRUE(twenties[1].empty() && twenties[2].empty() && twenties[11].empty());
  // Checked before the next line, whose [] would add stage 11 if it were missing.
  EXPECT_EQ(twentyEights.size(), 1u);
  EXPECT_EQ(twentyEights[11], 3);
}

TEST(Encounters, StageTenDrawsNothing) {
  World g{kRecords};
  GameRoot& r = *g.root;
  // A normal draw on stage 9 comes first, so there is an enemy whose hit points the stage 10 call
  // can be seen to leave as they are.
  r.nowStage = 9;
  g.random().queue(drawFor(4));
  r.setEneStage();
  const std::int32_t hp = r.mhp_e;
  const std::uint64_t draws = g.random().draws();
  r.nowStage = 10;
  r.bossjudge = true;
  r.setEneStage();
  EXPECT_EQ(g.random().draws(), draws);
  EXPECT_EQ(r.ccc, "e_21");
  EXPECT_EQ(g.holderClip().currentLabel(), "e_21");
  EXPECT_EQ(r.mhp_e, hp);
  EXPECT_FALSE(r.bossjudge);
}

}  // namespace
}  // namespace zuvo
