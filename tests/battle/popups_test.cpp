/*
 * Checks the clips that pop up over a fight: damage and coin numbers, bonus signs and level-up
 * banners. A creator method on GameRoot reads its amount from a field, may store the padded text
 * in another, and adds a clip on top of the root's children; the clip then runs on its own and
 * removes itself at its last frame. The tests set the field, call the creator, and read the text
 * back from the clip with World::shown, so they cover what the player sees as well as the stored
 * values.
 */
#include <gtest/gtest.h>

#include <functional>

#include "battle/popups.h"
#include "world/world.h"

namespace zuvo {
namespace {

// Short numbers are filled up with the letter a: 250 has three digits and gets two. Longer ones
// are not cut here, so 123456 keeps its six characters.
TEST(NumberString, FillsOnTheLeftToFiveCharacters) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "aaaa0"}, {7, "aaaa7"}, {250, "aa250"}, {9999, "a9999"}, {12345, "12345"}, {123456, "123456"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(battle::numberString(value), text);
}

struct Popups : ::testing::Test {
  test::World b{test::Start::Fight};
  GameRoot& g = *b.root;
};

// The stored text keeps all six digits; the cut to five happens in the clip that shows it.
TEST_F(Popups, NumberShowsTheFirstFiveCharacters) {
  g.dmg_e = 123456;
  g.addd();
  EXPECT_EQ(g.dmageNum, Untyped(std::string("123456")));
  EXPECT_EQ(test::World::shown(*b.last("m1")), "12345");
}

TEST_F(Popups, TwoInOneTickEachShowTheirOwnNumberTheLaterOnTop) {
  g.dmg_e = 7;
  g.addd();
  g.dmg_e = 9999;
  g.addd();
  auto shown = b.popups("m1");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(test::World::shown(*shown[0]), "aaaa7");
  EXPECT_EQ(test::World::shown(*shown[1]), "a9999");
  EXPECT_EQ(g.children().back().get(), shown[1]);
  // Both pop-ups were fed through the same fields, so the first must keep its own number while it
  // runs and not pick up the later 9999.
  b.ticks(3);
  EXPECT_EQ(test::World::shown(*shown[0]), "aaaa7");
}

TEST_F(Popups, EachCreatorPlacesItsClipAndItGoesAtItsLastFrame) {
  struct Case {
    void (GameRoot::*creator)();
    const char* className;
    double x, y;
    int lastFrame;
  };
  const Case cases[] = {
      {&GameRoot::add_d_h, "m0", 50, 100, 16},     {&GameRoot::add_d_h1, "m0", 50, 100, 16},
      {&GameRoot::add_d_h2, "m0", 50, 100, 16},    {&GameRoot::add_d_b, "m0", 50, 100, 16},
      {&GameRoot::add_d_e, "m1", 120, 90, 16},     {&GameRoot::addd, "m1", 120, 90, 16},
      {&GameRoot::add_spp2_d_e, "m1", 120, 90, 16}, {&GameRoot::add_spk4_d_e, "m1", 120, 90, 16},
      {&GameRoot::add_critical, "m2", 120, 90, 22}, {&GameRoot::add_coin_n, "m5", 55, 100, 40},
      {&GameRoot::add_nc, "nc", 160, 0, 16},       {&GameRoot::add_gb5, "gb5", 0, 0, 11},
      {&GameRoot::add_gb6, "gb6", 0, 0, 12},       {&GameRoot::add_gb7, "gb7", 0, 0, 12},
      {&GameRoot::add_gb8, "gb8", 0, 0, 14},       {&GameRoot::add_gb9, "gb9", 0, 0, 14},
      {&GameRoot::add_gb10, "gb10", 0, 0, 14},     {&GameRoot::add_coin_f, "gf", 0, 0, 11},
      {&GameRoot::add_coin_f2, "gf2", 0, 0, 11},   {&GameRoot::add_coin_f3, "gf3", 0, 0, 11},
      {&GameRoot::add_coin_f4, "gf4", 0, 0, 11},   {&GameRoot::add_lv, "lv", 0, 0, 35},
      {&GameRoot::add_lvItem, "lvI", 0, 0, 55},    {&GameRoot::add_lvP, "lvP", 0, 0, 55},
      {&GameRoot::add_lvK, "lvK", 0, 0, 55},
  };
  g.lvab = "ab3";  // the family a level-up banner shows
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    // Counted anew for each creator, so the same number also proves at the end that the clip took
    // itself off.
    const std::size_t before = g.children().size();
    std::invoke(c.creator, g);
    ASSERT_EQ(g.children().size(), before + 1);
    platform::Clip* p = g.children().back().get();
    EXPECT_EQ(p->className(), c.className);
    EXPECT_EQ(p->x, c.x);
    EXPECT_EQ(p->y, c.y);
    // A ClipRef turns false once its clip is gone, which lets the check after the last tick ask
    // about a removed clip; the raw pointer could not be used for that.
    platform::ClipRef ref = p->ref();
    // A new clip stands on frame 1, so n ticks bring it to frame n + 1. For "m0" with 16 frames,
    // 14 ticks reach frame 15, and one more enters frame 16, where it is removed.
    b.ticks(c.lastFrame - 2);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref.currentFrame(), c.lastFrame - 1);
    b.ticks(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(g.children().size(), before);
  }
}

TEST_F(Popups, TextsOfTheHeroDamageAndSpecialHits) {
  // Four different amounts, so a creator that read its neighbour's field would show up in the
  // text.
  g.dmg_h = 5;
  g.dmg_h1 = 30;
  g.dmg_h2 = 999;
  g.dmg_b = 1;
  g.add_d_h();
  g.add_d_h1();
  g.add_d_h2();
  g.add_d_b();
  auto hero = b.popups("m0");
  ASSERT_EQ(hero.size(), 4u);
  EXPECT_EQ(test::World::shown(*hero[0]), "aaaa5");
  EXPECT_EQ(test::World::shown(*hero[1]), "aaa30");
  EXPECT_EQ(test::World::shown(*hero[2]), "aa999");
  EXPECT_EQ(test::World::shown(*hero[3]), "aaaa1");

  // Kick special k shows entry k + 3 plus the 0-or-1 draw.
  g.spDmg = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  // Kick special 1 with draw 1 reads index 1 + 3 + 1 = 5, which holds 15.
  g.r_d = 1;
  g.add_spk1_d_e();
  EXPECT_EQ(test::World::shown(*b.last("m1")), "aaa15");
  g.r_d = 0;
  // Punch special 3 with draw 0 reads index 2, which holds 12.
  g.add_spp3_d_e();
  EXPECT_EQ(test::World::shown(*b.last("m1")), "aaa12");
}

TEST_F(Popups, CoinNumberPaysTheRewardAndShowsIt) {
  g.coin = 100;
  g.cash = 250;
  // The creator itself pays the reward, 100 + 250 = 350, at once and not when the clip ends.
  // Calling it is therefore more than a display step.
  g.add_coin_n();
  EXPECT_EQ(g.coin, 350);
  EXPECT_EQ(g.coinNum, Untyped(std::string("aa250")));
  EXPECT_EQ(test::World::shown(*b.last("m5")), "aa250");
}

TEST_F(Popups, LevelUpBannersSoundOnTheirThirdFrame) {
  g.lvab = "ab6";
  for (auto creator : {&GameRoot::add_lv, &GameRoot::add_lvItem, &GameRoot::add_lvP, &GameRoot::add_lvK}) {
    // The count runs on over all banners, so each creator is measured against the value just
    // before it.
    const int before = b.si.sound.effectsPlayed("se_levelup");
    std::invoke(creator, g);
    b.ticks(1);
    EXPECT_EQ(b.si.sound.effectsPlayed("se_levelup"), before);
    b.ticks(1);
    EXPECT_EQ(b.si.sound.effectsPlayed("se_levelup"), before + 1);
  }
  // The ability banners show the family that rose.
  EXPECT_EQ(b.last("lvP")->find("ab")->currentFrameLabel(), "ab6");
  EXPECT_EQ(b.last("lvK")->find("ab")->currentFrameLabel(), "ab6");
}

// Starting the drop raises noget and clears both tap flags that were set beforehand, all inside
// the call and before any frame runs.
TEST_F(Popups, CoinDropHoldsExitsWhileItRuns) {
  g.taxitap = true;
  g.heritap = true;
  g.cash = 40;
  g.add_coin();
  EXPECT_TRUE(g.noget);
  EXPECT_FALSE(g.taxitap);
  EXPECT_FALSE(g.heritap);
  platform::Clip* drop = b.last("g1");
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->x, 120);
  EXPECT_EQ(drop->y, 115);
}

}  // namespace
}  // namespace zuvo
