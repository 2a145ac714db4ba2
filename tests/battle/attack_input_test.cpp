/*
 * Checks how taps and presses become attacks during one turn of a fight. Each test starts from a
 * fixture that has set the stamina, blanked the learned commands and opened a turn; it then calls
 * the button routines directly or taps the clips on the stage. The results are read from the
 * hero's label, the frame of the combo bar and the fields of the shared game root. A test that
 * changes the stamina has to call setStamina and startTurn again before the bar follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "world/world.h"

namespace zuvo {
namespace {

struct AttackInput : ::testing::Test {
  AttackInput() {
    // Three stamina put the bar on frame 12, and each tap moves it one frame on, so the turn is
    // spent at frame 15.
    g.stamina = 3;
    g.setStamina();
    // With neither side owned, a release goes to the plain attack and not to the charge.
    g.spPoss = g.skPoss = false;
    g.skU.assign(16, "");
    g.skD.assign(16, "");
    g.reSetCtSp();
    g.cdN = "";
    g.ctA = 0;
    startTurn();
  }
  // What the hero's "stay" does one frame in.
  void startTurn() {
    // Tests that loop over both buttons call this again, so each pass begins with a full bar and
    // open buttons.
    t.hero->gotoAndStop("stay_1");
    g.combo_re();
    g.stano = false;
    g.reAtk();
    g.btn_on();
  }
  int bar() const { return t.comboBar()->currentFrame(); }

  // The world is declared before g because members are built in this order and g refers to the
  // world's root.
  test::World t{test::Start::Fight, test::Fighters::Turns};
  GameRoot& g = *t.root;
};

// The label is looked up at the moment of the tap, so a value written between two taps decides the
// next attack. Three taps use up the three stamina: the bar goes from 12 to 15 and the input reads
// "pkp".
TEST_F(AttackInput, EachTapPlaysTheLabelLeftForItsSideAndTheLastShutsTheButtons) {
  EXPECT_EQ(bar(), 12);
  g.btnU();
  EXPECT_EQ(t.heroAt(), "p1");
  g.atk_k = "k3";  // a step's late write
  g.btnD();
  EXPECT_EQ(t.heroAt(), "k3");
  EXPECT_FALSE(g.stano);
  EXPECT_EQ(t.coverAt(), "atk");
  g.atk_p = "p4";
  g.btnU();
  EXPECT_EQ(t.heroAt(), "p4");  // the last tap's attack still starts
  EXPECT_EQ(bar(), 15);
  EXPECT_TRUE(g.stano);
  EXPECT_EQ(t.coverAt(), "df");
  EXPECT_EQ(t.find("stw.st.i_s")->currentLabel(), "no");
  EXPECT_EQ(g.cdN, "pkp");
  EXPECT_EQ(g.ctA, 3);
}

TEST_F(AttackInput, ATapThatCompletesALearnedCommandPlaysItsSkill) {
  // Five stamina leave room for the four taps of "pkpp" without the turn ending first.
  g.stamina = 5;
  g.setStamina();
  startTurn();
  g.skU[0] = "pkpp";
  g.btnU();
  g.btnD();
  g.btnU();
  // Three matching taps are not enough: the hero still plays the plain punch until the fourth
  // completes the command.
  EXPECT_EQ(t.heroAt(), "p1");
  g.btnU();
  EXPECT_EQ(t.heroAt(), "spU0");
  EXPECT_EQ(g.ctSp2, 1);
}

TEST_F(AttackInput, ALargeStaminaStartsTheBarAtItsFirstFrame) {
  g.stamina = 14;
  g.setStamina();
  startTurn();
  EXPECT_EQ(bar(), 1);
  // Fourteen stamina start the bar at 15 - 14 = 1. After thirteen taps one is left, so the buttons
  // stay open until the next.
  for (int i = 0; i < 13; ++i) g.btnU();
  EXPECT_FALSE(g.stano);
  g.btnD();
  EXPECT_TRUE(g.stano);
  // Past a spent turn the bar rests on its last frame.
  for (int frame : {21, 22}) {
    t.comboBar()->gotoAndStop(frame);
    EXPECT_EQ(bar(), 30) << frame;
  }
}

TEST_F(AttackInput, ResetsOfTheAttackLabelsAndTheCommandInput) {
  // The fields start away from their reset values, so that each change made by cdR shows.
  g.cdN = "pkp";
  g.ctA = 3;
  g.ctSp1 = 0;
  g.ctSp3 = 1;
  g.cdR();
  EXPECT_EQ(std::tie(g.atk_p, g.atk_k, g.cdN), std::make_tuple("p7", "k7", ""));
  EXPECT_EQ(g.ctA, 0);
  EXPECT_EQ(g.ctSp1, 1);
  EXPECT_EQ(g.ctSp3, 0);
  g.reK();
  EXPECT_EQ(g.cdN, "k");
  EXPECT_EQ(g.ctA, 1);
  // The seed replaces the input and does not add to it: after "k" the text is "p", not "kp".
  g.reP();
  EXPECT_EQ(g.cdN, "p");
  EXPECT_EQ(g.atk_p, "p7");  // the seeds leave the attack labels
  g.reAtk();
  EXPECT_EQ(std::tie(g.atk_p, g.atk_k), std::make_tuple("p1", "k1"));
}

TEST_F(AttackInput, AReleaseAttacksOnceUntilTheButtonsShowTheirFirstFrameAgain) {
  for (auto [button, label] : {std::tuple{"btnP", "p1"}, {"btnK", "k1"}}) {
    startTurn();
    platform::Clip& b = t.attackButton(button);
    g.tmD = 9;
    t.stage.tap(b);
    EXPECT_EQ(t.heroAt(), label);
    EXPECT_EQ(g.tmD, 0);
    EXPECT_EQ(bar(), 13);
    // Putting the hero back alone does not arm the button again; the second tap leaves the bar at
    // 13. Only the return of btnPK_MC to frame 1 does.
    t.hero->gotoAndStop("stay_1");
    t.stage.tap(b);
    EXPECT_EQ(t.heroAt(), "stay_1") << button;
    EXPECT_EQ(bar(), 13);
    t.hero->child("btnPK_MC").gotoAndStop(1);
    t.stage.tap(b);
    EXPECT_EQ(t.heroAt(), label) << button;
  }
}

TEST_F(AttackInput, APressThatTheChargeTakesDoesNotAttackOnRelease) {
  g.spPoss = true;
  g.u_p = 70;
  platform::Clip& b = t.attackButton("btnP");
  t.stage.tap(b);
  EXPECT_EQ(t.heroAt(), "stay_1");
  EXPECT_EQ(bar(), 12);
  EXPECT_FALSE(b.hasListener(platform::PointerEvent::Click));
  // The kick side is not owned: its release attacks.
  t.stage.tap(t.attackButton("btnK"));
  EXPECT_EQ(t.heroAt(), "k1");
}

TEST_F(AttackInput, TheLongPressRunsOfferTheSpecialsAndTheCancelComesBack) {
  platform::Clip& pair = *t.hero->child("btnPK_MC").get();
  for (auto [run, cancel, last] : {std::tuple{"stP", "btn", 15}, {"stK", "btn2", 39}}) {
    pair.gotoAndPlay(run);
    // The sound comes on the 11th tick and the run rests two ticks later, 13 frames past its
    // start: "stP" goes from frame 2 to 15, "stK" from 26 to 39.
    const int first = pair.currentFrame();
    const int before = t.sounds("se_btnb");
    t.ticks(10);
    EXPECT_EQ(t.sounds("se_btnb"), before) << run;
    t.ticks(1);
    EXPECT_EQ(t.sounds("se_btnb"), before + 1) << run;
    t.ticks(2);
    EXPECT_EQ(pair.currentFrame(), last) << run;
    EXPECT_EQ(last - first, 13);
    // Three more ticks show that the run holds its last frame and does not play on.
    t.ticks(3);
    EXPECT_EQ(pair.currentFrame(), last) << run;
    platform::ClipRef c = pair.child(cancel);
    ASSERT_TRUE(c) << run;
    EXPECT_TRUE(c->hasListener(platform::PointerEvent::Click));
    t.stage.tap(*c.get());
    EXPECT_EQ(pair.currentFrame(), 1) << run;
    EXPECT_FALSE(pair.playing());
  }
}

TEST_F(AttackInput, AOnePressButtonTakesOneTouch) {
  for (auto [button, label] : {std::tuple{"onePunch", "p1"}, {"oneKick", "k1"}}) {
    startTurn();
    platform::Clip& b = *t.hero->find(std::string(button) + ".btn").get();
    // The attack starts on the press itself, before the release. The later tap finds the button
    // used, so the bar moves only from 12 to 13.
    t.stage.press(b);
    EXPECT_EQ(t.heroAt(), label);
    t.stage.release(b);
    t.hero->gotoAndStop("stay_1");
    t.stage.tap(b);
    EXPECT_EQ(t.heroAt(), "stay_1") << button;
    EXPECT_EQ(bar(), 13) << button;
  }
}

}  // namespace
}  // namespace zuvo
