#include <gtest/gtest.h>

#include "world/world.h"

namespace zuvo {
namespace {

using test::Start;
using test::World;

// In the town at rest, the mansion built for its helicopter, then sent to a
// scene and run to its wait frame.
struct Scenes : ::testing::Test {
  World rg{test::Options(Start::Town, test::seeded({{"s_m_shopL", 2}}))};
  GameRoot& g = rg.g();

  // Runs to the scene's wait, and on until the landings have sent it on.
  int go(const char* label) {
    g.gotoAndPlay(label);
    EXPECT_TRUE(rg.settle()) << label;
    for (int i = 0; i < 80; ++i) rg.stage.tick();
    EXPECT_TRUE(rg.settle()) << label;
    return g.currentFrame();
  }
  // The meter shows the run `label`.
  bool meter(const char* label) const { return g.fmc.currentLabel() == label; }
  const platform::StoreValue* stored(const std::string& key) {
    auto v = rg.si.memoryStore.get(key);
    held = v.value_or(platform::StoreValue{});
    return v ? &held : nullptr;
  }
  platform::StoreValue held;
};

TEST_F(Scenes, TaxiRideIntoAFight) {
  g.p_car = 2;
  EXPECT_EQ(go("go_b"), 68);
  EXPECT_FALSE(g.townHp);
  EXPECT_EQ(g.p_car, 3);
  EXPECT_EQ(*stored("s_p_car"), platform::StoreValue(3));
  EXPECT_EQ(*stored("s_p_taxi"), platform::StoreValue(1));
  EXPECT_EQ(g.p_taxi, 1);
  EXPECT_EQ(g.ccc.rfind("e_", 0), 0u);  // a regular opponent was drawn
  EXPECT_FALSE(g.bossjudge);
  EXPECT_TRUE(meter("f_out"));
  EXPECT_EQ(g.stw.currentLabel(), "bt_op");
  // The stage was sent to "st"; the opponent's entrance has handed the hero the first turn since.
  EXPECT_EQ(g.s_b.currentLabel(), "h_atk");

  // Only the first ride ever stores the taxi; later ones leave the key alone.
  rg.si.memoryStore.set("s_p_taxi", 7);
  EXPECT_EQ(go("go_t"), 286);
  EXPECT_EQ(go("go_b"), 68);
  EXPECT_EQ(*stored("s_p_taxi"), platform::StoreValue(7));
}

// Only the screen of the scene is seen (and touched): the town, a fight, the
// map. The town stands on its own stretch of the root alone.
TEST_F(Scenes, EachSceneShowsItsOwnScreen) {
  auto seen = [&] {
    std::string out;
    for (const char* name : {"stage_t", "s_b", "bg_b", "stage_i"}) {
      platform::ClipRef c = test::peek(g, name);
      if (c && c->visible) out += std::string(out.empty() ? "" : " ") + name;
    }
    return out;
  };
  EXPECT_EQ(seen(), "stage_t");
  EXPECT_EQ(go("go_b"), 68);
  EXPECT_EQ(seen(), "s_b bg_b");
  EXPECT_EQ(go("go_i"), 370);
  EXPECT_EQ(seen(), "stage_i");
  EXPECT_EQ(go("map_go_town"), 286);
  EXPECT_EQ(seen(), "stage_t");
}

// Each visit opens the map as a fresh one would: on the half of the hero's stage.
TEST_F(Scenes, TheMapOpensOnTheHalfOfTheStage) {
  for (auto [stage, half] : {std::pair{7, "map2"}, {3, ""}, {9, "map2"}}) {
    g.nowStage = stage;
    EXPECT_EQ(go("town_go_map"), 370) << stage;
    EXPECT_EQ(g.stage_i.currentLabel(), half) << stage;
    EXPECT_EQ(go("map_go_town"), 286) << stage;
  }
}

TEST_F(Scenes, TaxiBackToTownCapsTheStage) {
  g.nowStage = 11;
  g.bgFrame = 7;
  g.p_car = 3;
  EXPECT_EQ(go("go_t"), 286);
  EXPECT_EQ(g.nowStage, 9);
  EXPECT_EQ(*stored("s_nowStage"), platform::StoreValue(9));
  EXPECT_EQ(g.bg_b.find("bg.bg1").currentFrame(), 7);
  EXPECT_TRUE(g.townHp);
  EXPECT_EQ(g.stageDepth, 0);
  EXPECT_TRUE(meter("f_in"));  // from a fight, with p_car above 2
}

TEST_F(Scenes, KnockOutReturnShowsNoMeterAndPlaysTheReturn) {
  g.fmc.gotoAndStop(1);
  g.h_hp_judge = true;
  g.p_car = 3;
  EXPECT_EQ(go("go_t0"), 286);
  // No fight left a picture behind: the stage's own first one shows.
  EXPECT_EQ(g.bg_b.find("bg.bg1")->currentFrameLabel(), "st1");
  // Neither opening ran: "f_in" rests at frame 10, "st" at 27.
  EXPECT_EQ(g.fmc.currentFrame(), 1);
  EXPECT_FALSE(g.fmc->playing());
  EXPECT_EQ(g.stage_t.currentLabel(), "hp0");
  EXPECT_FALSE(g.h_hp_judge);
  EXPECT_TRUE(g.townHp);
}

TEST_F(Scenes, FightToMapAndBackToTown) {
  g.stageDepth = 4;
  EXPECT_EQ(go("go_i"), 370);
  EXPECT_TRUE(g.map_judge);
  EXPECT_EQ(g.stageDepth, 0);
  EXPECT_TRUE(meter("f_in"));
  EXPECT_EQ(g.stage_i.child("stage_i").currentLabel(), "st");
  EXPECT_EQ(g.stw.currentLabel(), "bt_end");

  g.p_car = 1;  // from the map the meter shows at rest whatever p_car is
  EXPECT_EQ(go("map_go_town"), 286);
  EXPECT_TRUE(meter("st"));
  EXPECT_FALSE(g.map_judge);
}

TEST_F(Scenes, TownToMapLeavesTheMeterAlone) {
  g.fmc.gotoAndStop(1);
  g.gotoAndPlay("town_go_map");
  rg.stage.tick();  // 309: the helicopter takes off from the mansion
  EXPECT_EQ(g.stage_t.find("bg.s_m.heri").currentFrame(), 2);
  ASSERT_TRUE(rg.settle());
  EXPECT_EQ(g.currentFrame(), 370);
  EXPECT_FALSE(g.townHp);
  EXPECT_FALSE(g.town_judge);
  EXPECT_EQ(g.fmc.currentFrame(), 1);
  EXPECT_EQ(g.stw.currentLabel(), "end");
}

TEST_F(Scenes, FlightFromTheMapLandsIntoTheFight) {
  EXPECT_EQ(go("go_i"), 370);
  EXPECT_EQ(go("go_i_b"), 92);  // the landing sends the root on to "s_b_i"
  EXPECT_FALSE(g.map_judge);
  EXPECT_TRUE(meter("f_out"));
  EXPECT_EQ(g.ccc.rfind("e_", 0), 0u);
  EXPECT_EQ(g.stw.currentLabel(), "bt_op");
}

TEST_F(Scenes, FinalBossFlightKeepsTheMeterAndMeetsTheBoss) {
  // Also once the final boss was beaten (maxStage 12): stage 10 has no other opponent.
  for (int maxStage : {10, 12}) {
    EXPECT_EQ(go("go_i"), 370);
    g.fmc.gotoAndStop(1);
    g.nowStage = 10;
    g.maxStage = maxStage;
    g.gotoAndPlay("go_boss");
    for (int i = 0; i < 20 && g.currentFrame() != 174; ++i) rg.stage.tick();
    EXPECT_EQ(g.currentFrame(), 174) << maxStage;
    EXPECT_EQ(g.bg_b.currentLabel(), "heriBoss") << maxStage;
    for (int i = 0; i < 80; ++i) rg.stage.tick();
    EXPECT_EQ(g.currentFrame(), 92) << maxStage;
    EXPECT_EQ(g.fmc.currentFrame(), 1) << maxStage;  // "f_out" would end at 22
    EXPECT_TRUE(g.bossjudge) << maxStage;
    EXPECT_EQ(g.ccc, "boss10") << maxStage;  // the final boss, no encounter drawn
  }
}

}  // namespace
}  // namespace zuvo
