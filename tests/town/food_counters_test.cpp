#include <gtest/gtest.h>

#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

using test::Start;
using test::World;

platform::StoreValue list(IntList v) { return platform::StoreValue(std::move(v)); }

TEST(FoodCounters, ANewGameOffersEveryGemMealAndDefeatsBringOneBack) {
  World rg{Start::Loaded};
  GameRoot& g = rg.g();
  EXPECT_EQ(g.fdCt, (IntList{30, 30, 30}));
  g.foodReset2();  // meal 8 eaten
  EXPECT_EQ(rg.disk("s_fdCt"), list({30, 0, 30}));
  for (int i = 0; i < 29; ++i) g.foodCt();
  EXPECT_EQ(g.fdCt, (IntList{59, 29, 59}));
  EXPECT_EQ(rg.disk("s_fdCt"), list({59, 29, 59}));
  g.foodCt();
  EXPECT_EQ(g.fdCt[1], GameRoot::refoodP);  // available again
}

TEST(FoodCounters, EachResetEatsItsOwnMeal) {
  const struct {
    void (GameRoot::*reset)();
    IntList after;
  } cases[] = {{&GameRoot::foodReset1, {0, 41, 42}},
               {&GameRoot::foodReset2, {40, 0, 42}},
               {&GameRoot::foodReset3, {40, 41, 0}}};
  for (const auto& c : cases) {
    World rg{Start::Loaded};
    rg.g().fdCt = {40, 41, 42};
    (rg.g().*c.reset)();
    EXPECT_EQ(rg.disk("s_fdCt"), list(c.after));
  }
}

// The food shop's entrance caps the counters in memory; the list is the
// store's own, so the next flush of any key takes the capped one along.
TEST(FoodCounters, TheEntranceCapsInMemoryAndAnyFlushStoresIt) {
  World rg{Start::Loaded};
  GameRoot& g = rg.g();
  g.fdCt = {75, 12, 30};
  g.savefdCt();
  const int flushes = rg.si.memoryStore.flushes();
  g.foodRe();
  EXPECT_EQ(g.fdCt, (IntList{30, 12, 30}));
  EXPECT_EQ(rg.si.memoryStore.flushes(), flushes);
  EXPECT_EQ(rg.disk("s_fdCt"), list({75, 12, 30}));
  g.saveCoin();
  EXPECT_EQ(rg.disk("s_fdCt"), list({30, 12, 30}));
}

// A short list from the store counts the entries it has.
TEST(FoodCounters, AShortListCountsWhatItHas) {
  World rg{Start::Loaded};
  GameRoot& g = rg.g();
  g.fdCt = {5};
  g.foodCt();
  g.foodReset3();
  g.foodRe();
  EXPECT_EQ(g.fdCt, IntList{6});
}

TEST(FoodCounters, TheThresholdOfTheNextLevel) {
  World rg{Start::Loaded};
  GameRoot& g = rg.g();
  for (auto [level, want] : {std::pair{1, 7.0}, {2, 13.0}, {10, 61.0}, {0, 1.0}, {-3, -17.0}}) {
    g.h_level = level;
    g.set_expBar();
    EXPECT_EQ(g.lv_up_exp, want) << level;
  }
}

TEST(FoodCounters, TheMenuSlidesInAndOut) {
  World rg{Start::Town};
  GameRoot& g = rg.g();
  EXPECT_FALSE(g.fm.child("fMenu")->visible);
  g.foodMenuIn();
  EXPECT_EQ(g.fm.currentLabel(), "st");
  rg.ticks(10);
  EXPECT_EQ(g.fm.currentFrame(), 9);
  EXPECT_TRUE(g.fm.child("fMenu")->visible);
  g.foodMenuOut();
  EXPECT_EQ(g.fm.currentLabel(), "end");
  rg.ticks(10);
  EXPECT_EQ(g.fm.currentFrame(), 1);
  EXPECT_FALSE(g.fm.child("fMenu")->visible);
}

// A drink: one more attack a turn, saved, with its pop-up; the hero drinks
// behind the blocker, in a food shop whose hero figure comes later.
TEST(FoodCounters, AStaminaDrinkAddsAPointShowsItAndBlocksTheTown) {
  World rg{Start::Town, test::seeded({{"s_f_shopL", 3}})};
  GameRoot& g = rg.g();
  g.stamina = 5;
  g.add_stamina();
  EXPECT_EQ(g.stamina, 6);
  EXPECT_EQ(rg.disk("s_stamina"), platform::StoreValue(std::int32_t{6}));
  platform::Clip* popup = rg.last("staminaD");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->x, 180);
  EXPECT_EQ(popup->y, 70);
  rg.ticks(38);
  EXPECT_TRUE(rg.last("staminaD"));
  rg.ticks(1);
  EXPECT_FALSE(rg.last("staminaD"));  // gone at its frame 40

  ASSERT_TRUE(rg.tap(g.stage_t.find("bg.s_f.btn_s1.btn")));
  rg.ticks(15);
  ASSERT_EQ(g.stage_t.currentFrame(), 21);  // in the food shop
  g.animeStamina();
  EXPECT_EQ(g.stage_t.child("noweat").currentLabel(), "on");
  EXPECT_FALSE(rg.tap(g.stage_t.find("out.btn")));
}

}  // namespace
}  // namespace zuvo
