#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero_fixture.h"

namespace zuvo {
namespace {

// A click in the middle of where a button is drawn, as the window sends it:
// nothing drawn over it may take it first.
// The middle of where a button is drawn, on the stage.
bool middleOf(test::HeroFight& f, const std::string& path, double& x, double& y) {
  platform::ClipRef b = f.find(path);
  if (!b) return false;
  x = b->width / 2;
  y = b->height / 2;
  for (const platform::Clip* c = b.get(); c; c = c->parent()) {
    x += c->x;
    y += c->y;
  }
  return true;
}

bool clickOn(test::HeroFight& f, const std::string& path) {
  double x, y;
  if (!middleOf(f, path, x, y)) return false;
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

// Punch held on a full gauge until the special is offered, then the finger
// slides onto its button; the final-blow buttons take a press where drawn.
TEST(HeroButtons, ASpecialTakesTheSlideAndAFinalBlowTheClick) {
  {
    test::HeroFight f;
    f.g().spPoss = true;
    f.g().allSPp = {0, 0, 1, 0};
    f.g().u_p = 70;
    double x, y;
    ASSERT_TRUE(middleOf(f, "s_b.mc_h.h.btnPK_MC.btnP", x, y));
    f.stage.pointerDown(x, y);
    f.ticks(16);
    ASSERT_EQ(f.heroAt(), "btn_1");
    ASSERT_TRUE(middleOf(f, "s_b.mc_h.h.btnPK_MC.spP3.btn", x, y));
    f.stage.pointerMove(x, y);
    EXPECT_EQ(f.heroAt(), "spp3");
    f.stage.pointerUp(x, y);
  }
  for (const char* blow : {"blow1", "blow2"}) {
    SCOPED_TRACE(blow);
    test::HeroFight f;
    f.hero->gotoAndPlay("final_blow");
    f.ticks(1);
    ASSERT_TRUE(clickOn(f, std::string("s_b.mc_h.h.") + blow));
    EXPECT_EQ(f.heroAt(), blow == std::string("blow1") ? "sya_w" : "sya_e");
    EXPECT_TRUE(f.g().gyCheck);
    EXPECT_FALSE(test::peek(*f.hero, "blow1"));  // one blow a window
    EXPECT_FALSE(test::peek(*f.hero, "blow2"));
  }
}

}  // namespace
}  // namespace zuvo

namespace zuvo {
namespace {

// The fever button and a zone, then the clear screen's Next, each clicked
// where drawn: in the rush the window's click arrives as a touch point.
TEST(HeroButtons, TheFeverAndTheClearScreenAnswerClicksWhereTheyAreDrawn) {
  {
    test::HeroFight f;
    f.hero->gotoAndPlay("stay3");
    f.ticks(1);
    ASSERT_TRUE(clickOn(f, "s_b.mc_h.h.feverU"));
    EXPECT_EQ(f.heroAt(), "feverU");
    f.ticks(38);
    ASSERT_EQ(f.heroAt(), "fever");
    ASSERT_TRUE(f.stage.multiTouch());
    ASSERT_TRUE(clickOn(f, "s_b.mc_h.h.zone3"));
    EXPECT_EQ(f.heroAt(), "f_p3");
    EXPECT_EQ(f.g().f_n, 1);
  }
  test::HeroFight cleared;
  cleared.hero->gotoAndPlay("clear");
  cleared.ticks(69);
  ASSERT_FALSE(cleared.hero->playing());
  ASSERT_TRUE(clickOn(cleared, "s_b.mc_h.h.crea.btnP"));
  EXPECT_TRUE(cleared.hero->playing());
}

}  // namespace
}  // namespace zuvo

namespace zuvo {
namespace {

// The taps that finish an opponent land on the attack pair, often a beat
// too many: the ways on after a win (Next, Jump, the flight to the map) and
// the clear screen's buttons must stand where no punch or kick was tapped.
TEST(HeroButtons, TheWaysOnAfterAWinStandClearOfPunchAndKick) {
  struct Box {
    double x, y, w, h;
  };
  auto boxOf = [](test::HeroFight& f, const std::string& path) {
    platform::ClipRef b = f.find(path);
    EXPECT_TRUE(b) << path;
    if (!b) return Box{};
    Box box{0, 0, b->width, b->height};
    for (const platform::Clip* c = b.get(); c; c = c->parent()) {
      box.x += c->x;
      box.y += c->y;
    }
    return box;
  };
  auto overlap = [](const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  test::HeroFight f;
  const Box pair[] = {boxOf(f, "s_b.mc_h.h.btnPK_MC.btnP"), boxOf(f, "s_b.mc_h.h.btnPK_MC.btnK")};
  f.allowTrace("pending: ");
  f.g().heroStay();
  std::vector<std::string> waysOn = {"s_b.mc_h.h.next.btn1", "s_b.mc_h.h.next.btn2", "s_b.mc_h.h.toMap.btn"};
  for (const std::string& path : waysOn) {
    EXPECT_TRUE(f.clickReaches(f.find(path))) << path;
    for (const Box& side : pair) EXPECT_FALSE(overlap(boxOf(f, path), side)) << path;
  }
  test::HeroFight cleared;
  cleared.hero->gotoAndPlay("clear");
  cleared.ticks(69);
  for (const char* button : {"btnP", "btnT"}) {
    const std::string path = std::string("s_b.mc_h.h.crea.") + button;
    if (!cleared.find(path)) continue;
    for (const Box& side : pair) EXPECT_FALSE(overlap(boxOf(cleared, path), side)) << path;
  }
}

}  // namespace
}  // namespace zuvo
