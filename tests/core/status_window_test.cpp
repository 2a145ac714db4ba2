#include <gtest/gtest.h>

#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

using test::Start;
using test::World;

// The read-outs' refresh is a routine not built yet: its calls are counted.
int refreshes(World& w) { return w.calls("setAllSt"); }

// Each state refreshes every read-out as it starts and rests at its end.
TEST(StatusWindow, EveryStateRefreshesAndRests) {
  World rg{Start::Town};
  GameRoot& g = rg.g();
  for (auto [label, rest] : {std::pair{"op", 8}, {"end", 14}, {"st", 21}, {"bt_op", 29}, {"bt_end", 37}}) {
    const int before = refreshes(rg);
    g.stw.gotoAndPlay(label);
    EXPECT_EQ(refreshes(rg), before + 1) << label;
    for (int i = 0; i < 12; ++i) rg.stage.tick();
    EXPECT_EQ(g.stw.currentFrame(), rest) << label;
    EXPECT_FALSE(g.stw->playing());
    EXPECT_EQ(refreshes(rg), before + 1) << label;
  }
}

// The window is made with the root, before the store is read: it must not
// save the counts it holds then over the stored ones.
TEST(StatusWindow, NoRefreshBeforeTheStoreIsRead) {
  World rg{Start::Launch, test::seeded({{"s_tutorial", true}, {"s_coin", std::int32_t{500}}})};
  GameRoot& g = rg.g();
  ASSERT_TRUE(g.child("stw"));
  EXPECT_EQ(g.child("stw").currentFrame(), 1);
  EXPECT_EQ(refreshes(rg), 0);
  ASSERT_TRUE(rg.settle());
  EXPECT_EQ(g.coin, 500);
}

}  // namespace
}  // namespace zuvo
