#include <gtest/gtest.h>

#include <string>

#include "hero_fixture.h"

namespace zuvo {
namespace {

// The opponent's turn: the hero in its guard idle with 100 of 100 HP.
struct Guarding {
  Guarding() {
    g.mhp_h = g.nhp_h = 100;
    // The amounts differ so that the remaining HP tells the outcome: 80 is an open hit, 90 the
    // wrong side, 95 the right side. A special takes dmg_b per chip, so six chips leave 70.
    g.dmg_h = 20;
    g.dmg_h1 = 10;
    g.dmg_h2 = 5;
    g.dmg_b = 5;
    f.hero->gotoAndPlay("stay2");
    f.ticks(3);
  }
  bool press(const char* guard) {
    // The button exists only while the idle shows it, so a missing clip counts as a refused press.
    platform::ClipRef b = test::peek(*f.hero, std::string(guard) + ".btn");
    return b && f.stage.press(*b.get());
  }
  // The opponent's frames run before the hero's: a hit `after` frames past
  // the press meets the stance as its frame +(after - 1) left the guard.
  void hitAfter(int after, void (GameRoot::*hit)()) {
    f.ticks(after - 1);
    (g.*hit)();
  }

  // g refers into f, so f must be declared, and thus constructed, first.
  test::HeroFight f;
  GameRoot& g = f.game();
};

TEST(HeroGuard, APressOpensFourFramesOfCounterAndNineOfGuard) {
  struct Case {
    const char* guard;
    int after;  // frames from the press to the punch's hit
    double hp;
    const char* hero;
  };
  // The rows sit on the window edges: 4 and 5 around the counter's end, 13 and 14 around the
  // guard's end.
  const Case cases[] = {
      {"guardHigh", 1, 100, "Bdrop"}, {"guardHigh", 4, 100, "Bdrop"}, {"guardHigh", 5, 95, "df_p"},
      {"guardHigh", 13, 95, "df_p"},  {"guardHigh", 14, 80, "d4"},    {"guardLow", 2, 90, "df_k2"},
      {"guardLow", 13, 90, "df_k2"},  {"guardLow", 14, 80, "d4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.guard) + " " + std::to_string(c.after) + " frames before");
    Guarding t;
    ASSERT_TRUE(t.press(c.guard));
    t.hitAfter(c.after, &GameRoot::eP1);
    EXPECT_EQ(t.g.nhp_h, c.hp);
    EXPECT_EQ(t.f.heroAt(), c.hero);
    EXPECT_EQ(t.g.h_df, "hit");
  }
}

TEST(HeroGuard, TheStanceTakesNoSecondPressAndReturnsToTheIdle) {
  Guarding t;
  ASSERT_TRUE(t.press("guardHigh"));
  EXPECT_EQ(t.f.heroAt(), "df1");
  EXPECT_FALSE(t.press("guardLow"));  // no guard button stands in the stance
  t.f.ticks(3);
  EXPECT_EQ(t.g.h_df, "df1_cr");
  t.f.ticks(1);
  EXPECT_EQ(t.g.h_df, "df1");
  t.f.ticks(9);
  EXPECT_EQ(t.g.h_df, "hit");
  t.f.ticks(3);
  EXPECT_EQ(t.f.heroAt(), "stay2");
  EXPECT_TRUE(t.press("guardLow"));
  EXPECT_EQ(t.g.h_df, "df2_cr");
}

TEST(HeroGuard, ASpecialCostsSixChipsUnguardedFourOnTheWrongSideThreeOnTheRight) {
  struct Case {
    const char* state;
    void (GameRoot::*special)();
    const char* hero;
    double hp;
  };
  const Case cases[] = {
      {"hit", &GameRoot::eSP1, "sd1", 70},     {"df2", &GameRoot::eSP1, "df_sk", 80},
      {"df1", &GameRoot::eSP1, "df_sp2", 85},  {"df1", &GameRoot::eSK1, "df_sp", 80},
      {"df2", &GameRoot::eSK1, "df_sk2", 85},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hero));
    Guarding t;
    // Setting the state directly keeps the button's frame windows out of these cases.
    t.g.h_df = c.state;
    (t.g.*c.special)();
    EXPECT_EQ(t.f.heroAt(), c.hero);
    t.f.ticks(40);
    EXPECT_EQ(t.g.nhp_h, c.hp);
    EXPECT_EQ(t.f.heroAt(), c.hero == std::string("sd1") ? "stay2_1" : c.hero);
  }
}

TEST(HeroGuard, AnUnguardedSpecialStopsAtTheChipThatKnocksOut) {
  Guarding t;
  // 15 HP is three chips of 5, so the other three of the six must not land or sound.
  t.g.nhp_h = 15;
  t.g.eSP1();
  t.f.ticks(5);  // chips at +1, +3, +5
  EXPECT_EQ(t.g.nhp_h, 0);
  EXPECT_EQ(t.f.heroAt(), "sd1");
  t.f.ticks(1);  // the test at +6
  EXPECT_EQ(t.f.heroAt(), "end_h");
  EXPECT_EQ(t.f.sounds("atk5"), 3);
}

TEST(HeroGuard, AKnockOutSavesTheHpAndCarriesTheHeroHome) {
  Guarding t;
  t.g.nhp_h = 5;
  // 7 damage on 5 HP must be stored as 0, not -2.
  t.g.dmg_h = 7;
  t.g.eP1();
  EXPECT_EQ(t.f.heroAt(), "d4");
  t.f.ticks(1);
  EXPECT_EQ(t.f.heroAt(), "end_h");
  EXPECT_FALSE(t.g.h_hp_judge);
  t.f.ticks(1);
  EXPECT_EQ(t.f.root->currentFrame(), 244);
  EXPECT_TRUE(t.g.h_hp_judge);
  EXPECT_EQ(t.f.disk("s_nhp_h"), platform::StoreValue(0.0));
  EXPECT_EQ(t.f.sounds("fever1"), 1);
}

// The fight says it is lost over the fallen hero, until the town takes the screen.
TEST(HeroGuard, AKnockOutIsSaidOverTheFightFromItsFirstFrame) {
  Guarding t;
  t.g.nhp_h = 5;
  t.g.dmg_h = 7;
  t.g.eP1();
  EXPECT_FALSE(test::peek(*t.f.hero, "ko"));
  t.f.ticks(1);
  ASSERT_EQ(t.f.heroAt(), "end_h");
  EXPECT_TRUE(test::peek(*t.f.hero, "ko"));
  t.f.ticks(20);  // stopped on its last frame
  EXPECT_FALSE(t.f.hero->playing());
  EXPECT_TRUE(test::peek(*t.f.hero, "ko"));
}

// The right side tests on arrival, the wrong side one frame later.
TEST(HeroGuard, AGuardedHitThatEmptiesTheHpEndsTheFightToo) {
  struct Case {
    const char* state;
    const char* atOnce;
  };
  for (const Case& c : {Case{"df2", "end_h"}, Case{"df1", "df_p2"}}) {
    SCOPED_TRACE(c.state);
    Guarding t;
    t.g.nhp_h = 3;
    t.g.h_df = c.state;
    t.g.eK1();
    EXPECT_EQ(t.f.heroAt(), c.atOnce);
    t.f.ticks(1);
    EXPECT_EQ(t.f.heroAt(), "end_h");
    EXPECT_EQ(t.g.nhp_h, 0);
  }
}

}  // namespace
}  // namespace zuvo
