#include <gtest/gtest.h>

#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

using test::Start;
using test::World;

// Each state refreshes every read-out as it starts (the coins show what
// they hold then) and rests at its end without another.
TEST(StatusWindow, EveryStateRefreshesAndRests) {
  World rg{Start::Town};
  GameRoot& g = rg.g();
  std::int32_t coins = 100;
  for (auto [label, rest] : {std::pair{"op", 8}, {"end", 14}, {"st", 21}, {"bt_op", 29}, {"bt_end", 37}}) {
    g.coin = ++coins;
    g.stw.gotoAndPlay(label);
    EXPECT_EQ(rg.coinText(), std::to_string(coins)) << label;
    g.coin = 7;
    for (int i = 0; i < 12; ++i) rg.stage.tick();
    EXPECT_EQ(g.stw.currentFrame(), rest) << label;
    EXPECT_FALSE(g.stw->playing());
    EXPECT_EQ(rg.coinText(), std::to_string(coins)) << label;
  }
}

// The refresh in its order: the stamina bar, its background, the HP bar,
// then the coins and the gems, shown and saved.
TEST(StatusWindow, TheRefreshRedrawsEveryReadOutAndSavesTheCounts) {
  World rg{Start::Town};
  GameRoot& g = rg.g();
  g.stamina = 5;
  g.stamina_num = 10;
  g.nhp_h = 40;  // above the maximum of 27: the bar caps it
  g.coin = 321;
  g.jem = 12;
  g.setAllSt();
  EXPECT_EQ(rg.comboBar()->currentFrame(), 10);
  EXPECT_EQ(g.stw.find("st.combo_bg").currentFrame(), 5);
  EXPECT_EQ(g.nhp_h, 27);
  EXPECT_EQ(g.stw.find("st.bar_h")->width, 140);
  EXPECT_EQ(rg.coinText(), "321");
  EXPECT_EQ(g.stw.find("st.jemmc")->text("jemT").text, "12");
  EXPECT_EQ(rg.diskNumber("s_coin"), 321);
  EXPECT_EQ(rg.diskNumber("s_jem"), 12);
}

// The window is made with the root, before the store is read: it must not
// save the counts it holds then over the stored ones.
TEST(StatusWindow, NoRefreshBeforeTheStoreIsRead) {
  World rg{Start::Launch, test::seeded({{"s_tutorial", true}, {"s_coin", std::int32_t{500}}})};
  GameRoot& g = rg.g();
  ASSERT_TRUE(g.child("stw"));
  EXPECT_EQ(g.child("stw").currentFrame(), 1);
  EXPECT_EQ(test::peek(g, "stw.st.coinmc")->text("coinT").text, "");
  ASSERT_TRUE(rg.settle());
  EXPECT_EQ(g.coin, 500);
}

}  // namespace
}  // namespace zuvo
