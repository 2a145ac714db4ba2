// The food shop as the town opens it: its door and its knock-out return,
// the gem meals' counters across visits and defeats, a drink behind the
// town's blocker, and clicks where the inside is drawn.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "world/world.h"

namespace zuvo {
namespace {

using platform::Clip;
using platform::ClipRef;
using test::Start;
using test::World;

struct Visit {
  explicit Visit(int level, std::vector<std::pair<std::string, platform::StoreValue>> keys = {})
      : rg(Start::Town, seed(level, std::move(keys))) {
    rg.g().makeSounds();
  }
  static test::StoreSeed seed(int level, std::vector<std::pair<std::string, platform::StoreValue>> keys) {
    keys.emplace_back("s_f_shopL", level);
    keys.emplace_back("s_nhp_h", 10.0);
    return test::seeded(std::move(keys));
  }

  World rg;
  GameRoot& g = rg.g();

  Clip& town() const { return *g.stage_t.get(); }
  ClipRef shop(const std::string& path) const { return g.stage_t.find("shop." + path); }
  std::string blocker() const { return g.stage_t.child("noweat").currentLabel(); }
  void runToStop() {
    for (int i = 0; i < 80 && town().playing(); ++i) rg.ticks(1);
  }
  // In by the town's food-shop door, or home from a knock-out.
  void enter() {
    ASSERT_TRUE(rg.tap(g.stage_t.find("bg.s_f.btn_s1.btn")));
    runToStop();
    ASSERT_EQ(town().currentFrame(), 21);
  }
  void knockedOutEntry() {
    g.h_hp_judge = true;
    g.gotoAndPlay("go_t0");
    ASSERT_TRUE(rg.settle());
    runToStop();
    ASSERT_EQ(town().currentFrame(), 242);
    g.h_hp_judge = false;
  }
  void leave() {
    ASSERT_TRUE(rg.tap(g.stage_t.find("out.btn")));
    runToStop();
    ASSERT_EQ(town().currentFrame(), 5);
  }
  void untilBlockerOff(int max = 300) {
    for (int i = 0; i < max && blocker() == "on"; ++i) rg.ticks(1);
  }
};

// Eaten, meal 4 rests sold out through 29 defeats and visits; the 30th
// brings it back on the next visit.
TEST(FoodShopVisit, AGemMealComesBackThirtyDefeatsAfterItWasEaten) {
  Visit v(4, {{"s_jem", 10}});
  v.enter();
  ASSERT_EQ(v.shop("f4").currentFrame(), 1);
  ASSERT_TRUE(v.rg.tap(v.shop("f4.btn1")));
  EXPECT_EQ(v.g.jem, 0);
  EXPECT_EQ(v.g.fdCt[0], 0);
  EXPECT_EQ(v.rg.disk("s_fdCt"), platform::StoreValue(IntList{0, 30, 30}));
  EXPECT_EQ(v.shop("f4").currentFrame(), 2);
  v.untilBlockerOff();
  v.leave();
  for (int i = 0; i < 29; ++i) v.g.foodCt();
  v.enter();
  EXPECT_EQ(v.shop("f4").currentFrame(), 2);
  EXPECT_FALSE(test::peek(v.shop("f4"), "btn1"));  // nothing there to tap
  v.leave();
  v.g.foodCt();
  v.enter();
  EXPECT_EQ(v.shop("f4").currentFrame(), 1);
  EXPECT_EQ(v.g.fdCt, (IntList{30, 30, 30}));  // the door lowered the other two
}

// The door lowers the counters above the mark, in memory; the knock-out
// return lowers nothing.
TEST(FoodShopVisit, TheDoorLowersTheCountersAndTheKnockOutReturnDoesNot) {
  const struct {
    bool knockedOut;
    IntList after;
  } cases[] = {{false, {30, 30, 12}}, {true, {75, 31, 12}}};
  for (const auto& c : cases) {
    Visit v(2, {{"s_fdCt", IntList{75, 31, 12}}});
    if (c.knockedOut) {
      v.knockedOutEntry();
    } else {
      v.enter();
    }
    EXPECT_EQ(v.g.fdCt, c.after) << c.knockedOut;
    EXPECT_EQ(v.rg.disk("s_fdCt"), platform::StoreValue(IntList{75, 31, 12})) << c.knockedOut;
  }
}

// Home from a knock-out the hero rests at the counter knocked out, eats at
// once and then rests as usual.
TEST(FoodShopVisit, AKnockedOutHeroEatsAtOnceAndThenRests) {
  Visit v(2, {{"s_coin", 2}});
  v.g.nhp_h = 0;
  v.knockedOutEntry();
  EXPECT_EQ(v.shop("hito.eat").currentLabel(), "hp0");
  EXPECT_FALSE(v.shop("hito.eat")->playing());
  ASSERT_TRUE(v.rg.tap(v.shop("f1.btn1")));
  EXPECT_EQ(v.g.coin, 0);
  EXPECT_EQ(v.shop("hito.eat").currentLabel(), "eat");
  v.untilBlockerOff();
  EXPECT_EQ(v.g.nhp_h, 6);
  EXPECT_EQ(v.shop("hito.eat").currentFrame(), 1);
  v.leave();
}

// A drink: saved at the sale, the town held off until the hero has drunk it,
// then the new stamina on the status window.
TEST(FoodShopVisit, ADrinkHoldsTheTownUntilTheHeroHasDrunkIt) {
  Visit v(2, {{"s_coin", 500}, {"s_stamina", 4}});
  v.enter();
  ASSERT_TRUE(v.rg.tap(v.shop("s.btn1")));
  EXPECT_EQ(v.g.coin, 0);
  EXPECT_EQ(v.g.stamina, 5);
  EXPECT_EQ(v.rg.disk("s_stamina"), platform::StoreValue(std::int32_t{5}));
  int ticks = 0;
  for (; ticks < 300 && v.blocker() == "on"; ++ticks) {
    EXPECT_FALSE(v.rg.tap(v.g.stage_t.find("out.btn")));
    EXPECT_FALSE(v.rg.tap(v.shop("f1.btn1")));
    v.rg.ticks(1);
  }
  EXPECT_EQ(v.blocker(), "off");
  EXPECT_EQ(v.shop("hito.eat").currentFrame(), 1);
  EXPECT_EQ(v.rg.comboBar()->currentFrame(), 10);
  EXPECT_EQ(v.g.stw.find("st.combo_bg").currentFrame(), 5);
  EXPECT_EQ(v.g.coin, 0);
  v.leave();
}

// The inside stands under the status window, and every meal, the drink and
// the exit take a click where they are drawn, at every level.
TEST(FoodShopVisit, EveryButtonTakesAClickWhereItIsDrawn) {
  for (int level = 2; level <= 12; ++level) {
    Visit v(level);
    v.enter();
    const Clip& inside = *v.g.stage_t.child("shop").get();
    EXPECT_EQ(inside.y, 40);
    std::vector<std::string> paths{"shop.s.btn1", "out.btn"};
    if (level == 12) paths.erase(paths.begin());
    for (int n = 1; n <= level; ++n) paths.push_back("shop.f" + std::to_string(n) + ".btn1");
    for (const std::string& path : paths) {
      ClipRef b = v.g.stage_t.find(path);
      ASSERT_TRUE(b) << level << " " << path;
      EXPECT_LE(test::middleOf(*b.get()).second + b->height / 2, 320) << level << " " << path;
      EXPECT_TRUE(v.rg.clickReaches(b)) << level << " " << path;
    }
  }
}

}  // namespace
}  // namespace zuvo
