// The laboratory's last three products: each is paid, makes its item owned
// and holds the town's taps off until the clerk's animation ends.
#include <gtest/gtest.h>

#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

using platform::StoreValue;

struct Laboratory : test::World {
  Laboratory() : World(test::Start::Bare) {
    library.define(platform::TimelineBuilder("noweat_fixture").frames(2).label("on", 1).label("off", 2).build());
    platform::Clip& town = *replaceChild(*root, "stage_t", "fixture_container");
    root->stage_t = town.ref();
    replaceChild(town, "noweat", "noweat_fixture");
    startUp();
    root->stage_t.child("noweat").gotoAndStop("off");
  }
};

TEST(LateLaboProducts, EachIsPaidAndMakesItsItemOwned) {
  const struct {
    const char* routine;
    std::size_t product, item;
    std::int32_t coin, left;
    std::int32_t GameRoot::*bonus;
  } cases[] = {
      {"buy_laboProduct_18", 18, 13, 40000, 0, &GameRoot::ab5Plus},
      {"buy_laboProduct_19", 19, 14, 45000, 0, &GameRoot::ab6Plus},
      {"buy_laboProduct_20", 20, 15, 50000, 5000, &GameRoot::ab7Plus},
  };
  for (const auto& c : cases) {
    Laboratory l;
    l.root->coin = c.coin;
    l.forgetCalls();
    ASSERT_TRUE(l.root->callRoutine(c.routine));
    IntList products(21, 0), items(16, 0);
    products[c.product] = 1;
    items[c.item] = 1;
    EXPECT_EQ(l.root->coin, c.left) << c.routine;
    EXPECT_EQ(l.disk("s_coin"), StoreValue(c.left)) << c.routine;
    EXPECT_EQ(l.disk("s_laboProduct"), StoreValue(products)) << c.routine;
    EXPECT_EQ(l.disk("s_itemArr"), StoreValue(items)) << c.routine;
    EXPECT_EQ(l.root->stage_t.child("noweat").currentLabel(), "on") << c.routine;
    EXPECT_EQ(l.root.get()->*c.bonus, 10) << c.routine;
    // Unlocked in memory only: earlier item products have saved it.
    EXPECT_TRUE(l.root->itemOn) << c.routine;
    EXPECT_EQ(l.disk("s_itemOn"), StoreValue(false)) << c.routine;
  }
}

}  // namespace
}  // namespace zuvo
