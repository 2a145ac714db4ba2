/*
 * Checks the two chance windows of a fight, the groggy one that judge opens by a random draw and
 * the fever one, and what the hero's answer pays. The fixture holds one fight, and its constructor
 * runs setGy so that timeNum1 and timeNum2 start from their full counts. A queued draw has to be
 * in place before the call or tick that takes it. The strikes fed1 to fed5 raise f_n, fEnd turns
 * f_n into damage and coins and clears it, and feverEnd also picks between a fall and the defeat.
 * The last test runs routines through their text names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/popups.h"
#include "world/world.h"

namespace zuvo {
namespace {

struct Chances : ::testing::Test {
  test::World b{test::Start::Fight, test::Fighters::Rules};
  // This reference points into b, so b must stay declared above it: members are built in
  // declaration order.
  GameRoot& g = *b.root;

  Chances() {
    g.s_b.gotoAndStop("st");
    g.setGy();
  }

  std::string stageAt() const { return g.s_b.currentLabel(); }
  // A draw that gives r_num = n.
  void draw(int n) { b.random().queue((n + 0.5) / 1000.0); }
};

TEST_F(Chances, TheGroggyDrawOpensTheWindowOnlyBelowTheChance) {
  struct Case {
    int r, gy, gyNum;
    bool opens;
  };
  // The window opens when r + gy is strictly below gyNum: 50 + 49 = 99 opens against 100, while 50
  // + 50 = 100 does not.
  const Case cases[] = {
      {0, 0, 0, false},   {99, 0, 100, true}, {100, 0, 100, false}, {50, 49, 100, true},
      {50, 50, 100, false}, {0, 100, 100, false}, {999, 0, 1000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.r) + "+" + std::to_string(c.gy) + " vs " + std::to_string(c.gyNum));
    test::World f{test::Start::Fight, test::Fighters::Rules};
    GameRoot& game = *f.root;
    game.gy = c.gy;
    game.gyNum = c.gyNum;
    f.opponent->gotoAndStop("fall");
    // Shutting the buttons first means that an "atk" cover after judge shows a real change.
    game.btn_end();
    f.random().queue((c.r + 0.5) / 1000.0);
    game.judge();
    EXPECT_EQ(game.r_num, c.r);
    EXPECT_EQ(f.opponentAt(), c.opens ? "gy1" : "fall");
    EXPECT_EQ(f.coverAt(), c.opens ? "atk" : "end");  // the window opens the buttons
  }
}

TEST_F(Chances, AFallThatOpensNoWindowStartsTheOpponentsTurnFourFramesAfterTheDraw) {
  g.gyNum = 0;
  b.opponent->gotoAndPlay("fall");
  b.ticks(16);
  EXPECT_EQ(b.random().draws(), 1u);
  b.ticks(3);
  EXPECT_NE(stageAt(), "e_atk");
  b.ticks(1);
  EXPECT_EQ(stageAt(), "e_atk");
}

TEST_F(Chances, AnUntakenGroggyWindowClosesAtTheEndOfItsSeventhPass) {
  g.gyNum = 1000;
  draw(0);
  b.opponent->gotoAndPlay("fall");
  b.ticks(16);
  ASSERT_EQ(b.opponentAt(), "gy1");
  b.ticks(3);
  EXPECT_EQ(b.heroAt(), "final_blow");
  EXPECT_EQ(b.opponentAt(), "gy1_1");
  // Each pass of the 21-frame loop ends on the frame its next pass starts.
  b.ticks(6 * 20 + 19);
  // After 139 ticks six pass ends have counted timeNum1 from 6 down to 0. Tick 140 = 7 * 20 ends
  // the seventh pass, hands the turn over and leaves the counter at 6 again.
  EXPECT_EQ(g.timeNum1, 0);
  EXPECT_NE(stageAt(), "e_atk");
  b.ticks(1);
  EXPECT_EQ(stageAt(), "e_atk");
  EXPECT_EQ(g.timeNum1, 6);
  EXPECT_EQ(g.timeNum2, 4);
}

TEST_F(Chances, AFinalBlowTakenInTheLastPassKeepsTheLoopCountingUntilTheBlowLands) {
  // Starting from 0 makes the first pass the last one, so the end comes after 10 + 10 ticks in the
  // loop instead of 140.
  g.timeNum1 = 0;
  b.opponent->gotoAndPlay("gy1");
  b.ticks(3);
  b.ticks(10);
  b.stage.press(b.heroChild("blow1"));
  EXPECT_TRUE(g.gyCheck);
  EXPECT_EQ(b.heroAt(), "sya_w");
  b.ticks(10);
  // The pass end still counts, from 0 to -1, but with gyCheck set it does not start the opponent's
  // turn. The counter stays at -1 until setGy restores it.
  EXPECT_EQ(g.timeNum1, -1);
  EXPECT_EQ(b.opponentAt(), "gy1_1");
  EXPECT_NE(stageAt(), "e_atk");
  g.setGy();
  EXPECT_EQ(g.timeNum1, 6);

  // The first fight has already spent its window, so the other button needs a fresh one.
  test::World other{test::Start::Fight, test::Fighters::Rules};
  other.hero->gotoAndPlay("final_blow");
  other.stage.press(other.heroChild("blow2"));
  EXPECT_TRUE(other.root->gyCheck);
  EXPECT_EQ(other.heroAt(), "sya_e");
}

TEST_F(Chances, AnUntakenFeverWindowGivesTheHeroANewTurnAtTheEndOfItsFifthPass) {
  b.hero->gotoAndPlay("stay3");
  b.opponent->gotoAndPlay("gy2");
  // A pass of this loop costs the full 21 ticks, unlike the groggy loop's 20: tick 104 is still
  // inside the fifth pass and tick 105 = 5 * 21 closes it.
  b.ticks(4 * 21 + 20);
  EXPECT_EQ(b.opponentAt(), "gy2");
  EXPECT_EQ(g.timeNum2, 0);
  b.ticks(1);
  EXPECT_EQ(b.heroAt(), "stay3_end");
  EXPECT_EQ(b.opponentAt(), "gy2_end");
  EXPECT_EQ(g.timeNum2, 4);
}

TEST_F(Chances, TheFeverButtonsTakeTheWindowTheUpperOnAClickTheLowerOnAPress) {
  b.hero->gotoAndPlay("stay3");
  b.stage.press(b.heroChild("feverU"));
  EXPECT_FALSE(g.gyCheck);
  b.stage.release(b.heroChild("feverU"));
  EXPECT_TRUE(g.gyCheck);
  EXPECT_EQ(b.heroAt(), "feverU");

  test::World other{test::Start::Fight, test::Fighters::Rules};
  other.hero->gotoAndPlay("stay3");
  other.stage.press(other.heroChild("feverD"));
  EXPECT_TRUE(other.root->gyCheck);
  EXPECT_EQ(other.heroAt(), "feverD");
}

TEST_F(Chances, EveryStrikeCountsWithItsReactionSoundAndCoinBurst) {
  struct Case {
    void (GameRoot::*strike)();
    const char* reaction;
    const char* sound;
    const char* burst;
  };
  const Case cases[] = {
      {&GameRoot::fed1, "fd1", "atk1", "gf"},  {&GameRoot::fed2, "fd2", "atk2", "gf"},
      {&GameRoot::fed3, "fd3", "atk3", "gf2"}, {&GameRoot::fed4, "fd4", "atk4", "gf3"},
      {&GameRoot::fed5, "fd5", "atk5", "gf4"},
  };
  g.f_n = 0;
  double strikes = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reaction);
    // Sounds and bursts are compared with their counts before the strike, because cases share
    // names: fed1 and fed2 both throw "gf".
    const int hits = b.sounds(c.sound), coins = b.sounds("se_coin_f");
    const std::size_t bursts = b.popups(c.burst).size();
    std::invoke(c.strike, g);
    EXPECT_EQ(g.f_n, ++strikes);
    EXPECT_EQ(b.opponentAt(), c.reaction);
    EXPECT_EQ(b.sounds(c.sound), hits + 1);
    EXPECT_EQ(b.sounds("se_coin_f"), coins + 1);
    EXPECT_EQ(b.popups(c.burst).size(), bursts + 1);
  }
}

TEST_F(Chances, TheFeverBlowPaysForEveryStrikeDamageCappedCoinsNot) {
  struct Case {
    std::int32_t eD, cash;
    double strikes;
    std::int32_t damage, coins;
  };
  // Each share is rounded up to at least 1 and then multiplied by strikes + 1. With eD 13 and one
  // strike, 1.3 becomes 2 and 2 * 2 = 4; rounding after the product would give 3. With 200
  // strikes, 201 * 10 = 2010 damage stops at 1600, but 201 * 3 = 603 coins are paid in full.
  const Case cases[] = {
      {100, 60, 0, 10, 3},      {100, 60, 30, 310, 93},   {100, 60, 200, 1600, 603},
      {5, 1, 0, 1, 1},          {5, 1, 9, 10, 10},        {13, 30, 1, 4, 4},
      {1, 0, 2, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.eD) + " " + std::to_string(c.cash) + " " + std::to_string(c.strikes));
    test::World f{test::Start::Fight, test::Fighters::Rules};
    GameRoot& game = *f.root;
    game.eD = c.eD;
    game.cash = c.cash;
    game.f_n = c.strikes;
    // HP well above the 1600 cap lets the subtraction show the whole damage.
    game.mhp_e = 5000;
    game.nhp_e = 5000;
    game.coin = 100;
    game.fEnd();
    EXPECT_EQ(game.nhp_e, 5000 - c.damage);
    EXPECT_EQ(game.coin, 100 + c.coins);
    EXPECT_EQ(f.disk("s_coin"), platform::StoreValue(std::int32_t{100 + c.coins}));
    EXPECT_EQ(game.f_n, 0);
    platform::Clip* damage = f.last("m1");
    platform::Clip* coins = f.last("fg");
    // Both popups must exist before their positions are read through the pointers.
    ASSERT_TRUE(damage && coins);
    EXPECT_EQ(damage->x, 120);
    EXPECT_EQ(damage->y, 100);
    EXPECT_EQ(coins->x, 55);
    EXPECT_EQ(coins->y, 100);
    EXPECT_EQ(game.dmageNum, Untyped(battle::numberString(c.damage)));
    EXPECT_EQ(test::World::shown(*coins), battle::numberString(c.coins).substr(0, 5));
  }
}

TEST_F(Chances, TheRushEndsInAFallOrInTheDefeat) {
  for (std::int32_t hp : {1601, 1600}) {
    SCOPED_TRACE(hp);
    test::World f{test::Start::Fight, test::Fighters::Rules};
    GameRoot& game = *f.root;
    // These values push the damage far past the cap, so exactly 1600 is dealt: 1601 HP leaves 1
    // and a fall, 1600 leaves 0 and the defeat.
    game.eD = 100000;
    game.cash = 20;
    game.f_n = 500;
    game.nhp_e = hp;
    game.feverEnd();
    EXPECT_EQ(f.opponentAt(), hp > 1600 ? "fall" : "end");
    EXPECT_EQ(f.heroAt(), "jump");
    EXPECT_EQ(game.atk_p, "p7");     // the command input starts afresh
    EXPECT_EQ(f.coverAt(), "df");  // and the buttons shut
  }
}

TEST_F(Chances, TouchesCountOnlyWhileTheBackgroundsFeverRunTakesSeveral) {
  g.eD = 100;
  g.cash = 60;
  g.mhp_e = 5000;
  g.nhp_e = 5000;
  g.coin = 0;
  g.f_n = 0;
  b.hero->gotoAndStop("fever");
  // The hero already shows the zones here, but multi-touch is still off, so the touch must leave
  // f_n alone.
  b.stage.touch(b.heroChild("zone1"));
  EXPECT_EQ(g.f_n, 0);
  EXPECT_EQ(b.heroAt(), "fever");

  b.g().bg_b->gotoAndPlay("fever");
  EXPECT_TRUE(b.stage.multiTouch());
  b.ticks(13);
  // Two fingers at once, and one zone again while its strike still shows.
  b.stage.touch(b.heroChild("zone1"));
  b.stage.touch(b.heroChild("zone6"));
  b.ticks(1);
  b.stage.touch(b.heroChild("zone6"));
  EXPECT_EQ(g.f_n, 3);
  EXPECT_EQ(b.heroAt(), "f_k1");
  b.ticks(72);
  EXPECT_TRUE(b.stage.multiTouch());
  // This touch lands on the last tick before the run ends, and it must still be in the payout
  // below.
  b.stage.touch(b.heroChild("zone10"));
  EXPECT_EQ(g.f_n, 4);
  b.ticks(1);
  EXPECT_FALSE(b.stage.multiTouch());
  EXPECT_EQ(b.g().bg_b->currentFrame(), 1);
  EXPECT_FALSE(b.g().bg_b->playing());
  EXPECT_EQ(g.f_n, 0);
  // Four strikes pay five shares: 5 * 10 = 50 damage from eD 100 and 5 * 3 = 15 coins from cash
  // 60.
  EXPECT_EQ(g.nhp_e, 5000 - 50);
  EXPECT_EQ(g.coin, 15);
  EXPECT_EQ(b.heroAt(), "jump");
  EXPECT_EQ(b.opponentAt(), "fall");
}

}  // namespace
}  // namespace zuvo

namespace zuvo {
namespace {

TEST(RulesByName, TheDriverReachesEveryGuardChargeAndChanceRoutine) {
  test::World b{test::Start::Fight, test::Fighters::Rules};
  for (const char* name :
       {"h_df_r", "eP1", "eP8", "eK1", "eK8", "eSP1", "eSK1", "cr_p1", "cr_k8", "cr_sp1", "cr_sk1", "df_p", "df_p2",
        "df_k", "df_k2", "df_sp", "df_sp2", "df_sk", "df_sk2", "chargeU", "chargeD", "btnP_LongPress",
        "btnK_LongPress", "resetAtkBtnP", "resetAtkBtnK", "sp_p1", "sp_p4", "sp_k1", "sp_k4", "icP_at", "icK_at",
        "icPK_at", "icPK_df", "icP_sp", "icK_sp", "reSpBar", "judge", "setGy", "gy1if", "gy2if", "s_w", "s_e",
        "fed1", "fed5", "fT", "fEnd", "feverEnd"}) {
    // The routines run one after another in the same fight, so only the lookup result is checked,
    // not what they do. A non-fatal check lets one run report several unknown names.
    EXPECT_TRUE(b.root->callRoutine(name)) << name;
  }
  // Fields come back as text. These are the shares per strike behind the fEnd cases: 0.1 of eD and
  // 0.05 of cash.
  EXPECT_EQ(b.root->getField("fv"), "0.1");
  EXPECT_EQ(b.root->getField("fc"), "0.05");
}

}  // namespace
}  // namespace zuvo
