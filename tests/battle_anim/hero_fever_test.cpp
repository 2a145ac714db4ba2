#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "hero_fixture.h"

namespace zuvo {
namespace {

// The fight of the hero fixture, on the figure of stages 10 and 11 when `stage` is above 9.
struct OnStage : test::HeroFight {
  explicit OnStage(int stage) {
    g().nowStage = stage;
    if (stage > 9) {
      find("s_b.mc_h").gotoAndStop("st7");
      hero = find("s_b.mc_h.h").get();
    }
  }
  int rootFrame() const { return root->currentFrame(); }
  // Ticks until the root reaches `frame`, or -1.
  int ticksUntilRoot(int frame, int max = 60) {
    for (int n = 1; n <= max; ++n) {
      ticks(1);
      if (rootFrame() == frame) return n;
    }
    return -1;
  }
};

constexpr int kKnockedOutHome = 244;  // "go_t0"

TEST(HeroKnockOut, TheLastStagesLoseTheRobotAndGoHomeLater) {
  struct Case {
    int stage;
    const char* label;
    int first;
    bool robotLost;
    int homeAfter;  // ticks from the label frame to the root's trip home
  };
  const Case cases[] = {
      {9, "end_h", 3074, false, 1},  {9, "end_boss", 3084, true, 7},
      {10, "end_h", 3074, true, 10}, {11, "end_boss", 3117, true, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stage) + " " + c.label);
    OnStage t(c.stage);
    t.g().nhp_h = 0;
    t.g().robotHave = true;
    t.g().robotLv = 13;
    t.hero->gotoAndPlay(c.label);
    EXPECT_EQ(t.hero->currentFrame(), c.first);
    const bool lostAtOnce = !t.g().robotHave;  // the final stages' "end_boss" loses it on its first frame
    EXPECT_EQ(t.ticksUntilRoot(kKnockedOutHome), c.homeAfter);
    EXPECT_EQ(!t.g().robotHave, c.robotLost);
    EXPECT_EQ(t.g().robotLv, c.robotLost ? 12 : 13);
    if (c.stage == 11) EXPECT_TRUE(lostAtOnce);
    EXPECT_TRUE(t.g().h_hp_judge);
  }
}

TEST(HeroKnockOut, ACleanHitOnTheLastStagesPlaysTheBossKnockOut) {
  OnStage t(11);
  t.g().nhp_h = 0;
  t.g().robotHave = true;
  t.g().hD();
  EXPECT_EQ(t.hero->currentFrame(), 3117);
  EXPECT_FALSE(t.g().robotHave);
}

// A strike plays at once on every touch, also over one still showing, and
// each touch counts; the effects keep playing out across strikes.
TEST(HeroFever, EveryTouchOnAZoneStrikesAndCounts) {
  OnStage t(1);
  t.hero->gotoAndStop("fever");
  t.stage.setMultiTouch(true);
  for (const char* zone : {"zone1", "zone1", "zone6", "zone10"}) {
    ASSERT_TRUE(t.stage.touch(t.heroChild(zone))) << zone;
    t.ticks(2);
  }
  EXPECT_EQ(t.g().f_n, 4);
  EXPECT_EQ(t.heroAt(), "f_k5");
  EXPECT_EQ(t.opponentAt(), "fd4");  // the tenth strike's reaction
  EXPECT_FALSE(t.heroChild("ef1").visible);  // played out, waiting unseen
  EXPECT_EQ(t.heroChild("ef6").currentLabel(), "st");
  EXPECT_EQ(t.heroChild("ef10").currentLabel(), "st");
  t.ticks(4);
  EXPECT_EQ(t.heroAt(), "f_k5");
  EXPECT_FALSE(t.hero->playing());
}

// A trip by helicopter held back by a reward drop, made while a rush runs:
// at the drop's end the rush is over, unpaid.
TEST(HeroFever, ADeferredTripOutOfARushEndsItUnpaid) {
  OnStage t(1);
  GameRoot& g = t.g();
  g.bg_b.gotoAndPlay("fever");
  t.ticks(1);
  ASSERT_TRUE(t.stage.multiTouch());
  g.f_n = 7;
  const int hp = g.nhp_e;
  const int coins = g.coin;
  g.add_medicine1();
  g.taxi_town();
  EXPECT_TRUE(t.stage.multiTouch());  // nothing leaves before the drop ends
  t.ticks(47);
  EXPECT_FALSE(t.stage.multiTouch());
  EXPECT_EQ(g.f_n, 0);
  EXPECT_EQ(g.currentLabel(), "go_t");
  t.ticks(100);
  EXPECT_EQ(g.nhp_e, hp);
  EXPECT_EQ(g.coin, coins);
  EXPECT_EQ(g.bg_b.currentFrame(), 1);
}

// Straight to the map in a rush: the map must take clicks again.
TEST(HeroFever, AFlightOutOfARushEndsItUnpaid) {
  OnStage t(1);
  GameRoot& g = t.g();
  g.bg_b.gotoAndPlay("fever");
  t.ticks(10);
  g.f_n = 3;
  const int hp = g.nhp_e;
  g.heri_map();
  EXPECT_FALSE(t.stage.multiTouch());
  EXPECT_EQ(g.f_n, 0);
  EXPECT_EQ(g.bg_b.currentLabel(), "heri");
  t.ticks(100);
  EXPECT_EQ(g.nhp_e, hp);
  EXPECT_FALSE(t.stage.multiTouch());
}

// The clear screen counts the stage cleared and saves it; a stored stage
// count at the top of its range wraps instead of overflowing.
TEST(HeroClear, TheClearCountsTheStageAndSavesItAlsoAtTheTopOfTheRange) {
  for (const std::int32_t before : {3, std::numeric_limits<std::int32_t>::max()}) {
    OnStage f(3);
    f.g().maxStage = before;
    f.hero->gotoAndPlay("clear");
    f.ticks(2);
    const std::int32_t want = static_cast<std::int32_t>(static_cast<std::uint32_t>(before) + 1u);
    EXPECT_EQ(f.g().maxStage, want) << before;
    EXPECT_EQ(f.diskNumber("s_maxStage"), want) << before;
  }
}

}  // namespace
}  // namespace zuvo
