#include <gtest/gtest.h>

#include <string>

#include "hero_fixture.h"

namespace zuvo {
namespace {

// A click in the middle of where a button is drawn, as the window sends it:
// nothing drawn over it may take it first.
bool clickOn(test::HeroFight& f, const std::string& path) {
  platform::ClipRef b = f.find(path);
  if (!b) return false;
  double x = b->width / 2, y = b->height / 2;
  for (const platform::Clip* c = b.get(); c; c = c->parent()) {
    x += c->x;
    y += c->y;
  }
  f.stage.pointerDown(x, y);
  f.stage.pointerUp(x, y);
  return true;
}

TEST(HeroButtons, PunchKickHighLowAndNextAnswerClicksWhereTheyAreDrawn) {
  for (const char* side : {"btnP", "btnK"}) {
    SCOPED_TRACE(side);
    test::HeroFight f;
    ASSERT_TRUE(clickOn(f, std::string("s_b.mc_h.h.btnPK_MC.") + side));
    EXPECT_EQ(f.heroAt(), side == std::string("btnP") ? "p1" : "k1");
  }
  for (const char* guard : {"guardHigh", "guardLow"}) {
    SCOPED_TRACE(guard);
    test::HeroFight f;
    f.hero->gotoAndPlay("stay2");
    f.ticks(2);
    ASSERT_TRUE(clickOn(f, std::string("s_b.mc_h.h.") + guard + ".btn"));
    EXPECT_EQ(f.heroAt(), guard == std::string("guardHigh") ? "df1" : "df2");
  }
  test::HeroFight f;
  f.allowTrace("pending: ");  // the run's set-up of the next opponent
  f.g().heroStay();
  ASSERT_TRUE(clickOn(f, "s_b.mc_h.h.next.btn1"));
  EXPECT_EQ(f.heroAt(), "run");
}

}  // namespace
}  // namespace zuvo
