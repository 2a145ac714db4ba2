/*
 * Plays the map's order screen, from opening an area's block through payment to what the map then
 * shows. The screen is one long timeline that rests on frame 1 when closed: a routine or a tap on
 * the map sends it to a block, ticks carry it to its waiting frame, and a button plays it on or
 * back to 1. While open it takes the taps meant for the map, so a test closes it before tapping
 * there again. Results are read from the game root, the clips and the store.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

using platform::Clip;
using platform::ClipRef;
using platform::StoreValue;
using test::Start;
using test::World;

// The whole game resting on the map, reached from a fight by air.
struct MapOrders : ::testing::Test {
  World rg{Start::Town, test::seeded({{"s_maxStage", 5}, {"s_nowStage", 3}})};
  GameRoot& g = rg.g();

  // Ends on frame 370 with the map's figures built. A later call builds them anew, which tests use
  // after changing the robot's level.
  void toMap() {
    g.gotoAndPlay("go_i");
    ASSERT_TRUE(rg.settle());
    ASSERT_EQ(g.currentFrame(), 370);
  }
  void stock(std::int32_t m1, std::int32_t m2, std::int32_t m3) {
    g.mt1 = m1;
    g.mt2 = m2;
    g.mt3 = m3;
  }
  // The map lies in a container of the same name, so a path given here starts below both. An
  // absent clip gives an empty handle.
  ClipRef onMap(const std::string& path) const { return test::peek(g.stage_i, "stage_i." + path); }
  ClipRef order() const { return g.child("order"); }
  // Area k's block opened by its excavator and waiting for the order.
  void openArea(int k) {
    ASSERT_TRUE(rg.tap(onMap("e" + std::to_string(k) + ".btn")));
    rg.ticks(19);
    // Blocks start 92 frames apart from frame 2 on and wait 19 frames in: area 1 at 21, area 3 at
    // 205, area 12 at 1033.
    ASSERT_EQ(order().currentFrame(), 2 + 92 * (k - 1) + 19);
  }
  std::string field(const char* name) const { return order().child("t")->text(name).text; }
  std::int32_t disk(const char* key) const { return static_cast<std::int32_t>(rg.diskNumber(key)); }
};

TEST_F(MapOrders, AnOrderPaysItsAreaAndSavesAllAtTheTapInOneFlush) {
  struct Case {
    int area;
    std::int32_t m1, m2, m3, coins;
  };
  toMap();
  for (Case c : {Case{1, 20, 12, 4, 300}, Case{10, 90, 72, 11, 2500}, Case{12, 20, 12, 4, 1500}}) {
    // The surplus of 1, 0 and 2 is what must be left on disk, so a price taken from the wrong
    // material would show.
    stock(c.m1 + 1, c.m2, c.m3 + 2);  // exactly enough of material 2
    g.coin = 50;
    const std::int32_t level = g.robotLv;
    openArea(c.area);
    EXPECT_EQ(field("m1"), std::to_string(c.m1 + 1)) << c.area;
    EXPECT_EQ(field("mt2"), std::to_string(c.m2)) << c.area;
    const int flushes = rg.store().flushes();
    ASSERT_TRUE(rg.tap(order().child("btn" + std::to_string(c.area))));
    // One flush carries materials, level, coins and cleared area together, so the store does not
    // pass through a state where the order is paid but not filled.
    EXPECT_EQ(rg.store().flushes(), flushes + 1) << c.area;
    EXPECT_EQ(order().currentLabel(), "ok" + std::to_string(c.area));
    EXPECT_EQ(disk("s_mt1"), 1) << c.area;
    EXPECT_EQ(disk("s_mt2"), 0) << c.area;
    EXPECT_EQ(disk("s_mt3"), 2) << c.area;
    EXPECT_EQ(disk("s_robotLv"), level + 1) << c.area;
    EXPECT_EQ(disk("s_coin"), 50 + c.coins) << c.area;
    // This keeps the coins from before the reward: 50 for area 1, where the purse goes on to 350.
    EXPECT_EQ(g.cicoin, 50) << c.area;
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(rg.disk("s_mapLv"))[c.area - 1], 1) << c.area;
    rg.ticks(61);  // to the cut-in; its player covers the map
    ASSERT_EQ(order().currentFrame(), 1);
    // Left in place, it would keep the next openArea from reaching its excavator.
    g.child("ss")->removeFromParent();
  }
}

TEST_F(MapOrders, AShortStockRefusesTheWholeOrderAndShowsRed) {
  struct Case {
    std::int32_t m1, m2, m3;
    const char* red;  // the one short stock
  };
  toMap();
  // Area 3 costs 30, 24 and 5. Each case is one short in a single material, and the two that
  // suffice must stay unspent.
  for (Case c : {Case{29, 24, 5, "m1"}, Case{30, 23, 5, "m2"}, Case{30, 24, 4, "m3"}}) {
    stock(c.m1, c.m2, c.m3);
    openArea(3);
    for (const char* f : {"m1", "m2", "m3"}) {
      EXPECT_EQ(order().child("t")->text(f).color, std::string(f) == c.red ? 0xFF0000u : 0xFFFFFFu) << c.red << f;
    }
    const int nomoney = rg.sounds("se_nomoney");
    ASSERT_TRUE(rg.tap(order().child("btn3")));
    EXPECT_EQ(rg.sounds("se_nomoney"), nomoney + 1);
    EXPECT_EQ(order().child("t").currentLabel(), "no");
    // Still the waiting frame, 205: a refusal changes the label inside "t" and leaves the block
    // open, so the cancel button can be tapped next.
    EXPECT_EQ(order().currentFrame(), 2 + 92 * 2 + 19);
    EXPECT_EQ(g.mt1 + g.mt2 + g.mt3, c.m1 + c.m2 + c.m3);
    EXPECT_EQ(g.mapLv[2], 0);
    ASSERT_TRUE(rg.tap(order().child("btnP3")));  // cancel: closes in 9 frames
    rg.ticks(8);
    EXPECT_NE(order().currentFrame(), 1);
    rg.ticks(1);
    EXPECT_EQ(order().currentFrame(), 1);
  }
}

TEST_F(MapOrders, TwelveAreasCostTheirSumsAndLeadToLevelTwelve) {
  stock(1000, 1000, 1000);
  g.coin = 0;
  for (int k = 1; k <= 12; ++k) {
    // Called by name and without the order screen, so the twelve areas are paid with no tick
    // between them.
    ASSERT_TRUE(g.callRoutine("mapLvUp" + std::to_string(k)));
  }
  EXPECT_EQ(1000 - g.mt1, 480);
  EXPECT_EQ(1000 - g.mt2, 372);
  EXPECT_EQ(1000 - g.mt3, 72);
  EXPECT_EQ(g.coin, 14000);
  EXPECT_EQ(g.robotLv, 12);
  // A cleared area orders nothing more.
  g.mapLvUp5();
  // Area 5 was paid in the loop, so the second call must find it cleared and change neither level
  // nor coins.
  EXPECT_EQ(g.robotLv, 12);
  EXPECT_EQ(g.coin, 14000);
}

// Counts at the top of their range, as a damaged save may hold them, wrap
// as every int sum does rather than overflow.
TEST_F(MapOrders, AnOrderOnCountsAtTheTopOfTheirRangeWraps) {
  constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
  stock(20, 12, 4);
  g.coin = kTop;
  g.robotLv = kTop;
  g.mapLvUp1();
  // The top plus 1 is the minimum, and the other 299 of the 300 coins count up from there. Plain
  // signed overflow is undefined in C++, so the routine has to add in a way that wraps by
  // definition.
  EXPECT_EQ(g.coin, std::numeric_limits<std::int32_t>::min() + 299);
  EXPECT_EQ(g.cicoin, kTop);
  EXPECT_EQ(g.robotLv, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(disk("s_coin"), g.coin);
  EXPECT_EQ(disk("s_robotLv"), g.robotLv);
}

TEST_F(MapOrders, AreaTwelvesBlockClearsTheMapAndHandsToTheCutIn) {
  toMap();
  stock(20, 12, 4);
  g.mapOrder12();
  // This is 2 + 92 * 11, the start of the twelfth block.
  EXPECT_EQ(order().currentFrame(), 1014);
  EXPECT_EQ(order().currentLabel(), "s12");
  rg.ticks(19);
  EXPECT_EQ(order().currentFrame(), 1033);
  EXPECT_FALSE(order()->playing());
  ASSERT_FALSE(rg.tap(onMap("e2.btn")));  // the open screen takes the taps beneath it
  ASSERT_TRUE(rg.tap(order().child("btn12")));
  EXPECT_EQ(order().currentFrame(), 1043);
  // The button is absent from the confirmed stretch, so the same order cannot be tapped twice.
  EXPECT_FALSE(test::peek(order(), "btn12"));
  rg.ticks(8);
  EXPECT_EQ(onMap("heri").currentLabel(), "st3");
  rg.ticks(1);
  EXPECT_EQ(onMap("heri").currentFrame(), 1);
  // The area turns to "end" on the same tick that "heri" goes back to frame 1; the rubble follows
  // 37 ticks later.
  EXPECT_EQ(onMap("e12").currentLabel(), "end");
  EXPECT_FALSE(onMap("e12")->playing());
  rg.ticks(36);
  EXPECT_EQ(onMap("rubble.r12").currentFrame(), 1);
  rg.ticks(1);
  EXPECT_EQ(onMap("rubble.r12").currentFrame(), 2);
  rg.ticks(14);
  EXPECT_EQ(order().currentFrame(), 1103);
  // Sixty ticks after the tap there is still no cut-in; the 61st closes the order and makes it.
  EXPECT_FALSE(test::peek(g, "ss"));
  rg.ticks(1);
  EXPECT_EQ(order().currentFrame(), 1);
  EXPECT_EQ(g.ssn, "r");
  EXPECT_EQ(g.child("ss").currentLabel(), "r");
}

TEST_F(MapOrders, TheRobotCostsMaterialsAndCoinsOnce) {
  struct Case {
    std::int32_t coins;
    bool owned;
    bool built;
  };
  // The first case has exactly the price, the second is one coin short, and the third could pay
  // but already owns the robot. The materials suffice in all three, so coins or ownership alone
  // decide.
  for (Case c : {Case{1000, false, true}, Case{999, false, false}, Case{5000, true, false}}) {
    stock(70, 56, 9);
    g.coin = c.coins;
    g.setCion();  // the status window shows them
    g.robotLv = 12;
    g.robotHave = c.owned;
    g.mapOrderRobot();
    rg.ticks(19);
    // The robot's block follows the twelve areas at the same spacing: 2 + 92 * 12 is 1106, and 19
    // ticks more give 1125.
    ASSERT_EQ(order().currentFrame(), 1125);
    EXPECT_EQ(field("gd"), "1000");
    EXPECT_EQ(order().child("t")->text("g").color, c.coins < 1000 ? 0xFF0000u : 0xFFFFFFu) << c.coins;
    ASSERT_TRUE(rg.tap(order().child("btn13")));
    // 135 is the whole stock, 70 + 56 + 9, which is also the price: a sale leaves nothing and a
    // refusal leaves it all.
    EXPECT_EQ(g.mt1 + g.mt2 + g.mt3, c.built ? 0 : 135) << c.coins;
    EXPECT_EQ(g.coin, c.built ? 0 : c.coins);
    EXPECT_EQ(g.robotLv, c.built ? 13 : 12);
    if (c.built) {
      EXPECT_EQ(rg.disk("s_robotHave"), StoreValue(true));
      // The test set level 12 in memory, so the store still has its first 0. What the sale does
      // save is the ownership flag.
      EXPECT_EQ(disk("s_robotLv"), 0);  // 13 is never written
      EXPECT_EQ(disk("s_coin"), 0);
      EXPECT_EQ(g.stw.find("st.coinmc")->text("coinT").text, "0") << "the map showed the coins before the price";
      rg.ticks(8);
      EXPECT_EQ(g.ssn, "robot");
      EXPECT_EQ(order().currentFrame(), 1);
      g.child("ss")->removeFromParent();
    } else {
      EXPECT_EQ(order().child("t").currentLabel(), "no");
      // A refusal leaves the block open, so it is closed by hand before the next case.
      g.order.gotoAndStop(1);
    }
  }
}

TEST_F(MapOrders, TheNotYetNoticeClosesByItselfOrByItsButton) {
  g.mapOrderRobotNon();
  EXPECT_EQ(rg.sounds("se_btnp"), 1);
  // Left alone, the notice takes 103 ticks: 102 bring it to its last frame and one more closes it.
  rg.ticks(102);
  EXPECT_EQ(order().currentFrame(), 1246);
  rg.ticks(1);
  EXPECT_EQ(order().currentFrame(), 1);
  EXPECT_FALSE(order()->playing());

  g.mapOrderRobotNon();
  rg.ticks(11);
  // The button comes with the 12th tick. From the tap the notice needs 9 more to close, far fewer
  // than when it runs out by itself.
  EXPECT_FALSE(test::peek(order(), "btnP14"));
  rg.ticks(1);
  ASSERT_TRUE(rg.tap(order().child("btnP14")));
  EXPECT_EQ(order().currentLabel(), "robotNonEnd");
  rg.ticks(9);
  EXPECT_EQ(order().currentFrame(), 1);
}

// ---- The robot and the figures ----------------------------------------------

TEST_F(MapOrders, TheRobotIsBuiltInMemoryAndLostToTheStore) {
  g.robotLv = 12;
  g.robot1();
  EXPECT_EQ(g.robotLv, 13);
  EXPECT_EQ(rg.disk("s_robotHave"), StoreValue(true));
  g.robot0();
  EXPECT_EQ(g.robotLv, 12);
  EXPECT_FALSE(g.robotHave);
  EXPECT_EQ(rg.disk("s_robotHave"), StoreValue(false));
  g.robotLv = 7;
  // Losing the robot took the level from 13 to 12 above; with none owned there is nothing to take
  // back, and 7 must stay.
  g.robot0();  // without a robot
  EXPECT_EQ(g.robotLv, 7);
}

TEST_F(MapOrders, EachVisitBuildsTheFiguresFromTheClearedAreasAndTheLevel) {
  struct Case {
    std::int32_t robotLv;
    int labFrame;
    const char* spot;  // the spot's class, or none
  };
  // The lab's frame is the level plus 1. Its spot is of one class below 12 and of another at 12,
  // and at 13, with the robot built, there is none.
  for (Case c : {Case{0, 1, "btn_robotLaboNon_259"}, Case{3, 4, "btn_robotLaboNon_259"},
                 Case{12, 13, "btn_robotLabo_261"}, Case{13, 14, nullptr}}) {
    g.robotLv = c.robotLv;
    g.mapLv.assign(12, 0);
    // Index 1 is area 2, so e2 and r2 must look cleared while their neighbours e3 and r3 do not.
    g.mapLv[1] = 1;
    toMap();
    EXPECT_EQ(onMap("robot").currentFrame(), c.labFrame) << c.robotLv;
    ClipRef spot = onMap("robot.spot");
    EXPECT_EQ(spot ? spot->className() : "", c.spot ? c.spot : "") << c.robotLv;
    EXPECT_EQ(onMap("e2").currentLabel(), "end");
    EXPECT_FALSE(test::peek(onMap("e2"), "btn"));
    EXPECT_EQ(onMap("rubble.r2").currentFrame(), 2);
    EXPECT_EQ(onMap("rubble.r3").currentFrame(), 1);
    rg.ticks(1);
    EXPECT_EQ(onMap("e3").currentLabel(), "lp");
    // Leaves the map, so that the next case enters it afresh with its own level.
    g.gotoAndPlay("map_go_town");
    ASSERT_TRUE(rg.settle());
  }
  // roboCheck follows the level within a visit, and leaves it at 0.
  toMap();
  g.robotLv = 0;
  // Frame 5 does not fit level 0, so a roboCheck that acted at 0 would move the clip away from it.
  onMap("robot").gotoAndStop(5);
  g.roboCheck();
  EXPECT_EQ(onMap("robot").currentFrame(), 5);
  g.robotLv = 6;
  g.roboCheck();
  EXPECT_EQ(onMap("robot").currentFrame(), 7);
}

TEST_F(MapOrders, TheLabSpotsOpenTheirBlocks) {
  g.robotLv = 12;
  toMap();
  ASSERT_TRUE(rg.tap(onMap("robot.spot.btn")));
  EXPECT_EQ(order().currentLabel(), "robot");
  g.order.gotoAndStop(1);
  g.robotLv = 5;
  // The spot is chosen when the map is built, so the new level needs a new visit. The order was
  // closed before, or it would take the tap.
  toMap();
  ASSERT_TRUE(rg.tap(onMap("robot.spot.btn")));
  EXPECT_EQ(order().currentLabel(), "robotNon");
}

// A restart with the robot owned: the store holds level 12 and the flag.
TEST(MapOrdersRestart, AnOwnedRobotOpensTheLastStagesAndIsNotSoldAgain) {
  World rg{Start::Town, test::seeded({{"s_maxStage", 10}, {"s_robotLv", 12}, {"s_robotHave", true},
                                      {"s_mt1", 100}, {"s_mt2", 100}, {"s_mt3", 100}, {"s_coin", 5000}})};
  GameRoot& g = rg.g();
  g.gotoAndPlay("go_i");
  ASSERT_TRUE(rg.settle());
  ClipRef lab = test::peek(g.stage_i, "stage_i.robot");
  EXPECT_EQ(lab.currentFrame(), 13);
  ASSERT_TRUE(rg.tap(lab.find("spot.btn")));
  rg.ticks(19);
  // The stock and the 5000 coins would cover 70, 56, 9 and 1000, so it is the ownership flag that
  // refuses. After the restart the level is 12 and not 13, which is why the lab still has a spot
  // to tap.
  ASSERT_TRUE(rg.tap(g.order.child("btn13")));
  EXPECT_EQ(g.order.child("t").currentLabel(), "no");
  EXPECT_EQ(g.coin, 5000);
  EXPECT_EQ(g.mt1, 100);
  ASSERT_TRUE(rg.tap(g.order.child("btnP13")));
  rg.ticks(9);
  ASSERT_EQ(g.order.currentFrame(), 1);
  for (int stage : {10, 11}) {
    // Cleared so that the number checked below comes from this tap and not from the pass before.
    g.stage_n = 0;
    ClipRef button = test::peek(g.stage_i, "stage_i.stages.st" + std::to_string(stage) + ".btn");
    ASSERT_TRUE(rg.tap(button)) << stage;
    EXPECT_EQ(g.stage_n, stage);
    g.gotoAndPlay("go_i");
    ASSERT_TRUE(rg.settle());
  }
}

}  // namespace
}  // namespace zuvo
