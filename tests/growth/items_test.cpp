// The equipped item's points from each defeat, its level-ups and what they
// refresh, and the three read-outs that show it.
#include <gtest/gtest.h>

#include <string>

#include "growth/items.h"
#include "world/world.h"

namespace zuvo {
namespace {

using platform::StoreValue;
using test::Start;
using test::World;

// Item k owned and equipped at a level with its points, on a stage.
struct Equipped : World {
  // The order matters: ownership, level and nowItem must be in place before setItemExp derives the
  // threshold and the two setItemAb calls derive the bonus totals. Item must be a real index, as
  // it is used on the arrays unchecked.
  Equipped(std::int32_t item, std::int32_t level, std::int32_t points, std::int32_t stage) : World(Start::Loaded) {
    g().itemArr[item] = 1;
    g().itemLv[item] = level;
    g().itemP[item] = points;
    g().nowItem = item;
    g().nowStage = stage;
    g().setItemExp();
    g().setItemAb();
    g().setItemCharaAb();
  }
  // Each level-up raises one "lvI" popup, so this counts the level-ups announced so far.
  std::size_t banners() const { return popups("lvI").size(); }
};

// A defeat is worth the stage number: 11, 22, then 33 against a threshold of 30. The third one
// raises the level, starts the points again from 0, and moves the threshold to 150 and the attack
// bonus from 3 to 6.
TEST(ItemPoints, ALevelZeroItemOnStageElevenLevelsAtItsThirdDefeat) {
  Equipped e(0, 0, 0, 11);
  EXPECT_EQ(e.g().itemExp[0], 30);
  e.g().setItemP();
  e.g().setItemP();
  EXPECT_EQ(e.g().itemP[0], 22);
  EXPECT_EQ(e.banners(), 0u);
  e.g().setItemP();
  EXPECT_EQ(e.g().itemLv[0], 1);
  EXPECT_EQ(e.g().itemP[0], 0);  // the 3 points above the threshold are lost
  EXPECT_EQ(e.g().itemExp[0], 150);
  EXPECT_EQ(e.banners(), 1u);
  EXPECT_EQ(e.g().atPlus, 6);
  EXPECT_EQ(e.disk("s_itemLv"), StoreValue(IntList{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(e.disk("s_itemP"), StoreValue(IntList(16, 0)));
  EXPECT_EQ(e.disk("s_itemExp"), StoreValue(IntList{150, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// 4995 + 9 = 5004 passes 5000 and reaches level 5, the top. Unlike lower levels the points are not
// cleared, so the bar comes out slightly wider than its 37. The second defeat changes nothing and
// raises no second banner.
TEST(ItemPoints, TheTopLevelKeepsItsPointsAndTakesNoMore) {
  Equipped e(6, 4, 4995, 9);
  e.g().setItemP();
  EXPECT_EQ(e.g().itemLv[6], 5);
  EXPECT_EQ(e.g().itemP[6], 5004);
  EXPECT_EQ(e.g().gyPlus, 180);
  EXPECT_DOUBLE_EQ(growth::itemBarWidth(e.g()), 5004.0 / 5000 * 37);
  e.g().setItemP();
  EXPECT_EQ(e.g().itemLv[6], 5);
  EXPECT_EQ(e.g().itemP[6], 5004);
  EXPECT_EQ(e.banners(), 1u);
}

TEST(ItemPoints, ALevelUpRefreshesItsTotalAtOnceButTheCarWaitsForItsNextCount) {
  // Each row starts one point short of its threshold (30, 150 or 500 at levels 0, 1 and 2), and
  // stage 1 supplies that point. Cash is a double and the other totals are int32, hence two member
  // pointers of which exactly one is set.
  const struct {
    std::int32_t item, level, points;
    double GameRoot::*cash;
    std::int32_t GameRoot::*total;
    std::int32_t before, after;
  } cases[] = {
      {5, 2, 499, &GameRoot::cashPlus, nullptr, 150, 200},
      {4, 0, 29, nullptr, &GameRoot::criPlus, 20, 24},
      {13, 1, 149, nullptr, &GameRoot::ab5Plus, 20, 30},
      {3, 0, 29, nullptr, &GameRoot::carPlus, 23, 23},
      {3, 0, 29, nullptr, &GameRoot::carReMax, 25, 25},
  };
  for (const auto& c : cases) {
    Equipped e(c.item, c.level, c.points, 1);
    e.g().setReCarMax();
    // A marker value: if the level-up worked the car's figures out again, this 25 would be
    // overwritten.
    e.g().carReMax = 25;
    // A lambda, so that the total is read anew before and after the defeat.
    auto value = [&] { return c.cash ? e.g().*c.cash : e.g().*c.total; };
    EXPECT_EQ(value(), c.before) << c.item;
    e.g().setItemP();
    EXPECT_EQ(e.g().itemLv[c.item], c.level + 1) << c.item;
    EXPECT_EQ(value(), c.after) << c.item;
  }
}

TEST(ItemPoints, NoItemOrAStaleThresholdNeverIndexesOrDivides) {
  Equipped none(0, 0, 5, 3);
  none.g().nowItem = 100;
  // A marker showing that the ability points are still saved when no item is equipped. The index
  // 100 lies far outside the 16 items, so the item part has to be skipped.
  none.g().abP[2] = 7;
  none.g().setItemP();
  none.g().setItemExp();
  EXPECT_EQ(none.g().itemP[0], 5);
  EXPECT_EQ(none.disk("s_abP"), StoreValue(IntList{0, 0, 7, 0, 0, 0, 0, 0}));
  EXPECT_EQ(growth::itemBarWidth(none.g()), 0);

  // A threshold of 0 under an equipped item is taken afresh from its level.
  Equipped stale(2, 1, 0, 2);
  // With a threshold of 0, the 2 points of stage 2 would count as a level-up. The threshold is
  // first restored to level 1's 150, so the level stays and the points are kept.
  stale.g().itemExp[2] = 0;
  EXPECT_EQ(growth::itemBarWidth(stale.g()), 0);
  stale.g().setItemP();
  EXPECT_EQ(stale.g().itemLv[2], 1);
  EXPECT_EQ(stale.g().itemP[2], 2);
  EXPECT_EQ(stale.g().itemExp[2], 150);
}

TEST(ItemReadouts, IconStarsAndBarShowTheEquippedItem) {
  const struct {
    std::int32_t item, level, points;
    const char *icon, *stars;
    double bar;
  } cases[] = {
      {100, 0, 0, "", "", 0},          {1, 0, 0, "i1", "s0", 0}, {15, 5, 5000, "i15", "s5", 37},
      {8, 2, 250, "i8", "s2", 18.5},
  };
  for (const auto& c : cases) {
    // 100 means no item and cannot index the arrays, so the fixture is built on item 0 and nowItem
    // is set to 100 afterwards.
    Equipped e(c.item == 100 ? 0 : c.item, c.level, c.points, 1);
    e.g().nowItem = c.item;
    platform::ClipRef icon = e.stage.spawn("item_i_892", *e.root, 0, 0);
    platform::ClipRef stars = e.stage.spawn("item_s_891", *e.root, 0, 0);
    platform::ClipRef bar = e.stage.spawn("item_bar_star_889", *e.root, 0, 0);
    e.ticks(1);
    EXPECT_EQ(icon->currentFrameLabel(), c.icon) << c.item;
    EXPECT_EQ(stars->currentFrameLabel(), c.stars) << c.item;
    // Width is points over threshold times 37: 250 of 500 gives 18.5, and 5000 of 5000 the full
    // 37.
    EXPECT_DOUBLE_EQ(bar.child("bar")->width, c.bar) << c.item;
  }
}

}  // namespace
}  // namespace zuvo
