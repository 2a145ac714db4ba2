/*
 * Checks what a guard does to an opponent's hit: how much HP the hero loses, which animation each
 * fighter is sent to, and that the guard state h_df returns to "hit". Some tests run the attack's
 * timeline and press a guard button a chosen number of frames before the hit, so timing decides
 * the result. Others write h_df and call the hit method directly, which takes timing out. The
 * table tests build a new Fight per case, because HP, stance and h_df would carry over from one
 * hit to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

// The opponent's turn, the hero in the guard stance with 100 of 100 HP.
struct Fight : test::World {
  GameRoot& g = *root;

  Fight() : World(test::Start::Fight, test::Fighters::Rules) {
    g.mhp_h = 100;
    g.nhp_h = 100;
    // The amounts let the HP left tell the outcomes apart: 80 is a clean hit, 90 a guard at the
    // wrong height, 95 the right height pressed too early to counter, and 100 a counter.
    g.dmg_h = 20;
    g.dmg_h1 = 10;
    g.dmg_h2 = 5;
    g.dmg_b = 5;
    g.h_df = "hit";
    hero->gotoAndPlay("stay2");
  }

  // The attack starts, the guard is pressed `before` frames ahead of its hit,
  // and the frames run on to the hit.
  void attack(const char* label, int hitAt, const char* guard, int before) {
    opponent->gotoAndPlay(label);
    // `before` must not exceed `hitAt`, as both waits are tick counts. With hitAt 21 and before 4,
    // 17 frames run, the guard is pressed, and the remaining 4 end on the hit.
    ticks(hitAt - before);
    if (guard) stage.press(*heroChild(guard).child("btn").get());
    ticks(before);
  }
};

struct Outcome {
  int before;
  double hpAfter;
  const char* hero;  // null: the clean hit's hurt "d4"
  const char* opponent;
};

void expectOutcomes(const char* attack, const char* guard, std::initializer_list<Outcome> cases) {
  for (const Outcome& c : cases) {
    SCOPED_TRACE(std::string(attack) + " " + guard + " pressed " + std::to_string(c.before) + " frames before");
    Fight f;
    f.attack(attack, 21, guard, c.before);
    EXPECT_EQ(f.g.nhp_h, c.hpAfter);
    if (c.hero) {
      EXPECT_EQ(f.heroAt(), c.hero);
    } else {
      EXPECT_EQ(f.heroAt(), "d4");  // the clean hit\'s hurt
    }
    EXPECT_EQ(f.opponentAt(), c.opponent);
    EXPECT_EQ(f.g.h_df, "hit");
  }
}

// The borders follow from the order within a frame. Four ticks after a press h_df has already left
// "df1_cr", yet a press 4 frames ahead still counters, because the hit on that fourth tick comes
// first. Likewise the guard is cleared after 13 ticks, so 13 ahead still guards and 14 ahead costs
// the full 20.
TEST(Guard, APunchMeetsTheHighGuardByHowLongBeforeTheHitItWasPressed) {
  // The opponent's hit runs before the hero's stance on a shared frame.
  expectOutcomes("p1", "guardHigh",
                 {{1, 100, "Bdrop", "cr_p1"}, {4, 100, "Bdrop", "cr_p1"}, {5, 95, "df_p", "p1"},
                  {6, 95, "df_p", "p1"}, {13, 95, "df_p", "p1"}, {14, 80, nullptr, "p1"}, {16, 80, nullptr, "p1"}});
}

// Two frames ahead the counter window is open, but a guard of the other height can't use it: the
// kick costs dmg_h1, 100 - 10 = 90, just as it does 6 or 13 frames ahead.
TEST(Guard, TheWrongHeightHalvesAKickWhetherOrNotTheCounterWindowIsOpen) {
  expectOutcomes("k1", "guardHigh",
                 {{2, 90, "df_p2", "k1"}, {6, 90, "df_p2", "k1"}, {13, 90, "df_p2", "k1"}, {14, 80, nullptr, "k1"}});
  expectOutcomes("p1", "guardLow", {{2, 90, "df_k2", "p1"}, {6, 90, "df_k2", "p1"}});
  expectOutcomes("k1", "guardLow", {{2, 100, "Dscrew", "cr_k1"}, {6, 95, "df_k", "k1"}});
}

TEST(Guard, NoPressTakesTheFullHitAndItsHurt) {
  Fight f;
  f.attack("p1", 21, nullptr, 0);
  EXPECT_EQ(f.g.nhp_h, 80);
  EXPECT_EQ(f.heroAt(), "d4");  // the clean hit\'s hurt
  // The hit's pop-up is the hurt reaction's; a guarded one shows its own.
  Fight guarded;
  // Six frames ahead is past the counter window, so the guard lets 5 HP through and the pop-up
  // shows that 5 padded to five characters.
  guarded.attack("p1", 21, "guardHigh", 6);
  EXPECT_EQ(test::World::shown(*guarded.last("m0")), "aaaa5");
}

TEST(Guard, TheSpecialsTakeNoDamageAtTheirHitAndSendTheHeroToItsChips) {
  struct Case {
    void (GameRoot::*hit)();
    const char* state;
    const char* hero;
    const char* opponent;  // "" stays where it was
  };
  // A special is countered by the open window of its own height: df1_cr for eSP1, df2_cr for eSK1.
  // The open window of the other height gives the same result as its closed one.
  const Case cases[] = {
      {&GameRoot::eSP1, "hit", "sd1", ""},        {&GameRoot::eSP1, "df1_cr", "RefP", "cr_sp1"},
      {&GameRoot::eSP1, "df1", "df_sp2", ""},     {&GameRoot::eSP1, "df2_cr", "df_sk", ""},
      {&GameRoot::eSP1, "df2", "df_sk", ""},      {&GameRoot::eSK1, "hit", "sd1", ""},
      {&GameRoot::eSK1, "df1_cr", "df_sp", ""},   {&GameRoot::eSK1, "df1", "df_sp", ""},
      {&GameRoot::eSK1, "df2_cr", "RefK", "cr_sk1"}, {&GameRoot::eSK1, "df2", "df_sk2", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Fight f;
    // Parked on a label that no outcome here uses, so a case without a counter can show that the
    // opponent was left alone.
    f.opponent->gotoAndStop("rest");
    f.g.h_df = c.state;
    std::invoke(c.hit, f.g);
    EXPECT_EQ(f.g.nhp_h, 100);
    EXPECT_EQ(f.heroAt(), c.hero);
    EXPECT_EQ(f.opponentAt(), *c.opponent ? c.opponent : "rest");
    EXPECT_EQ(f.g.h_df, "hit");
    EXPECT_EQ(f.popups("m0").size(), 0u);
  }
}

TEST(Guard, EachAttackHasItsOwnHurtAndCounter) {
  struct Case {
    void (GameRoot::*hit)();
    const char* hurt;
    const char* counterState;
    const char* throwLabel;
    const char* counterRun;
  };
  // Punches are countered from df1_cr and kicks from df2_cr. A clean hit costs the same 20 HP in
  // each row, so the hurt label is what tells the attacks apart.
  const Case cases[] = {
      {&GameRoot::eP1, "d4", "df1_cr", "Bdrop", "cr_p1"},   {&GameRoot::eP2, "d1", "df1_cr", "Jpanchi", "cr_p2"},
      {&GameRoot::eP3, "d5", "df1_cr", "Inage", "cr_p3"},   {&GameRoot::eP4, "d3", "df1_cr", "Bdrop", "cr_p4"},
      {&GameRoot::eP5, "d4", "df1_cr", "Tneck", "cr_p5"},   {&GameRoot::eP6, "d5", "df1_cr", "Inage", "cr_p6"},
      {&GameRoot::eP7, "d2", "df1_cr", "Jpanchi", "cr_p7"}, {&GameRoot::eP8, "d6", "df1_cr", "Supper", "cr_p8"},
      {&GameRoot::eK1, "d4", "df2_cr", "Dscrew", "cr_k1"},  {&GameRoot::eK2, "d2", "df2_cr", "Wwind2", "cr_k2"},
      {&GameRoot::eK3, "d5", "df2_cr", "Lkick", "cr_k3"},   {&GameRoot::eK4, "d2", "df2_cr", "Wwind", "cr_k4"},
      {&GameRoot::eK5, "d4", "df2_cr", "Ssalt", "cr_k5"},   {&GameRoot::eK6, "d1", "df2_cr", "Dscrew", "cr_k6"},
      {&GameRoot::eK7, "d6", "df2_cr", "Rkick", "cr_k7"},   {&GameRoot::eK8, "d2", "df2_cr", "Rkick", "cr_k8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counterRun);
    Fight clean;
    std::invoke(c.hit, clean.g);
    EXPECT_EQ(clean.g.nhp_h, 80);
    EXPECT_EQ(clean.heroAt(), c.hurt);  // the clean hit\'s hurt

    Fight countered;
    countered.g.h_df = c.counterState;
    std::invoke(c.hit, countered.g);
    EXPECT_EQ(countered.g.nhp_h, 100);
    EXPECT_EQ(countered.heroAt(), c.throwLabel);
    EXPECT_EQ(countered.opponentAt(), c.counterRun);
  }
}

TEST(Guard, APressSoundsOpensTheCounterWindowAndEveryPressRestartsTheStance) {
  Fight f;
  platform::Clip& high = *f.heroChild("guardHigh").child("btn").get();
  f.stage.press(high);
  EXPECT_EQ(f.sounds("se_dfp"), 1);
  EXPECT_EQ(f.g.h_df, "df1_cr");
  EXPECT_EQ(f.heroAt(), "df1");
  f.ticks(4);
  EXPECT_EQ(f.g.h_df, "df1");
  // Looked up again for the new press, since a raw Clip pointer taken before the stance changed
  // can't tell whether its clip is still on stage.
  f.stage.press(*f.heroChild("guardHigh").child("btn").get());
  EXPECT_EQ(f.g.h_df, "df1_cr");
  // Seven ticks after the first press but three after the second: without a restart the window
  // would have closed by now.
  f.ticks(3);
  EXPECT_EQ(f.g.h_df, "df1_cr");
  f.stage.press(*f.heroChild("guardLow").child("btn").get());
  EXPECT_EQ(f.sounds("se_dfk"), 1);
  EXPECT_EQ(f.g.h_df, "df2_cr");
  EXPECT_EQ(f.heroAt(), "df2");
  // The stance ends in the idle, whose first frame clears the guard.
  f.ticks(13);
  EXPECT_EQ(f.g.h_df, "hit");
  f.ticks(3);
  EXPECT_EQ(f.heroAt(), "stay2");
}

TEST(Guard, AStateNoGuardKnowsTakesNothingAndIsCleared) {
  Fight f;
  f.g.h_df = "df9";
  f.g.eP1();
  // Set again so that the special also starts from the unknown state, whatever eP1 left behind.
  f.g.h_df = "df9";
  f.g.eSK1();
  EXPECT_EQ(f.g.nhp_h, 100);
  EXPECT_EQ(f.heroAt(), "stay2");
  EXPECT_EQ(f.g.h_df, "hit");
}

}  // namespace
}  // namespace zuvo
