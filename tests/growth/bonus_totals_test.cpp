// The bonus totals by item level, with and without the mansion characters,
// the crosswise pairing of boosters and powers, and the triple-coin draw.
#include <gtest/gtest.h>

#include <string>

#include "growth/bonus_totals.h"
#include "world/world.h"

namespace zuvo {
namespace {

using platform::StoreValue;
using test::Start;
using test::World;

TEST(BonusTotals, ANewGameHasNothingButTheCarsFullWaitAndTheAbilityLevels) {
  World w(Start::Town);
  GameRoot& g = w.g();
  EXPECT_EQ((IntList{g.atPlus, g.dfPlus, g.boxPlus, g.criPlus, g.gyPlus, g.gy2Plus, g.tBox, g.critical, g.gyNum,
                     g.gy2Num}),
            IntList(10, 0));
  EXPECT_EQ(g.cashPlus, 0);
  EXPECT_EQ((IntList{g.ab0Plus, g.ab1Plus, g.ab2Plus, g.ab3Plus, g.ab4Plus, g.ab5Plus, g.ab6Plus, g.ab7Plus}),
            IntList(8, 0));
  // 25 is the wait with no item and no character; what is owned shortens it.
  EXPECT_EQ(g.carPlus, 25);
  EXPECT_EQ(g.carReMax, 25);
  EXPECT_EQ((IntList{g.ap0, g.ap1, g.ap2, g.ap3, g.ap4, g.ap5, g.ap6, g.ap7}), IntList(8, 1));
  EXPECT_EQ(g.sCar, 8);
  EXPECT_FALSE(g.checkCash);
}

TEST(BonusTotals, EachTotalByItemLevelWithAndWithoutItsCharacter) {
  struct Row {
    std::int32_t level, box, car, cri;
    double cash;
    std::int32_t gy, gy2, atk, booster;
  };
  // Level 0 of an owned item already counts. Each level then adds a fixed step, such as 20 to box
  // and 4 to cri, while car falls by 1.
  const Row rows[] = {
      {0, 150, 23, 20, 50, 80, 40, 3, 10},    {1, 170, 22, 24, 100, 100, 50, 6, 20},
      {2, 190, 21, 28, 150, 120, 60, 9, 30},  {3, 210, 20, 32, 200, 140, 70, 12, 40},
      {4, 230, 19, 36, 250, 160, 80, 15, 50}, {5, 250, 18, 40, 300, 180, 90, 18, 60},
  };
  for (bool characters : {false, true}) {
    for (const Row& r : rows) {
      // A new world for each row, so no total or stored value carries over from the row before.
      World w(Start::Loaded);
      GameRoot& g = w.g();
      g.itemArr.assign(16, 1);
      g.itemLv.assign(16, r.level);
      g.abLv.assign(8, 0);
      if (characters) {
        g.roomArr = {1, 1, 1, 1, 1, 1, 1};
        // The characters are switched on from the rooms before the totals are worked out. Their
        // share is flat at every item level: at level 3 box is 210 + 200 = 410 and the car's wait
        // is 20 - 2 = 18.
        g.charaSwitch();
      }
      g.setItemCharaAb();
      g.setItemAb();
      const std::string what = "level " + std::to_string(r.level) + (characters ? " with characters" : "");
      EXPECT_EQ(g.boxPlus, r.box + (characters ? 200 : 0)) << what;
      EXPECT_EQ(g.tBox, g.boxPlus) << what;
      EXPECT_EQ(g.carPlus, r.car - (characters ? 2 : 0)) << what;
      EXPECT_EQ(g.criPlus, r.cri + (characters ? 20 : 0)) << what;
      EXPECT_EQ(g.cashPlus, r.cash + (characters ? 80 : 0)) << what;
      EXPECT_EQ(g.gyPlus, r.gy + (characters ? 100 : 0)) << what;
      EXPECT_EQ(g.gy2Plus, r.gy2 + (characters ? 50 : 0)) << what;
      // The fight's copies reach the store as they are worked out.
      EXPECT_EQ(w.disk("s_critical"), StoreValue(g.criPlus)) << what;
      EXPECT_EQ(w.disk("s_gyNum"), StoreValue(g.gyPlus)) << what;
      EXPECT_EQ(w.disk("s_gy2Num"), StoreValue(g.gy2Plus)) << what;
      EXPECT_EQ(g.atPlus, r.atk) << what;
      EXPECT_EQ(g.dfPlus, r.atk) << what;
      EXPECT_EQ((IntList{g.ab0Plus, g.ab1Plus, g.ab2Plus, g.ab3Plus, g.ab4Plus, g.ab5Plus, g.ab6Plus, g.ab7Plus}),
                IntList(8, r.booster))
          << what;
      // The car's wait follows at its own refresh only.
      EXPECT_EQ(g.carReMax, 0) << what;
      g.setReCarMax();
      EXPECT_EQ(g.carReMax, g.carPlus) << what;
    }
  }
}

TEST(BonusTotals, ItemsNotOwnedAddNothingToTheChancesAndTheCar) {
  World w(Start::Loaded);
  GameRoot& g = w.g();
  // Levels without ownership: `itemArr` is left alone, so level 3 must count for nothing.
  g.itemLv.assign(16, 3);
  g.roomArr = {1, 0, 0, 0, 1, 0, 0};  // character 4 alone
  g.charaSwitch();
  g.setItemCharaAb();
  g.setItemAb();
  EXPECT_EQ((IntList{g.boxPlus, g.criPlus, g.gyPlus, g.gy2Plus, g.atPlus, g.ab0Plus}), IntList(6, 0));
  EXPECT_EQ(g.cashPlus, 0);
  // The character's 2 comes off the bare 25 even though the car's item is not owned.
  EXPECT_EQ(g.carPlus, 23);
}

TEST(BonusTotals, ABoosterFeedsThePowerOfItsCrosswiseFamily) {
  World w(Start::Loaded);
  GameRoot& g = w.g();
  g.itemArr[9] = 1;
  g.itemLv[9] = 2;
  g.abLv[4] = 3;
  // A marker value: item 9 must rework only the power it feeds, so the 7 has to survive.
  g.ap0 = 7;
  g.setItemAb();
  EXPECT_EQ(g.ab1Plus, 30);
  // Item 9 at level 2 boosts by 10 + 2 x 10 = 30, and the family's own level 3 is added to that.
  EXPECT_EQ(g.ap4, 33);
  EXPECT_EQ(g.ap0, 7);
}

TEST(BonusTotals, TripleCoinsWhenTheDrawIsBelowTheGoldChance) {
  const struct {
    double cashPlus, draw;
    // The chance is `cashPlus` in thousandths and the comparison is strict: 50 gives 0.05, so a
    // draw of 0.049 triples and 0.05 does not. With 0 even the lowest draw fails.
    bool triple;
  } cases[] = {{50, 0.049, true}, {50, 0.05, false}, {0, 0.0, false}, {300, 0.2999, true}};
  for (const auto& c : cases) {
    World w(Start::Loaded);
    w.g().cashPlus = c.cashPlus;
    // Starts at the opposite of the expected answer, so `cP` has to write the flag in both
    // directions.
    w.g().checkCash = !c.triple;
    w.random().queue(c.draw);
    w.g().cP();
    EXPECT_EQ(w.g().checkCash, c.triple) << c.cashPlus << " " << c.draw;
  }
}

TEST(BonusText, ShortestDecimalWithItsSigns) {
  const struct {
    double value;
    bool percent;
    // Whole numbers lose their decimals, quotients such as 2.8 show no rounding tail, and zero
    // still takes a plus.
    const char* text;
  } cases[] = {{24.0 / 10, true, "+2.4%"}, {150.0 / 10, true, "+15%"}, {3, false, "+3"}, {0, true, "+0%"},
               {28.0 / 10, true, "+2.8%"}};
  for (const auto& c : cases) EXPECT_EQ(growth::bonusText(c.value, c.percent), c.text);
}

}  // namespace
}  // namespace zuvo
