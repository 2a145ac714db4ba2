/*
 * Checks the rewards of treasure boxes tick by tick: the coins by stage and random extra, the
 * healing by medicine, and the trips that wait for a drop to finish. Random draws are queued
 * before the call that uses them, so amounts are exact. Starting a drop raises noget, which falls
 * only when the drop ends, so each test ticks to the frame before a change and then once more. The
 * box itself is played through its holder clip, from entrance to opening to the hero's wait on the
 * next button.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

using test::World;

const test::Options kSortie{test::Start::Town, test::Fighters::Sortie};

struct Boxes : ::testing::Test {
  World s{kSortie};
  GameRoot& g = s.g();

  Boxes() {
    // Full HP is the default because it makes a box pay coins; tests of medicine lower nhp_h
    // first.
    g.mhp_h = 27;
    g.nhp_h = 27;
    g.cashPlus = 0;
  }
  int count(const char* className) {
    int n = 0;
    for (const auto& c : g.children()) n += c->className() == className;
    return n;
  }
  // A box of `kind` on stage, opened by the end of the hero's turn.
  void open(int kind) {
    g.s_b.find("mc_e").gotoAndStop("box" + std::to_string(kind));
    // The entrance hands over the turn on its 20th tick, so 25 ticks are past it before the jump
    // to "end".
    s.ticks(25);
    s.forgetCalls();
    s.find("s_b.mc_e.e")->gotoAndPlay("end");
  }
};

// A draw that gives r_m = n: floor(v x 6) = n.
double extra(int n) { return (n + 0.5) / 6; }

TEST_F(Boxes, CoinsOfAKindByStageAndExtra) {
  struct Case {
    int stage;
    void (GameRoot::*coins)();
    int r_m;
    std::int32_t cash;
  };
  // On stage 1 the full extra adds the same 7 coins to either kind: 42 becomes 49 and 98 becomes
  // 105.
  const Case cases[] = {
      {1, &GameRoot::cash_t1, 0, 42},  {1, &GameRoot::cash_t1, 3, 46},  {1, &GameRoot::cash_t1, 5, 49},
      {1, &GameRoot::cash_t2, 0, 98},  {1, &GameRoot::cash_t2, 5, 105}, {1, &GameRoot::cash_t3, 2, 198},
      {1, &GameRoot::cash_t3, 5, 203}, {5, &GameRoot::cash_t1, 1, 99},  {9, &GameRoot::cash_t1, 5, 175},
      {10, &GameRoot::cash_t2, 0, 350}, {11, &GameRoot::cash_t3, 5, 725},
  };
  for (const Case& c : cases) {
    g.nowStage = c.stage;
    s.si.random.queue(extra(c.r_m));
    std::invoke(c.coins, g);
    EXPECT_EQ(g.r_m, c.r_m);
    EXPECT_EQ(g.cash, c.cash) << "stage " << c.stage << " extra " << c.r_m;
  }
}

TEST_F(Boxes, FullHpPaysCoinsAnythingLessHeals) {
  g.nowStage = 1;
  g.coin = 100;
  s.si.random.queue(extra(0));
  g.add_b1();
  EXPECT_EQ(count("g1"), 1);
  EXPECT_EQ(count("tm1"), 0);
  s.ticks(1);
  EXPECT_EQ(g.coin, 142);  // paid on the drop's frame 2
  s.ticks(40);
  // 26.9 of 27 still heals, so the comparison uses the fraction and does not round it up to full.
  for (double hp : {26.0, 26.9}) {
    g.nhp_h = hp;
    g.add_b1();
    EXPECT_EQ(count("g1"), 0) << hp;
    EXPECT_EQ(count("tm1"), 1) << hp;
    // Medicine runs for 46 ticks; a shorter wait would leave the old clip to be counted in the
    // next round.
    s.ticks(50);
  }
}

TEST_F(Boxes, MedicineHealsOnItsFrame26AndNeverPastTheMaximum) {
  struct Case {
    double mhp, nhp;
    void (GameRoot::*add)();
    double healed;
  };
  // With a maximum of 100 the three medicines heal 7, 12 and 20; 95 plus 20 would be 115 and is
  // held at 100.
  const Case cases[] = {
      {27, 10, &GameRoot::add_medicine1, 12}, {27, 10, &GameRoot::add_medicine2, 13},
      {27, 10, &GameRoot::add_medicine3, 16}, {100, 50, &GameRoot::add_medicine1, 57},
      {100, 50, &GameRoot::add_medicine2, 62}, {100, 50, &GameRoot::add_medicine3, 70},
      {100, 95, &GameRoot::add_medicine3, 100},
  };
  for (const Case& c : cases) {
    g.mhp_h = c.mhp;
    g.nhp_h = c.nhp;
    // A flag left over from before, set to show that starting the drop clears it.
    g.taxitap = true;
    std::invoke(c.add, g);
    EXPECT_TRUE(g.noget);
    EXPECT_FALSE(g.taxitap);
    s.ticks(24);
    EXPECT_EQ(g.nhp_h, c.nhp);
    s.ticks(1);
    EXPECT_EQ(g.nhp_h, c.healed) << c.mhp << " " << c.nhp;
    EXPECT_EQ(std::get<double>(*s.si.memoryStore.get("s_nhp_h")), c.healed);
    s.ticks(20);
    EXPECT_TRUE(g.noget);
    s.ticks(1);
    EXPECT_FALSE(g.noget);
  }
  EXPECT_EQ(s.si.sound.effectsPlayed("se_fooddrink"), 7);
}

TEST_F(Boxes, CoinDropPaysOnceOrThreeTimesAndEndsOnItsLastFrame) {
  g.cash = 40;
  g.coin = 0;
  g.checkCash = false;
  g.add_coin();
  EXPECT_EQ(g.coin, 0);
  s.ticks(1);
  EXPECT_EQ(g.coin, 40);
  s.ticks(35);  // frame 37
  EXPECT_TRUE(g.noget);
  s.ticks(1);
  EXPECT_FALSE(g.noget);
  EXPECT_EQ(count("g1"), 0);
  EXPECT_EQ(std::get<std::int32_t>(s.si.memoryStore.flushedImage().at("s_coin")), 40);

  // With checkCash set the drop starts on frame 39 and pays the whole cash on frames 39, 42 and
  // 45, so 40 coins become 80, 120 and 160.
  g.checkCash = true;
  const int bounces = s.si.sound.effectsPlayed("se16");
  g.add_coin();
  EXPECT_EQ(g.coin, 80);  // frame 39 at once
  s.ticks(3);
  EXPECT_EQ(g.coin, 120);
  s.ticks(3);
  EXPECT_EQ(g.coin, 160);
  EXPECT_EQ(count("m5"), 3);
  s.ticks(35);  // frame 80
  EXPECT_EQ(s.si.sound.effectsPlayed("se16") - bounces, 3);
  EXPECT_TRUE(g.noget);
  s.ticks(1);
  EXPECT_FALSE(g.noget);
  EXPECT_EQ(count("g1"), 0);
}

TEST_F(Boxes, ExitConfirmedDuringADropIsMadeAtItsEnd) {
  struct Case {
    bool taxi, heli;
    const char* scene;
  };
  // With both flags set the taxi wins, and the flight's flag stays up.
  for (const Case& c : {Case{true, false, "go_t"}, Case{false, true, "go_i"}, Case{true, true, "go_t"}}) {
    World t{kSortie};
    GameRoot& r = t.g();
    // Selects the short drop, which ends on tick 37; the tick counts below depend on it.
    r.checkCash = false;
    r.add_coin();
    r.taxitap = c.taxi;  // the exit dialogs only set the flags while noget holds
    r.heritap = c.heli;
    t.ticks(36);
    EXPECT_EQ(r.currentLabel(), "town");
    t.ticks(1);
    EXPECT_EQ(r.currentLabel(), c.scene);
    EXPECT_FALSE(r.taxitap);
    EXPECT_EQ(r.heritap, c.taxi && c.heli);  // a trip to town leaves the flight's flag
    EXPECT_EQ(t.find("s_b.mc_h.h").currentLabel(), c.taxi ? "town" : "map");
    if (!c.taxi) {
      EXPECT_EQ(r.bg_b.currentLabel(), "heri");
    }
  }
}

TEST_F(Boxes, OpeningFramesRewardThenWaitForTheNextButton) {
  auto hero = [&] { return g.s_b.find("mc_h.h"); };
  struct Case {
    int kind;
    int stayAfter;
  };
  g.nowStage = 2;
  g.maxStage = 2;
  for (const Case& c : {Case{1, 16}, Case{2, 18}, Case{3, 17}}) {
    open(c.kind);
    EXPECT_EQ(count("g1"), 1) << c.kind;
    s.ticks(1);
    EXPECT_NE(hero().currentLabel(), "nextStop");
    // One tick has passed and one follows, so for kind 1 the waits are 1 + 14 + 1 = 16.
    s.ticks(c.stayAfter - 2);
    EXPECT_NE(hero().currentLabel(), "nextStop") << c.kind;
    s.ticks(1);
    EXPECT_EQ(hero().currentLabel(), "nextStop") << c.kind;
    // Outlasts either length of coin drop, so the next kind again counts exactly one.
    s.ticks(100);
    hero().gotoAndStop("stay");
  }
}

TEST_F(Boxes, OpenedBoxShowsTheExtraOfItsCoinsOnly) {
  g.nowStage = 3;
  s.si.random.queue(extra(3));
  open(2);
  s.ticks(1);
  platform::ClipRef num = s.find("s_b.mc_e.e.num");
  EXPECT_TRUE(num->visible);
  EXPECT_EQ(num.currentFrame(), 3);
  s.ticks(100);
  // A medicine box draws no extra and shows none.
  g.nhp_h = 20;
  open(1);
  s.ticks(1);
  EXPECT_FALSE(s.find("s_b.mc_e.e.num")->visible);
}

TEST_F(Boxes, EntranceRefillsUnseenAndHandsTheTurnToTheHero) {
  // A maximum of 500 with an empty, advanced bar shows that the entrance gives the box a single
  // point and resets the bar out of sight.
  g.mhp_e = 500;
  g.nhp_e = 0;
  g.ehp.gotoAndStop(25);
  s.forgetCalls();
  g.setT1();
  g.s_b.find("mc_e").gotoAndStop("box1");
  EXPECT_EQ(g.nhp_e, 1);
  EXPECT_EQ(g.ehp.currentFrame(), 1);
  EXPECT_FALSE(g.ehp.child("hp")->visible);
  // Closed by hand so that the opening on tick 20 is a visible change.
  g.s_b.find("btn_mask").gotoAndStop("df");
  s.ticks(19);
  EXPECT_EQ(g.s_b.find("btn_mask").currentLabel(), "df");
  s.ticks(1);
  EXPECT_EQ(g.s_b.find("btn_mask").currentLabel(), "atk");
  EXPECT_EQ(g.s_b.currentLabel(), "h_atk");
  // The first turn's hits take the single point; a special's reaction then ends the turn.
  g.nhp_e = 0;
  s.find("s_b.mc_e.e")->gotoAndPlay("spp3");
  s.ticks(85);
  EXPECT_NE(s.find("s_b.mc_e.e")->currentLabel(), "end");
  s.ticks(1);
  EXPECT_EQ(s.find("s_b.mc_e.e")->currentLabel(), "end");
}

}  // namespace
}  // namespace zuvo
