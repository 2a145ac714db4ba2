#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero_fixture.h"

namespace zuvo {
namespace {

// Each special against a sturdy opponent: eight hits of its slot (draws of
// 0), the last at its Part's frame, and the pose held from the last frame.
TEST(HeroSpecials, EachLandsEightHitsOfItsSlotAndHoldsItsLastFrame) {
  struct Row {
    const char* label;
    int slot;
    int lastHit;
    int first;
    int length;
  };
  const Row rows[] = {{"spp1", 0, 41, 288, 56}, {"spp2", 1, 50, 344, 65}, {"spp3", 2, 70, 409, 87},
                      {"spp4", 3, 64, 496, 73}, {"spk1", 4, 62, 569, 76}, {"spk2", 5, 73, 645, 84},
                      {"spk3", 6, 87, 729, 110}, {"spk4", 7, 60, 839, 71}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.label);
    test::HeroFight f;
    GameRoot& g = f.game();
    g.spDmg.assign(10, 0);
    g.spDmg[r.slot] = 100;
    g.nhp_e = g.mhp_e = 100000;
    for (int i = 0; i < 8; ++i) f.si.random.queue(0.0);
    f.hero->gotoAndPlay(r.label);
    std::vector<int> hits;
    for (int k = 1; k < r.length + 5; ++k) {
      const auto before = g.nhp_e;
      f.ticks(1);
      if (g.nhp_e != before) hits.push_back(k);
    }
    ASSERT_EQ(hits.size(), 8u);
    EXPECT_EQ(hits.back(), r.lastHit);
    EXPECT_EQ(g.nhp_e, 100000 - 800);
    EXPECT_EQ(f.heroAt(), r.label);
    EXPECT_EQ(f.hero->currentFrame(), r.first + r.length - 1);
    EXPECT_FALSE(f.hero->playing());
  }
}

// Their last hit shares the frame of the opponent's reaction end, which runs
// first and still finds the opponent standing: the fall's check beats it.
TEST(HeroSpecials, ALastHitOnTheReactionsEndStillBeatsTheOpponent) {
  for (void (GameRoot::*launch)() : {&GameRoot::sp_p4, &GameRoot::sp_k4}) {
    test::HeroFight f;
    GameRoot& g = f.game();
    g.spDmg.assign(10, 0);
    g.nhp_e = 8;  // each hit of 0 plus a draw of 1 takes one point
    for (int i = 0; i < 8; ++i) f.si.random.queue(0.9);
    (g.*launch)();
    std::vector<std::string> seen;
    for (int k = 0; k < 120 && f.heroAt() != "nextStop"; ++k) {
      f.ticks(1);
      if (seen.empty() || seen.back() != f.opponentAt()) seen.push_back(f.opponentAt());
    }
    EXPECT_EQ(seen.back(), "end2");
    EXPECT_EQ(g.nhp_e, 0);
    EXPECT_EQ(f.heroAt(), "nextStop");
  }
}

// Launched from its button: the pair leaves with the hero's charge stance,
// and the other owned special's button with it, so a second slide finds
// nothing; the next turn's pair starts afresh, with no cancel armed.
TEST(HeroSpecials, ALaunchClosesTheWholeOffer) {
  test::HeroFight f;
  GameRoot& g = f.game();
  g.spPoss = true;
  g.allSPp = {1, 0, 1, 0};
  g.u_p = 70;
  g.spDmg.assign(10, 0);
  g.nhp_e = g.mhp_e = 100000;
  platform::ClipRef pair = f.hero->child("btnPK_MC");
  ASSERT_TRUE(f.stage.press(*pair.child("btnP").get()));
  f.ticks(13);
  ASSERT_EQ(f.heroAt(), "btn_1");
  f.ticks(3);
  platform::ClipRef other = pair.child("spP1").child("btn");
  ASSERT_TRUE(other);
  ASSERT_TRUE(f.stage.slide(*pair.child("spP3").child("btn").get()));
  EXPECT_EQ(f.heroAt(), "spp3");
  EXPECT_EQ(g.u_p, 0);
  const auto experience = g.abUp;
  EXPECT_FALSE(test::peek(*f.hero, "btnPK_MC"));
  EXPECT_FALSE(other);  // nothing is left to slide onto
  EXPECT_EQ(f.heroAt(), "spp3");
  EXPECT_EQ(g.abUp, experience);
  f.hero->gotoAndPlay("stay");
  f.ticks(1);
  const platform::ClipRef fresh = f.hero->child("btnPK_MC");
  EXPECT_EQ(fresh->currentFrame(), 1);
  EXPECT_FALSE(test::peek(fresh, "btn"));
  EXPECT_EQ(fresh.child("spP1")->currentFrame(), 1);
  EXPECT_EQ(fresh.child("spP3")->currentFrame(), 1);
}

}  // namespace
}  // namespace zuvo
