/*
 * Follows the hero's two gauges, u_p for punches and d_p for kicks, from a full charge to a
 * special attack. chargeU and chargeD either tap or start the long press, the long press offers
 * the owned specials, and sliding onto one launches it, while a reset puts the offer away. A
 * launch empties and saves its own gauge and adds nowStage points to the matching entry of abP.
 * Offers are animated, so the tests run ticks before they look at a special's button or slide onto
 * it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

// The hero's turn, standing with its attack buttons.
struct Charge : ::testing::Test {
  test::World b{test::Start::Fight, test::Fighters::Rules};
  GameRoot& g = *b.root;
  // Bound after b and before the constructor body moves the hero, so this clip has to live on
  // through the hero's label changes.
  platform::Clip& buttons = b.heroChild("btnPK_MC");

  Charge() {
    // The stage number is also the number of ability points a launch gives, hence the 3 in abP
    // further down.
    g.nowStage = 3;
    b.hero->gotoAndPlay("stay_1");
  }

  platform::Clip& special(const char* name) { return *buttons.child(name).get(); }
  std::string at(const platform::ClipRef& c) const { return c.currentLabel(); }
  std::string at(platform::Clip& c) const { return std::string(c.currentLabel()); }
};

TEST_F(Charge, ANewGameShowsFullGaugesYetNoPressCharges) {
  EXPECT_EQ(g.u_p, 70);
  EXPECT_EQ(g.d_p, 70);
  g.setP();
  g.setK();
  EXPECT_EQ(g.pBar->height, 80);
  EXPECT_EQ(g.kBar->height, 80);
  g.icPK_at();
  EXPECT_EQ(at(g.icon_p), "full");
  EXPECT_EQ(at(g.icon_k), "full");
  // The gauge alone is not enough: at the same 70, the next test gets the long press after setting
  // spPoss and skPoss.
  g.chargeU();
  g.chargeD();
  EXPECT_EQ(buttons.currentFrame(), 1);
  EXPECT_EQ(g.cdN, "");  // and no tap: no command letter either
}

TEST_F(Charge, BelowFullAPressIsATapAndAtFullItStartsTheLongPress) {
  g.spPoss = true;
  g.skPoss = true;
  // One below full is the edge: the tap goes through and its own point brings the gauge to 70, so
  // the next press charges.
  g.u_p = 69;
  g.chargeU();
  EXPECT_NE(at(buttons), "stP");
  // A tap: its attack, its command letter and its gauge point.
  EXPECT_EQ(b.heroAt(), "p1");
  EXPECT_EQ(g.cdN, "p");
  EXPECT_EQ(g.u_p, 70);
  g.u_p = 70;
  g.chargeU();
  EXPECT_EQ(at(buttons), "stP");
  // Back to frame 1, so that "stK" can come only from the kick press and not from a clip left in
  // its charged state.
  buttons.gotoAndStop(1);
  g.chargeD();
  EXPECT_EQ(at(buttons), "stK");
}

TEST_F(Charge, TheLongPressOffersOnlyTheOwnedSpecialsOfItsSide) {
  // Entry 2 stands for spP3. All kick specials are owned as well, which proves that a punch press
  // still keeps them hidden.
  g.allSPp = {0, 0, 1, 0};
  g.allSPk = {1, 1, 1, 1};
  g.btnP_LongPress();
  EXPECT_EQ(at(g.icon_p), "sp");
  EXPECT_EQ(at(g.pBar), "sp");
  EXPECT_EQ(at(g.kBar), "");
  EXPECT_EQ(b.heroAt(), "btn_1");
  b.ticks(3);
  for (const char* name : {"spP1", "spP2", "spP4", "spK1", "spK2", "spK3", "spK4"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(special(name).currentFrame(), 1);
    EXPECT_FALSE(special(name).visible);
  }
  // Played in, it stops on frame 5 and takes the finger.
  EXPECT_EQ(special("spP3").currentFrame(), 5);
  EXPECT_TRUE(special("spP3").visible);
  EXPECT_TRUE(special("spP3").child("btn")->hasListener(platform::PointerEvent::RollOver));
  // More ticks check that the button holds on frame 5 instead of playing on.
  b.ticks(5);
  EXPECT_EQ(special("spP3").currentFrame(), 5);
}

TEST_F(Charge, SlidingOntoASpecialLaunchesItEmptiesTheGaugeAndSavesIt) {
  g.spPoss = true;
  g.allSPp = {0, 0, 1, 0};
  g.abP = {0, 0, 0, 0, 0, 0, 0, 0};
  // Thresholds of 50 keep the 3 points visible; a level-up would set the entry back to 0.
  g.abUp = {50, 50, 50, 50, 50, 50, 50, 50};
  g.btnP_LongPress();
  b.ticks(3);
  b.stage.press(buttons);  // the finger that held the attack button
  // The special listens for a roll-over, so the finger already held down launches it by sliding,
  // without a new press.
  b.stage.slide(*special("spP3").child("btn").get());
  EXPECT_EQ(b.heroAt(), "spp3");
  EXPECT_EQ(b.opponentAt(), "spp3");
  EXPECT_EQ(g.u_p, 0);
  EXPECT_EQ(g.pBar->height, 0);
  EXPECT_EQ(g.pBar->currentFrame(), 1);
  EXPECT_EQ(at(g.icon_p), "at");
  EXPECT_EQ(g.abP[2], 3);
  EXPECT_EQ(b.disk("s_u_p"), platform::StoreValue(std::int32_t{0}));
  EXPECT_EQ(g.d_p, 70);
}

TEST_F(Charge, EachSpecialTakesItsOwnSideFamilyAndRun) {
  struct Case {
    void (GameRoot::*launch)();
    const char* run;
    std::size_t family;
    bool punch;
  };
  // Families 0 to 3 are the punches and 4 to 7 the kicks, in the order of abP.
  const Case cases[] = {
      {&GameRoot::sp_p1, "spp1", 0, true},  {&GameRoot::sp_p2, "spp2", 1, true},
      {&GameRoot::sp_p3, "spp3", 2, true},  {&GameRoot::sp_p4, "spp4", 3, true},
      {&GameRoot::sp_k1, "spk1", 4, false}, {&GameRoot::sp_k2, "spk2", 5, false},
      {&GameRoot::sp_k3, "spk3", 6, false}, {&GameRoot::sp_k4, "spk4", 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run);
    // A launch empties a gauge and adds points, so a shared fight would carry both into the next
    // case.
    test::World f{test::Start::Fight, test::Fighters::Rules};
    GameRoot& game = *f.root;
    game.nowStage = 2;
    game.abP = {0, 0, 0, 0, 0, 0, 0, 0};
    game.abUp = {50, 50, 50, 50, 50, 50, 50, 50};
    std::invoke(c.launch, game);
    EXPECT_EQ(f.heroAt(), c.run);
    EXPECT_EQ(f.opponentAt(), c.run);
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(game.abP[k], k == c.family ? 2 : 0);
    EXPECT_EQ(game.u_p, c.punch ? 0 : 70);
    EXPECT_EQ(game.d_p, c.punch ? 70 : 0);
    EXPECT_EQ(f.disk(c.punch ? "s_u_p" : "s_d_p"), platform::StoreValue(std::int32_t{0}));
    EXPECT_EQ(std::string((c.punch ? game.icon_p : game.icon_k).currentLabel()), "at");
  }
}

TEST_F(Charge, CancellingPutsTheOfferAwayAndKeepsTheGaugeFull) {
  g.allSPk = {0, 1, 0, 1};
  g.btnK_LongPress();
  EXPECT_EQ(b.heroAt(), "btn_2");
  EXPECT_EQ(at(g.kBar), "sp");
  b.ticks(3);
  g.resetAtkBtnK();
  EXPECT_EQ(b.heroAt(), "stay_1");
  EXPECT_EQ(g.kBar->currentFrame(), 1);
  EXPECT_EQ(g.d_p, 70);
  EXPECT_EQ(at(special("spK2")), "end");
  // The offer plays out first: the buttons are at "end" right after the reset and return to hidden
  // frame 1 two ticks later.
  b.ticks(2);
  EXPECT_EQ(special("spK2").currentFrame(), 1);
  EXPECT_FALSE(special("spK2").visible);
  EXPECT_EQ(special("spK4").currentFrame(), 1);
}

TEST_F(Charge, AFullIconRunsItsFullRunIntoTheRestingOne) {
  g.u_p = 70;
  g.d_p = 12;
  g.icPK_at();
  EXPECT_EQ(at(g.icon_p), "full");
  EXPECT_EQ(at(g.icon_k), "at");
  // The full run still shows after six ticks and gives way to "ns" on the seventh, where it then
  // stays.
  b.ticks(6);
  EXPECT_EQ(at(g.icon_p), "full");
  b.ticks(1);
  EXPECT_EQ(at(g.icon_p), "ns");
  b.ticks(10);
  EXPECT_EQ(at(g.icon_p), "ns");
  EXPECT_EQ(at(g.icon_k), "at");
  EXPECT_FALSE(g.icon_k->playing());
  // The "df" look ignores the gauges: the full side and the one at 12 both take it.
  g.icPK_df();
  EXPECT_EQ(at(g.icon_p), "df");
  EXPECT_EQ(at(g.icon_k), "df");
}

}  // namespace
}  // namespace zuvo
