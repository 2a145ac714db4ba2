// The wrecked car comes back: for coins once, for gems once a free cycle,
// and for free after enough defeats; the badge and the hint follow it.
#include <gtest/gtest.h>

#include <string>

#include "town/factory_fixture.h"

namespace zuvo {
namespace {

using platform::StoreValue;
using test::Factory;
using test::factorySeed;

std::string window(const Factory& f) { return f.label("hero.car.recar"); }

// Defeats as the defeat steps count them, then a new visit of the factory.
void defeatsThenBack(Factory& f, int defeats) {
  f.leave();
  for (int i = 0; i < defeats; ++i) f.g.countCarReNum();
  f.enter();
}

TEST(CarRepair, TheCoinOfferComesFirstThenTheGemOfferOncePerFreeRepair) {
  Factory f(factorySeed(2, 2, 29, 15));
  f.smashCar(0);
  f.rg.ticks(10);  // past the crash run, which offers the repair
  EXPECT_EQ(window(f), "st2");
  f.rg.ticks(40);
  EXPECT_EQ(window(f), "end2");
  EXPECT_EQ(f.g.stw.find("st.waku").currentLabel(), "g");

  // One coin short: the notice, and nothing else.
  ASSERT_TRUE(f.rg.tap(f.find("hero.car.recar.reCar2.btn2")));
  EXPECT_EQ(f.g.stw.child("st").currentLabel(), "no_coin");
  EXPECT_EQ(f.g.carLv, 0);
  EXPECT_EQ(f.g.coin, 29);
  EXPECT_EQ(window(f), "end2");

  f.g.coin = 30;
  ASSERT_TRUE(f.rg.tap(f.find("hero.car.recar.reCar2.btn2")));
  EXPECT_EQ(f.g.coin, 0);
  EXPECT_EQ(f.rg.disk("s_coin"), StoreValue(std::int32_t{0}));
  EXPECT_EQ(f.rg.disk("s_carLv"), StoreValue(std::int32_t{8}));
  EXPECT_EQ(f.rg.disk("s_CheckReCarFast"), StoreValue(true));
  EXPECT_EQ(f.rg.disk("s_CheckReCar"), StoreValue(true));
  EXPECT_EQ(f.label("hero.car"), "re");
  EXPECT_EQ(window(f), "re2");
  // A second call pays nothing more: the car is whole.
  f.g.coin = 40;
  f.g.reCarFast();
  EXPECT_EQ(f.g.coin, 40);
  while (f.label("hero.car") != "stay_1") f.rg.stage.tick();
  EXPECT_EQ(f.label("bar_c"), "hp");
  EXPECT_EQ(f.g.stw.find("st.waku").currentLabel(), "");

  // The next wreck offers nothing: a paid repair since the last free one.
  f.smashCar(0);
  f.rg.ticks(60);
  EXPECT_EQ(f.find("hero.car.recar").currentFrame(), 1);

  // 25 defeats, and the factory repairs the car as it opens.
  defeatsThenBack(f, 25);
  EXPECT_EQ(f.g.carLv, 8);
  EXPECT_EQ(f.rg.disk("s_carReNum"), StoreValue(std::int32_t{0}));
  EXPECT_EQ(f.rg.disk("s_CheckReCar"), StoreValue(false));

  // The wreck after that offers gems, and they buy the repair.
  f.smashCar(0);
  f.rg.ticks(60);
  EXPECT_EQ(window(f), "end");
  EXPECT_EQ(f.find("hero.car.recar.jemW")->text("jemt").text, "15");
  ASSERT_TRUE(f.rg.tap(f.find("hero.car.recar.reCar.btn")));
  EXPECT_EQ(f.g.jem, 0);
  EXPECT_EQ(f.g.carLv, 8);
  EXPECT_EQ(window(f), "re");
}

// A factory visit with the car still wrecked shows the same offer, at rest.
TEST(CarRepair, TheOfferStandsAgainOnTheNextVisitAndNeverWithoutTheGemShop) {
  for (std::int32_t gemShop : {1, 2}) {
    Factory f(factorySeed(2, gemShop));
    f.smashCar(0);
    f.rg.ticks(60);
    f.leave();
    EXPECT_EQ(f.g.stw.find("st.waku").currentLabel(), "") << gemShop;  // leaving turns the highlight off
    f.enter();
    EXPECT_EQ(f.label("hero.car.car"), "s0");
    EXPECT_EQ(window(f), gemShop == 2 ? "end2" : "") << gemShop;
    if (gemShop == 2) {
      // Repaired from there, the body leaves the wreck for the untouched car.
      f.g.coin = 30;
      ASSERT_TRUE(f.rg.tap(f.find("hero.car.recar.reCar2.btn2")));
      while (f.label("hero.car") != "stay_1") f.rg.stage.tick();
      EXPECT_EQ(f.find("hero.car.car").currentFrame(), 1);
    }
  }
}

// On the way out the window still shows, but it takes no payment: a repair
// paid then would light the coin count over the town, its window gone
// before it turned the light off. Nor does a smash start then.
TEST(CarRepair, TheWindowAndTheStartAnswerOnlyWhileTheFactoryWaits) {
  Factory ready(factorySeed(2, 2));
  ASSERT_EQ(ready.label("hero.car"), "stay_1");
  ASSERT_TRUE(ready.rg.tap(ready.find("btn_fct.out.btn")));
  ready.rg.ticks(1);
  ready.rg.stage.press(*ready.find("hero.car.btn_p_1.btn").get());
  EXPECT_EQ(ready.rg.sounds("se_carstart"), 0);
  EXPECT_EQ(ready.label("hero.car"), "stay_1");

  Factory f(factorySeed(2, 2, 30));
  f.smashCar(0);
  f.rg.ticks(60);
  ASSERT_EQ(window(f), "end2");
  ASSERT_TRUE(f.rg.tap(f.find("btn_fct.out.btn")));
  f.rg.ticks(1);
  f.rg.tap(f.find("hero.car.recar.reCar2.btn2"));
  EXPECT_EQ(f.g.coin, 30);
  EXPECT_EQ(f.g.carLv, 0);
  for (int i = 0; i < 80 && f.g.stage_t->playing(); ++i) f.rg.stage.tick();
  ASSERT_EQ(f.g.stage_t.currentFrame(), 5);  // back in the town
  EXPECT_EQ(f.g.stw.find("st.waku").currentLabel(), "");
}

// The coin repair is offered once in the game and the gem repair once a
// cycle: each paid repair reaches the device in one flush, so a run cut off
// mid-way never keeps the spent offer with the car still wrecked.
TEST(CarRepair, APaidRepairReachesTheDeviceInOneFlush) {
  const struct {
    const char* button;
    bool coinRepairUsed;  // then the gem offer shows
    std::int32_t coin, jem;
  } cases[] = {{"hero.car.recar.reCar2.btn2", false, 0, 15}, {"hero.car.recar.reCar.btn", true, 30, 0}};
  for (const auto& c : cases) {
    Factory f(factorySeed(2, 2, 30, 15));
    f.g.CheckReCarFast = c.coinRepairUsed;
    f.smashCar(0);
    f.rg.ticks(60);
    const int flushes = f.rg.store().flushes();
    ASSERT_TRUE(f.rg.tap(f.find(c.button))) << c.button;
    EXPECT_EQ(f.rg.store().flushes(), flushes + 1) << c.button;
    EXPECT_EQ(f.rg.disk("s_carLv"), StoreValue(std::int32_t{8})) << c.button;
    EXPECT_EQ(f.rg.disk("s_CheckReCar"), StoreValue(true)) << c.button;
    EXPECT_EQ(f.rg.disk("s_coin"), StoreValue(c.coin)) << c.button;
    EXPECT_EQ(f.rg.disk("s_jem"), StoreValue(c.jem)) << c.button;
  }
}

// A stored level the car has not is a wreck the window can repair.
TEST(CarRepair, ACarLevelOutOfRangeShowsAndRepairsAsAWreck) {
  for (std::int32_t level : {9, -4}) {
    Factory f(test::seeded({{"s_carLv", level}, {"s_j_shopL", std::int32_t{2}}, {"s_coin", std::int32_t{30}}}));
    EXPECT_EQ(f.label("hero.car"), "clear2") << level;
    EXPECT_EQ(window(f), "end2") << level;
    ASSERT_TRUE(f.rg.tap(f.find("hero.car.recar.reCar2.btn2")));
    EXPECT_EQ(f.rg.disk("s_carLv"), StoreValue(std::int32_t{8})) << level;
    EXPECT_EQ(f.g.coin, 0) << level;
  }
}

TEST(CarRepair, OnlyDefeatsWhileWreckedCountAndTheBadgeShowsThem) {
  Factory f;
  defeatsThenBack(f, 30);  // the car is whole: these count for nothing
  EXPECT_EQ(f.g.carReNum, 0);
  f.smashCar(0);
  f.leave();
  struct Case {
    int defeats;  // in all since the wreck
    std::int32_t carReMax;
    double bar;
  };
  const Case cases[] = {{0, 25, 0}, {10, 25, 5.6}, {40, 25, 14}, {0, 0, 0}, {3, 0, 14}};
  for (const Case& c : cases) {
    f.g.carReNum = 0;
    for (int i = 0; i < c.defeats; ++i) f.g.countCarReNum();
    f.g.carReMax = c.carReMax;
    platform::Clip& badge = *f.find("carRepair").get();
    badge.gotoAndStop(10);
    EXPECT_NEAR(badge.child("wbar")->width, c.bar, 1e-9) << c.defeats << " of " << c.carReMax;
  }
  EXPECT_EQ(f.rg.disk("s_carReNum"), StoreValue(std::int32_t{3}));

  // The badge made anew repairs a car whose count has come, and shows it whole.
  f.g.carReMax = 25;
  for (std::int32_t count : {24, 25}) {
    f.enter();
    f.g.carReNum = count;
    f.leave();
    EXPECT_EQ(f.g.carLv, count == 25 ? 8 : 0);
    EXPECT_EQ(f.find("carRepair").currentFrame(), count == 25 ? 2 : 10);
  }
}

TEST(CarRepair, TheHintRepeatsWhileTheWreckIsUnanswered) {
  Factory f;
  f.smashCar(0);
  f.leave();
  platform::Clip& hint = *f.find("tu2").get();
  EXPECT_EQ(hint.currentLabel(), "lp");
  f.rg.ticks(20);
  EXPECT_EQ(hint.currentLabel(), "lp");
  // Once answered it bounces, and comes back to the hint after the bounce.
  f.g.fuki_tu = true;
  int ticks = 0;
  for (; hint.currentLabel() != "st" && ticks < 10; ++ticks) f.rg.stage.tick();
  EXPECT_LE(ticks, 5);
  for (ticks = 0; hint.currentLabel() != "lp" && ticks < 40; ++ticks) f.rg.stage.tick();
  EXPECT_EQ(ticks, 24);
}

// Fewer defeats for a wrecked car: the Car item from its level 0, the car character.
TEST(CarRepair, TheDefeatsNeededFallWithTheCarItemAndTheCarCharacter) {
  struct Case {
    std::int32_t item, level, room;
    std::int32_t needed;
  };
  const Case cases[] = {{0, 0, 0, 25}, {1, 0, 0, 23}, {1, 5, 0, 18}, {0, 3, 1, 23}, {1, 5, 1, 16}};
  for (const Case& c : cases) {
    test::World w(test::Start::Loaded);
    GameRoot& g = w.g();
    g.itemArr[3] = c.item;
    g.itemLv[3] = c.level;
    g.roomArr[4] = c.room;
    g.charaP[3] = 2;
    g.setReCarMax();
    EXPECT_EQ(g.carPlus, c.needed) << c.item << c.level << c.room;
    EXPECT_EQ(g.carReMax, c.needed) << c.item << c.level << c.room;
  }
}

}  // namespace
}  // namespace zuvo

namespace zuvo {
namespace {

// The hint says where the wreck is mended and what that costs: the offer the
// factory's window will make, or the free repair alone.
TEST(CarRepair, TheHintNamesTheFactorysPriceOrTheFreeRepair) {
  const struct {
    std::int32_t gemShop;
    bool coinRepairUsed, paidSinceFree;
    const char* first;
    const char* second;
  } cases[] = {
      {1, false, false, "Car wrecked! Repaired for free", "after 20 more foes beaten"},
      {2, false, false, "Car wrecked! Factory repair: 30 coins", "or free after 20 more foes beaten"},
      {2, true, false, "Car wrecked! Factory repair: 15 gems", "or free after 20 more foes beaten"},
      {2, true, true, "Car wrecked! Repaired for free", "after 20 more foes beaten"},
  };
  for (const auto& k : cases) {
    test::World rg(test::Start::Town, test::seeded({{"s_carLv", 0}, {"s_carReNum", 5}, {"s_j_shopL", k.gemShop},
                                                     {"s_CheckReCarFast", k.coinRepairUsed},
                                                     {"s_CheckReCar", k.paidSinceFree}}));
    platform::ClipRef text = rg.g().stage_t.find("tu2.text");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text("a").text, k.first);
    EXPECT_EQ(text->text("b").text, k.second);
  }
}

}  // namespace
}  // namespace zuvo
