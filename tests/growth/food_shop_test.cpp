/*
 * Runs the food shop on a loaded game and checks what meals and drinks do to coins, gems, HP,
 * experience, stamina and the stored values. Some tests call the meal effects or expLevlUp
 * directly to pin the arithmetic; others tap buttons in a Shop and tick the stage, because the
 * outcome is spread over the frames of the effect and of the eating hero. The two routes share the
 * GameRoot fields, so each test sets its own purse and HP before acting.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/root_frames.h"
#include "world/world.h"

namespace zuvo {
namespace {

using test::Start;
using test::World;

// A loaded game with the food shop's inside at `level` where the town puts it.
struct Shop {
  // Level and experience are in place before setStatus and set_expBar, and HP is set after them.
  // It stands at 10, under the level 1 maximum of 27, so a meal is not refused as full.
  explicit Shop(int level, std::vector<std::string> pending = {})
      : game(test::Options(Start::Loaded).expecting(std::move(pending))) {
    g().f_shopL = level;
    g().h_level = 1;
    g().food_p = 0;
    g().setStatus();
    g().set_expBar();
    g().nhp_h = 10;
    g().bar_size_l = 50;
    g().makeSounds();
    g().gotoAndStop(kTownFirst);  // the town stands on its own frames only
    g().stage_t.child("noweat").gotoAndStop("off");
    enter();
  }
  // The inside made anew, as at each entry.
  void enter() {
    // Clips fetched through at() before this call belong to the previous inside and must be looked
    // up again.
    inside = game.replaceChild(*g().stage_t.get(), "shop", "shop_food");
    // The shop level is the frame number, and the frame decides which meals and which drink stand
    // in the shop.
    inside->gotoAndStop(g().f_shopL);
  }
  GameRoot& g() const { return *game.root; }
  platform::ClipRef at(const std::string& path) const { return inside->find(path); }
  std::string blocker() const { return g().stage_t.child("noweat").currentLabel(); }
  std::string hero() const { return at("hito.eat").currentLabel(); }

  World game;
  platform::Clip* inside = nullptr;
};

TEST(Meals, LevelsAndHealFromTheNewMaximum) {
  struct Case {
    int level;
    double exp;
    int meal;
    int levelAfter;
    double expAfter;
    double maxHp;
    double heal;
    int flushes;  // the levels with the remainder, then HP and experience
  };
  // Reaching the next level costs 1 + 6 x level. In the first row 5 held + 2 from the meal = 7,
  // exactly level 1's price, leaving 0. In the second, 1200 from the meal pays 1159 for nineteen
  // levels and leaves 41; the heal is 80% of the new maximum 76, 60.8 rounded up to 61.
  const Case cases[] = {
      {1, 5, 1, 2, 0, 29, 6, 3},
      {1, 0, 12, 20, 41, 76, 61, 3},
      // 115 x 0.01 x 20 lands just above 23 in doubles.
      {35, 0, 1, 35, 2, 115, 24, 2},
      {34, 0, 5, 34, 30, 112, 29, 2},
  };
  for (const Case& c : cases) {
    World game{Start::Loaded};
    GameRoot& g = *game.root;
    g.makeSounds();
    g.h_level = c.level;
    g.food_p = c.exp;
    g.setStatus();
    g.set_expBar();
    // Starting at 1 leaves room below the maximum, and the heal is read back as the difference
    // from it.
    g.nhp_h = 1;
    const int flushes = game.store().flushes();
    void (GameRoot::*const apply[])() = {&GameRoot::eF1, &GameRoot::eF2,  &GameRoot::eF3,  &GameRoot::eF4,
                                         &GameRoot::eF5, &GameRoot::eF6,  &GameRoot::eF7,  &GameRoot::eF8,
                                         &GameRoot::eF9, &GameRoot::eF10, &GameRoot::eF11, &GameRoot::eF12};
    (g.*apply[c.meal - 1])();
    SCOPED_TRACE("level " + std::to_string(c.level) + ", meal " + std::to_string(c.meal));
    EXPECT_EQ(g.h_level, c.levelAfter);
    EXPECT_EQ(g.food_p, c.expAfter);
    EXPECT_EQ(g.mhp_h, c.maxHp);
    EXPECT_EQ(g.nhp_h - 1, c.heal);
    EXPECT_EQ(g.lavelupcheck, c.levelAfter != c.level);
    EXPECT_EQ(game.store().flushes() - flushes, c.flushes);
    if (c.levelAfter != c.level) EXPECT_EQ(game.diskNumber("s_h_level"), c.levelAfter);
  }
}

// A stored experience far beyond any meal's: the levels come in one step and
// one flush, and none above the top level, whose maximum HP an int still holds.
TEST(Meals, AVastExperienceIsCountedAtOnce) {
  // The maxima in the meal table fit 24 + 2.6 x level, rounded. By that rule this level has
  // 2147483645, and one level more would give 2147483648, just past an int.
  constexpr std::int32_t kTop = 825955239;
  const struct {
    std::int32_t level;
    double exp;
    std::int32_t levelAfter;
    double expAfter;  // below 0: only its size is checked, it is too large to be exact
    int flushes;
  } cases[] = {
      {1, 1e10, 57735, 124796, 1},
      {1, 9e15, 54772256, 27555905, 1},
      {1, 1.4e19, kTop, -1, 1},
      {1, 1e300, kTop, -1, 1},
      {std::numeric_limits<std::int32_t>::min(), 0, kTop, -1, 1},  // thresholds below 0 pay out first
      {-1, -3, 1, 1, 1},
      {kTop, 1e300, kTop, 1e300, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", experience " + std::to_string(c.exp));
    World game{Start::Loaded};
    GameRoot& g = *game.root;
    g.h_level = c.level;
    g.food_p = c.exp;
    g.set_expBar();
    const int flushes = game.store().flushes();
    g.expLevlUp();
    EXPECT_EQ(g.h_level, c.levelAfter);
    EXPECT_EQ(g.lavelupcheck, c.levelAfter != c.level);
    EXPECT_EQ(game.store().flushes() - flushes, c.flushes);
    if (c.expAfter >= 0) {
      EXPECT_EQ(g.food_p, c.expAfter);
    } else {
      EXPECT_GE(g.food_p, g.lv_up_exp) << "what the top level cannot buy stays held";
    }
    // Without a flush the values set by hand above were not written by this call, so the disk has
    // nothing to compare.
    if (c.flushes == 0) continue;
    EXPECT_EQ(game.diskNumber("s_h_level"), c.levelAfter);
    EXPECT_EQ(game.diskNumber("s_food_p"), g.food_p);
    // The 6.0 keeps the product in doubles; at the top level it is near 5e9, beyond an int.
    EXPECT_EQ(g.lv_up_exp, 1 + 6.0 * c.levelAfter);
    EXPECT_GT(g.mhp_h, 0);
  }
}

// Taking a price from infinity leaves infinity, so no remainder could ever fall below the next
// price.
TEST(Meals, AnEndlessPurseOfExperienceBuysNoLevels) {
  World game{Start::Loaded};
  GameRoot& g = *game.root;
  g.h_level = 1;
  g.set_expBar();
  g.food_p = std::numeric_limits<double>::infinity();
  g.expLevlUp();
  EXPECT_EQ(g.h_level, 1);
  EXPECT_FALSE(g.lavelupcheck);
}

TEST(Meals, ASaleFillsTheHpAndTheHeroShowsItFull) {
  Shop shop(2);
  GameRoot& g = shop.g();
  // One below the maximum of 27: the heal of 6 overshoots to 32, and the cap shows only later, in
  // memory and not on disk.
  g.nhp_h = 26;
  g.coin = 2;
  ASSERT_TRUE(shop.game.tap(shop.at("f1.btn1")));
  EXPECT_EQ(g.coin, 0);
  EXPECT_EQ(shop.game.diskNumber("s_coin"), 0);
  EXPECT_EQ(shop.blocker(), "on");
  EXPECT_EQ(shop.hero(), "eat");
  EXPECT_EQ(shop.game.sounds("se_register"), 1);
  // Frame 1 of the effect: raised and stored uncapped.
  EXPECT_EQ(g.nhp_h, 32);
  EXPECT_EQ(shop.game.diskNumber("s_nhp_h"), 32);
  shop.game.ticks(19);
  EXPECT_EQ(g.nhp_h, 27);
  EXPECT_EQ(shop.game.diskNumber("s_nhp_h"), 32);
  EXPECT_EQ(shop.game.popups("f1").size(), 1u);
  shop.game.ticks(1);
  EXPECT_TRUE(shop.game.popups("f1").empty());
  // The blocker holds through the eating and opens in the full stretch.
  while (shop.at("hito.eat").currentFrame() < 67) {
    EXPECT_EQ(shop.blocker(), "on");
    shop.game.ticks(1);
  }
  EXPECT_EQ(shop.hero(), "full");
  shop.game.ticks(1);
  EXPECT_EQ(shop.blocker(), "off");
}

// With no coins the two-coin meal would sound se_nomoney if the price were looked at first;
// silence shows that full HP is checked before the purse.
TEST(Meals, AtFullHpAnyMealIsRefusedWithoutPayOrNotice) {
  Shop shop(12);
  GameRoot& g = shop.g();
  g.nhp_h = g.mhp_h;
  g.coin = 0;
  g.jem = 100;
  for (const char* meal : {"f1", "f12"}) {
    ASSERT_TRUE(shop.game.tap(shop.at(std::string(meal) + ".btn1")));
    EXPECT_EQ(shop.hero(), "full3");
    EXPECT_NE(shop.blocker(), "on");
  }
  EXPECT_EQ(g.coin, 0);
  EXPECT_EQ(g.jem, 100);
  EXPECT_EQ(shop.game.sounds("se_nomoney"), 0);
  EXPECT_TRUE(shop.game.popups("f1").empty());
}

TEST(Meals, TooFewCoinsOrGemsShowTheNoticeOnly) {
  Shop shop(4);
  GameRoot& g = shop.g();
  // Each purse is one short: f1 costs 2 coins and f4 costs 10 gems.
  g.coin = 1;
  g.jem = 9;
  ASSERT_TRUE(shop.game.tap(shop.at("f1.btn1")));
  ASSERT_TRUE(shop.game.tap(shop.at("f4.btn1")));
  EXPECT_EQ(g.coin, 1);
  EXPECT_EQ(g.jem, 9);
  EXPECT_EQ(shop.game.sounds("se_nomoney"), 2);
  EXPECT_NE(shop.blocker(), "on");
  EXPECT_EQ(g.nhp_h, 10);
}

TEST(Meals, AGemMealSellsOutAtOnceAndIsNotSoldBeforeItsRestock) {
  Shop shop(4);
  GameRoot& g = shop.g();
  g.jem = 10;
  ASSERT_TRUE(shop.game.tap(shop.at("f4.btn1")));
  EXPECT_EQ(g.jem, 0);
  EXPECT_EQ(g.fdCt[0], 0);  // the restock count starts again
  EXPECT_EQ(shop.at("f4").currentFrame(), 2);

  // Below the restock mark the sold-out button and the sale itself offer nothing.
  g.fdCt = {29, 30, 30};
  g.jem = 10;
  // HP is low so that the refusal below can come only from the restock count, not from a full
  // hero.
  g.nhp_h = 1;
  shop.enter();
  EXPECT_EQ(shop.at("f4").currentFrame(), 2);
  g.eatFood4();
  EXPECT_EQ(g.jem, 10);
  g.fdCt = {30, 30, 30};
  // The frame is chosen when the inside is made, so a changed count shows only after entering
  // again. At 29 the meal is sold out, at 30 it is back.
  shop.enter();
  EXPECT_EQ(shop.at("f4").currentFrame(), 1);
}

TEST(Meals, TheOutcomeRaisesTheMenusLevelAndBar) {
  Shop shop(2);
  GameRoot& g = shop.g();
  g.fm.gotoAndPlay("st");
  shop.game.ticks(7);
  ASSERT_EQ(g.fm.currentFrame(), 9);
  EXPECT_EQ(g.fm.find("fMenu.lvbg.lv")->text("lvT").text, "1");
  // The meal adds 6: 5 + 6 = 11, less 7 for level 2, leaves 4. The next price is 13 and the full
  // bar is 50 high, hence 4/13 of 50 at the end.
  g.food_p = 5;
  g.coin = 5;
  ASSERT_TRUE(shop.game.tap(shop.at("f2.btn1")));
  EXPECT_EQ(g.fm.find("fMenu.hero.iconL").currentLabel(), "eat");
  shop.game.ticks(19);
  EXPECT_EQ(g.h_level, 2);
  EXPECT_EQ(shop.game.popups("lv").size(), 1u);
  EXPECT_EQ(g.fm.find("fMenu.lvbg.lv")->text("lvT").text, "2");
  EXPECT_EQ(g.fm.find("fMenu.hero.iconL").currentLabel(), "up");
  EXPECT_DOUBLE_EQ(g.fm.find("fMenu.fd_bar")->height, 4.0 / 13 * 50);
}

TEST(Drinks, TheExactPriceBuysTheDrinkAndItsSignTakesTheNextTaps) {
  Shop shop(2);
  const auto staminaBefore = shop.g().stamina;
  GameRoot& g = shop.g();
  g.coin = 500;
  ASSERT_EQ(shop.at("fs").currentFrame(), 1);
  ASSERT_TRUE(shop.game.tap(shop.at("s.btn1")));
  EXPECT_EQ(g.coin, 0);
  EXPECT_EQ(g.fStamina, (IntList{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(shop.game.disk("s_fStamina"), platform::StoreValue(g.fStamina));
  EXPECT_EQ(g.stamina, staminaBefore + 1);
  EXPECT_EQ(shop.game.disk("s_stamina"), platform::StoreValue(g.stamina));
  EXPECT_EQ(shop.at("fs").currentFrame(), 3);
  EXPECT_EQ(shop.game.sounds("se_register"), 1);
  shop.game.ticks(12);
  EXPECT_EQ(shop.at("fs").currentFrame(), 2);
  // Bought: the sign takes the tap, and the sale itself refuses a second time.
  g.coin = 1000;
  EXPECT_FALSE(shop.game.tap(shop.at("s.btn1")));
  // Called directly, past the sign, to show that the sale has its own check and does not rely on
  // the button being covered.
  g.eatStamina1();
  EXPECT_EQ(g.coin, 1000);
  // Made anew, as at the next entry after a restart: bought at once.
  shop.enter();
  EXPECT_EQ(shop.at("fs").currentFrame(), 2);
}

TEST(Drinks, OneCoinShortShowsTheNoticeOnly) {
  Shop shop(2);
  GameRoot& g = shop.g();
  g.coin = 499;
  ASSERT_TRUE(shop.game.tap(shop.at("s.btn1")));
  EXPECT_EQ(g.coin, 499);
  EXPECT_EQ(g.fStamina[0], 0);
  EXPECT_EQ(shop.game.sounds("se_nomoney"), 1);
  EXPECT_EQ(shop.at("fs").currentFrame(), 1);
}

TEST(Drinks, EachLevelSellsItsOwnDrinkAndItsNewestMeal) {
  // Drinks begin at shop level 2, so ten levels match the ten fStamina slots. Class numbers go up
  // by 3: level 2 has food_stamina1_565 and level 11 has food_stamina10_592.
  for (int level = 2; level <= 11; ++level) {
    Shop shop(level);
    EXPECT_EQ(shop.at("fs")->className(), "food_stamina" + std::to_string(level - 1) + "_" +
                                              std::to_string(565 + 3 * (level - 2)));
    EXPECT_TRUE(shop.at("f" + std::to_string(level)));
  }
}

TEST(Drinks, TheDrinkingHeroShowsTheNewStaminaAndOpensTheBlocker) {
  Shop shop(2);
  GameRoot& g = shop.g();
  // The animation is played without a sale, so the stamina and the blocker are put in place by
  // hand.
  g.stamina = 14;
  g.stage_t.child("noweat").gotoAndStop("on");
  shop.at("hito.eat").gotoAndPlay("stamina");
  while (shop.at("hito.eat").currentFrame() < 227) shop.game.ticks(1);
  EXPECT_EQ(shop.blocker(), "on");
  shop.game.ticks(1);
  EXPECT_EQ(g.stamina_num, 1);
  EXPECT_EQ(shop.game.comboBar()->currentFrame(), 1);
  EXPECT_EQ(shop.blocker(), "off");
  EXPECT_EQ(shop.at("hito.eat").currentFrame(), 1);
  EXPECT_EQ(shop.game.sounds("se_level"), 1);
}

}  // namespace
}  // namespace zuvo
