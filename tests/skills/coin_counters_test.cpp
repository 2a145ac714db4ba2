/*
 * Sets counts directly on the game root, calls its routines and compares the text in the status
 * window with the flushed image of the store. The count in memory, the shown text and the saved
 * value are separate: an assignment changes the first, and setCion or setJem brings the others
 * into line. The shortage notices and the highlight are read from the clips' labels, classes and
 * frames.
 */
#include <gtest/gtest.h>

#include "world/world.h"

namespace zuvo {
namespace {

struct Counters : ::testing::Test {
  test::World rg{test::Start::Launch, test::seenOpening};
  GameRoot& g = rg.g();
  void SetUp() override { ASSERT_TRUE(rg.settle()); }
  std::string coinText() { return g.stw.find("st.coinmc")->text("coinT").text; }
  platform::ClipRef waku() { return g.stw.find("st.waku"); }
};

TEST_F(Counters, CountsAreShownThenSavedEvenWhenTheFlushFails) {
  for (int coin : {0, 35000}) {
    g.coin = coin;
    g.setCion();
    EXPECT_EQ(coinText(), std::to_string(coin));
    EXPECT_EQ(rg.si.memoryStore.flushedImage().at("s_coin"), platform::StoreValue(coin));
  }
  g.coin = 12;
  // The next flush alone fails: the text goes on to 12 while the image keeps the 35000 of the
  // loop, and the jem flush further down succeeds again.
  rg.si.memoryStore.failNextFlush();
  g.setCion();
  EXPECT_EQ(coinText(), "12");
  EXPECT_EQ(rg.si.memoryStore.flushedImage().at("s_coin"), platform::StoreValue(35000));
  g.jem = 7;
  g.setJem();
  EXPECT_EQ(g.stw.find("st.jemmc")->text("jemT").text, "7");
  EXPECT_EQ(rg.si.memoryStore.flushedImage().at("s_jem"), platform::StoreValue(7));
}

TEST_F(Counters, AnimationsChangeNoCountAndSaveNothing) {
  g.coin = 5;
  // Flushes are counted as well as values compared, so saving an unchanged count would be caught
  // too.
  const int flushes = rg.si.memoryStore.flushes();
  const std::string shown = coinText();
  g.boundCoin();
  EXPECT_EQ(g.stw.find("st").currentLabel(), "coin_get");
  EXPECT_EQ(g.stw.find("st.i_g").currentLabel(), "st");
  g.noMoney();
  EXPECT_EQ(g.stw.find("st").currentLabel(), "no_coin");
  EXPECT_EQ(g.stw.find("st.i_g").currentLabel(), "no");
  g.noJem();
  EXPECT_EQ(g.stw.find("st.i_j").currentLabel(), "no");
  EXPECT_EQ(coinText(), shown);
  EXPECT_EQ(g.coin, 5);
  EXPECT_EQ(rg.si.memoryStore.flushes(), flushes);
}

// A shortage is said over whatever screen is open (a room spawned over the
// status window hid a notice drawn with it), one notice at a time, and goes
// by itself.
TEST_F(Counters, AShortageIsSaidOnTopOfEveryScreenOnceAndGoesByItself) {
  g.stage().spawn("stw_st", g, 0, 0);  // a screen that stands over the status window
  g.noMoney();
  ASSERT_FALSE(g.children().empty());
  EXPECT_EQ(g.children().back()->name(), "shortage");
  EXPECT_EQ(g.children().back()->className(), "stw_short_coin");
  // Ten ticks into the coin notice the jem notice takes its place and gets a full time of its own:
  // it is still there 37 ticks later and gone at 39.
  rg.ticks(10);
  g.noJem();
  int notices = 0;
  for (const auto& c : g.children()) notices += c->name() == "shortage";
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(g.children().back()->className(), "stw_short_jem");
  rg.ticks(37);
  EXPECT_TRUE(test::peek(g, "shortage")) << "gone before it could be read";
  rg.ticks(2);
  EXPECT_FALSE(test::peek(g, "shortage"));
}

TEST_F(Counters, ALitHighlightStaysUntilPutOut) {
  g.wakuOff();  // nothing lit: nothing happens
  EXPECT_FALSE(g.wakuB);
  EXPECT_EQ(waku().currentFrame(), 1);
  g.wakuG();
  // A lit highlight ignores a second request, so the label stays "g".
  g.wakuJ();
  EXPECT_EQ(waku().currentLabel(), "g");
  EXPECT_TRUE(g.wakuB);
  g.wakuOff();
  g.wakuOff();
  EXPECT_EQ(waku().currentFrame(), 1);
  EXPECT_FALSE(g.wakuB);
  g.wakuJ();
  EXPECT_EQ(waku().currentLabel(), "j");
  for (auto [level, label] : {std::pair{3, "g"}, {4, "gj"}}) {
    // Put out first, since a lit highlight would keep its old label. Level 3 then gives "g" and
    // level 4 "gj".
    g.wakuOff();
    g.f_shopL = level;
    g.wakuGj();
    EXPECT_EQ(waku().currentLabel(), label) << level;
  }
}

}  // namespace
}  // namespace zuvo
