// The dojo as the town opens it: at every level each scroll takes a click
// where it is drawn, and an open one's buttons and description stay clear
// of the hero beside the shelf.
#include <gtest/gtest.h>

#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

using platform::Clip;
using platform::ClipRef;

double rightEdge(const Clip& c) { return test::middleOf(c).first + c.width / 2; }
double leftEdge(const Clip& c) { return test::middleOf(c).first - c.width / 2; }

TEST(DojoVisit, EveryScrollAndItsButtonsTakeAClickWhereDrawn) {
  for (int level = 2; level <= 9; ++level) {
    test::World rg(test::Start::Town, test::seeded({{"s_d_shopL", level}}));
    GameRoot& g = rg.g();
    ASSERT_TRUE(rg.tap(g.stage_t.find("bg.s_d.btn_s2.btn")));
    for (int i = 0; i < 40 && g.stage_t->playing(); ++i) rg.ticks(1);
    ASSERT_EQ(g.stage_t.currentFrame(), 47);
    EXPECT_EQ(g.stage_t.child("shop")->y, 40);
    const Clip& hero = *g.stage_t.find("shop.hero").get();
    for (int slot = 1; slot <= 4; ++slot) {
      const std::string m = "shop.m" + std::to_string(slot);
      if (level == 2 && slot == 3) continue;
      SCOPED_TRACE("level " + std::to_string(level) + ", " + m);
      ASSERT_TRUE(rg.clickReaches(g.stage_t.find(m + ".btn1")));
      ASSERT_TRUE(rg.tap(g.stage_t.find(m + ".btn1")));
      for (int i = 0; i < 20 && g.stage_t.find(m)->playing(); ++i) rg.ticks(1);
      EXPECT_TRUE(rg.clickReaches(g.stage_t.find(m + ".btn2")));
      EXPECT_TRUE(rg.clickReaches(g.stage_t.find(m + ".btn3")));
      EXPECT_LE(rightEdge(*g.stage_t.find(m + ".com.txt").get()), leftEdge(hero));
      ASSERT_TRUE(rg.tap(g.stage_t.find(m + ".btn2")));
      for (int i = 0; i < 20 && g.stage_t.find(m)->playing(); ++i) rg.ticks(1);
    }
    EXPECT_TRUE(rg.clickReaches(g.stage_t.find("out.btn")));
  }
}

}  // namespace
}  // namespace zuvo
