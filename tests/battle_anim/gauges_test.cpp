/*
 * Checks how the battle gauges follow the game's counters: special gauges, HP bars, stamina bar
 * and scouter flags. Each test gets a freshly settled world, writes the fields on the shared game
 * root directly, calls the routine that redraws or counts, then reads back the clip's size or
 * frame. Rows within a test reuse that world, so each sets the fields it depends on.
 */
#include <gtest/gtest.h>

#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

struct Gauges : ::testing::Test {
  test::World rg{test::Start::Launch, test::seenOpening};
  // Bound to rg's root, so it must stay declared after rg: members are initialised in declaration
  // order.
  GameRoot& g = rg.g();
  void SetUp() override { ASSERT_TRUE(rg.settle()); }
  double pHeight() { return g.pBar->height; }
};

TEST_F(Gauges, PunchTapsFillTheGaugeOnlyWithASpecialAndBelowFull) {
  struct Case {
    int before;
    bool owned;
    int after;
  };
  // A full gauge is 70 taps and 80 high, so 35 taps give 35 / 70 * 80 = 40.
  for (Case c : {Case{69, true, 70}, {70, true, 70}, {0, true, 1}, {35, false, 35}}) {
    g.u_p = c.before;
    g.spPoss = c.owned;
    g.setP();
    g.countU();
    EXPECT_EQ(g.u_p, c.after) << c.before;
    EXPECT_DOUBLE_EQ(pHeight(), c.after / 70.0 * 80) << c.before;
  }
  g.d_p = 69;
  g.skPoss = true;
  g.countD();
  EXPECT_EQ(g.d_p, 70);
  EXPECT_EQ(g.kBar->height, 80);
}

TEST_F(Gauges, NewGameShowsBothGaugesFull) {
  g.setP();
  g.setK();
  EXPECT_EQ(g.pBar->height, 80);
  EXPECT_EQ(g.kBar->height, 80);
}

TEST_F(Gauges, HpBars) {
  platform::Clip& bar_e = *g.ehp.find("hp.bar_e").get();
  // Half HP gives 20; negative HP and a zero maximum both give an empty bar, and the stored HP
  // stays as it was, even at -3.
  for (auto [nhp, mhp, width] : {std::tuple{50, 100, 20.0}, {-3, 100, 0.0}, {0, 100, 0.0}, {10, 0, 0.0}}) {
    g.nhp_e = nhp;
    g.mhp_e = mhp;
    g.setBar_e();
    EXPECT_EQ(bar_e.width, width) << nhp << "/" << mhp;
    EXPECT_EQ(g.nhp_e, nhp);
  }
  platform::Clip& bar_h = *g.stw.find("st.bar_h").get();
  // Unlike the opponent's, the hero's HP is itself clamped to 0..27: 40 becomes 27 at full width
  // 140, and 13.5 gives 70.
  for (auto [nhp, width, after] : {std::tuple{40.0, 140.0, 27.0}, {-3.0, 0.0, 0.0}, {13.5, 70.0, 13.5}}) {
    g.mhp_h = 27;
    g.nhp_h = nhp;
    g.setBar_h();
    EXPECT_DOUBLE_EQ(bar_h.width, width) << nhp;
    EXPECT_EQ(g.nhp_h, after) << nhp;
  }
}

TEST_F(Gauges, StaminaBarSpendsOneFramePerInput) {
  platform::Clip& bar = *g.stw.find("st.combo_bar").get();
  // Stamina 3 starts at frame 12 and 14 at frame 1, so either reaches 15 after exactly that many
  // inputs.
  for (int stamina : {3, 14}) {
    g.stamina = stamina;
    g.setStamina();
    g.combo_re();
    EXPECT_EQ(bar.currentFrame(), 15 - stamina);
    for (int i = 0; i < stamina; ++i) g.combo();
    EXPECT_EQ(bar.currentFrame(), 15);
  }
  g.setComboBg();
  EXPECT_EQ(g.stw.find("st.combo_bg").currentFrame(), 14);
  // The input that reaches frame 15 spends the turn.
  EXPECT_EQ(g.stw.find("st.i_s").currentLabel(), "no");
  EXPECT_TRUE(g.stano);
  g.alphaOn();
  EXPECT_EQ(bar.alpha, 0.5);
  g.alphaOff();
  EXPECT_EQ(bar.alpha, 1);
}

TEST_F(Gauges, OutOfStaminaCutsTheStepShort) {
  platform::ClipRef hero = g.s_b.find("mc_h.h");
  const std::string before = hero.currentLabel();
  g.stano = false;
  g.cst();
  EXPECT_EQ(hero.currentLabel(), before);
  g.stano = true;
  g.cst();
  EXPECT_EQ(hero.currentLabel(), "nost");
}

TEST_F(Gauges, ScouterBlanks) {
  // A boss from stage 6 on after a beaten opponent: everything blank.
  for (auto [stage, no_e, no_b] : {std::tuple{6, true, true}, {5, false, false}}) {
    g.noE();
    // Cleared by hand so the stage 5 row can't inherit the true left by stage 6.
    g.no_b = false;
    g.nowStage = stage;
    g.onB();
    EXPECT_EQ(g.no_e, no_e) << stage;
    EXPECT_EQ(g.no_b, no_b) << stage;
  }
  g.no_b = true;
  g.onE();
  EXPECT_FALSE(g.no_e || g.no_b);
}

}  // namespace
}  // namespace zuvo
