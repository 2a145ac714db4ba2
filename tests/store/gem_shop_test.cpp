#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/clip_script.h"
#include "world/world.h"

namespace zuvo {
namespace {

using platform::Clip;
using platform::SimulatedPurchases;
using test::Start;
using test::World;

// The town at rest with the test store on; enter() walks into the gem shop
// and waits at its door frame.
struct GemShop : ::testing::Test {
  World rg{Start::Town};
  GameRoot& g = rg.g();
  SimulatedPurchases& store = rg.si.purchases;

  GemShop() { store.switches.supported = true; }

  void priced() {
    g.start();
    store.deliverAll();
  }
  void enter() {
    g.stage_t.gotoAndPlay("go_5");
    while (g.stage_t->currentFrame() != 132) rg.ticks(1);
  }
  Clip& at(const char* path) const { return *g.stage_t.find(std::string("shop.") + path).get(); }
  int frame(const char* path) const { return at(path).currentFrame(); }
  std::string label(const char* path) const { return std::string(at(path).currentLabel()); }
  std::string price(const char* field) const { return at("btngem.gemtext").text(field).text; }
  void tap(const char* path) { ASSERT_TRUE(rg.tap(g.stage_t.find(std::string("shop.") + path))); }
  // Taps the box and ticks until it stands open, stopped.
  void openBox(const char* box, int openFrame) {
    tap((std::string(box) + ".btn2").c_str());
    for (int i = 0; i < 60 && at(box).playing(); ++i) rg.ticks(1);
    ASSERT_EQ(frame(box), openFrame) << box;
  }
  // Ticks one at a time until the box rests on "on" again; what it showed on
  // the way, and jemBoxNum on the last of those frames.
  struct Way {
    std::vector<int> frames;
    std::int32_t numberBefore = -1;
  };
  Way untilOn(const char* box) {
    Way way;
    for (int i = 0; i < 100; ++i) {
      way.numberBefore = g.jemBoxNum;
      rg.ticks(1);
      if (label(box) == "on" && !at(box).playing()) return way;
      way.frames.push_back(frame(box));
    }
    ADD_FAILURE() << box << " never came back to \"on\"";
    return way;
  }
  void openBoard() {
    priced();
    enter();
    rg.ticks(20);
    ASSERT_EQ(frame("btngem"), 15);
  }
};

TEST_F(GemShop, WithoutNetworkTheLoopTriesTwelveTimesThenLeaves) {
  rg.si.network.setReachable(false);
  enter();
  const int before = rg.si.network.queries();
  rg.ticks(100);
  EXPECT_EQ(frame("btngem"), 1);
  for (int i = 0; i < 400 && g.stage_t->currentFrame() != 5; ++i) rg.ticks(1);
  EXPECT_EQ(rg.si.network.queries() - before, 12);
  EXPECT_EQ(g.stage_t->currentLabel(), "st2");
}

TEST_F(GemShop, TheBoardOpensAtTheNextTryOncePricedAndShowsThePrices) {
  const struct {
    const char* what;
    SimulatedPurchases::Catalogue catalogue;
    std::vector<std::string> texts;  // gem100, gem600, gem6000
  } cases[] = {
      {"all three", SimulatedPurchases::Catalogue::All, {"$0.99", "$4.99", "$49.99"}},
      {"pack 2 alone", SimulatedPurchases::Catalogue::Some, {"", "$4.99", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w{Start::Town};
    GameRoot& gg = w.g();
    w.si.purchases.switches.supported = true;
    w.si.purchases.switches.products = c.catalogue;
    gg.stage_t.gotoAndPlay("go_5");
    while (gg.stage_t->currentFrame() != 132) w.ticks(1);
    // The door's try asked for setup; the answer comes while the loop waits.
    EXPECT_EQ(gg.stage_t.find("shop.btngem")->currentFrame(), 1);
    w.si.purchases.deliverAll();
    w.ticks(20 + 14);
    Clip& board = *gg.stage_t.find("shop.btngem").get();
    EXPECT_EQ(board.currentFrame(), 15);
    EXPECT_EQ(clips::quietFind(gg.stage_t.get(), "shop.btngem.lp"), nullptr);  // the loop is gone
    Clip& text = *gg.stage_t.find("shop.btngem.gemtext").get();
    EXPECT_EQ((std::vector<std::string>{text.text("gem100").text, text.text("gem600").text,
                                        text.text("gem6000").text}),
              c.texts);
    EXPECT_EQ(gg.stage_t.find("shop.box1")->currentLabel(), "on");
    // An unpriced pack's box stays shut.
    w.tap(gg.stage_t.find("shop.box1.btn2"));
    w.ticks(30);
    EXPECT_EQ(gg.stage_t.find("shop.box1")->currentLabel(), c.texts[0].empty() ? "on" : "st");
  }
}

TEST_F(GemShop, OpeningAnotherBoxClosesTheOpenOneWithoutItsSound) {
  openBoard();
  tap("box1.btn2");
  rg.ticks(25);
  EXPECT_EQ(frame("box1"), 23);
  EXPECT_EQ(g.jemBoxNum, 1);
  EXPECT_EQ(label("hero.hito"), "jem1");
  tap("box2.btn2");
  rg.si.sound.takeLog();
  rg.ticks(25);
  EXPECT_EQ(frame("box1"), 3);  // back on "on" through "end"
  EXPECT_EQ(rg.sounds("se_boxclose"), 0);
  EXPECT_EQ(g.jemBoxNum, 2);
  EXPECT_EQ(frame("box2"), 23);
  // Closed by its own button: the box is named no more once it stands shut.
  tap("box2.btn3");
  EXPECT_EQ(label("hero.hito"), "st");
  rg.ticks(40);
  EXPECT_EQ(frame("box2"), 3);
  EXPECT_EQ(g.jemBoxNum, 0);
  EXPECT_EQ(rg.sounds("se_boxclose"), 1);
}

TEST_F(GemShop, ReenteringResetsTheOpenBoxAndTheBoard) {
  openBoard();
  tap("box3.btn2");
  rg.ticks(30);
  EXPECT_EQ(g.jemBoxNum, 3);
  ASSERT_TRUE(rg.tap(g.stage_t.find("out.btn")));
  while (g.stage_t->currentFrame() != 5) rg.ticks(1);
  rg.si.network.setReachable(false);
  enter();
  EXPECT_EQ(g.jemBoxNum, 0);
  EXPECT_EQ(frame("btngem"), 1);
  EXPECT_EQ(frame("box3"), 1);
}

TEST_F(GemShop, ACreditedPackHoldsTheTownAndShowsTheNewCount) {
  openBoard();
  g.charaNum = 2;
  g.jemBuyEf();
  EXPECT_EQ(g.stage_t.child("noweat").currentLabel(), "on");
  // The character of the moment cheers on its own looping stretch.
  EXPECT_EQ(frame("hero.hito.buy"), 84);
  rg.si.sound.takeLog();
  rg.ticks(11);
  EXPECT_EQ(rg.sounds("se12"), 1);
  rg.ticks(9);
  EXPECT_EQ(frame("hero.hito"), 90);
  EXPECT_EQ(g.stage_t.child("noweat").currentLabel(), "off");
  EXPECT_EQ(rg.sounds("se_jem"), 1);
  rg.ticks(9);
  EXPECT_EQ(rg.sounds("se12"), 2);
  rg.ticks(10);
  EXPECT_EQ(frame("hero.hito.buy"), 84);  // frame 123 played its label again
  rg.ticks(12);
  EXPECT_EQ(label("hero.hito"), "st");
  EXPECT_EQ(frame("hero.hito"), 38);
  rg.ticks(5);
  EXPECT_EQ(frame("hero.hito"), 38);
}

// Each box's row: shut for another box it runs its "end" stretch and rests
// on "on" at its last frame, silent and leaving jemBoxNum to the newcomer;
// shut by its own close button it sounds once and names no box from the
// frame where it goes back to "on".
TEST_F(GemShop, EachBoxClosesOnTheFramesOfItsRow) {
  const struct {
    int box, open, closeSound, closed, endDone;
    int other, otherOpen;
  } rows[] = {
      {1, 23, 28, 40, 59, 2, 23},
      {2, 23, 30, 42, 61, 3, 25},
      {3, 25, 34, 37, 59, 1, 23},
  };
  openBoard();
  for (const auto& r : rows) {
    const std::string box = "box" + std::to_string(r.box), other = "box" + std::to_string(r.other);
    SCOPED_TRACE(box + " then " + other);
    openBox(box.c_str(), r.open);
    ASSERT_EQ(g.jemBoxNum, r.box);
    const int closes = rg.sounds("se_boxclose");
    tap((other + ".btn2").c_str());
    Way shut = untilOn(box.c_str());
    // Open until the newcomer's own frame sends it to "end".
    std::erase(shut.frames, r.open);
    ASSERT_FALSE(shut.frames.empty());
    EXPECT_EQ(shut.frames.front(), r.closed + 1);  // straight into "end"
    EXPECT_EQ(shut.frames.back(), r.endDone - 1);
    EXPECT_TRUE(std::all_of(shut.frames.begin(), shut.frames.end(), [&](int f) { return f > r.closed; }));
    EXPECT_EQ(rg.sounds("se_boxclose"), closes);
    EXPECT_EQ(g.jemBoxNum, r.other);

    for (int i = 0; i < 60 && at(other.c_str()).playing(); ++i) rg.ticks(1);
    ASSERT_EQ(frame(other.c_str()), r.otherOpen);
    const auto& o = rows[r.other - 1];
    tap((other + ".btn3").c_str());
    const Way closed = untilOn(other.c_str());
    ASSERT_FALSE(closed.frames.empty());
    EXPECT_EQ(closed.frames.back(), o.closed - 1);
    EXPECT_EQ(closed.numberBefore, r.other);  // still named on the frame before
    EXPECT_EQ(g.jemBoxNum, 0);
    EXPECT_EQ(rg.sounds("se_boxclose"), closes + 1);
  }
}

// Box 3 alone has a collapse, on its frame 9: once for each opening, and
// neither of its closings plays it again.
TEST_F(GemShop, TheThirdBoxCollapsesOnceOnItsNinthFrame) {
  openBoard();
  tap("box3.btn2");
  std::vector<int> heard;
  int count = rg.sounds("se_jemCollapse");
  for (int i = 0; i < 30; ++i) {
    rg.ticks(1);
    if (rg.sounds("se_jemCollapse") > count) heard.push_back(frame("box3"));
    count = rg.sounds("se_jemCollapse");
  }
  EXPECT_EQ(heard, std::vector<int>{9});
  ASSERT_EQ(frame("box3"), 25);
  tap("box3.btn3");
  rg.ticks(20);
  openBox("box3", 25);
  openBox("box1", 23);  // box 3 shut through its "end"
  rg.ticks(40);
  EXPECT_EQ(label("box3"), "on");
  EXPECT_EQ(rg.sounds("se_jemCollapse"), count + 1);
}

// The wait loop's last frame takes the player out only if they are still
// in: one already on the way out leaves once, with one door sound.
TEST_F(GemShop, TheLoopDoesNotSendAPlayerOutTwice) {
  rg.si.network.setReachable(false);
  enter();
  Clip& loop = at("btngem.lp");
  while (loop.currentFrame() < 257) rg.ticks(1);
  const int doors = rg.sounds("se_door_gem");
  ASSERT_TRUE(rg.tap(g.stage_t.find("out.btn")));
  std::vector<int> frames;
  for (int i = 0; i < 30 && g.stage_t->currentFrame() != 5; ++i) {
    rg.ticks(1);
    frames.push_back(g.stage_t->currentFrame());
  }
  EXPECT_EQ(rg.sounds("se_door_gem"), doors + 1);
  EXPECT_EQ(std::count(frames.begin(), frames.end(), 133), 1);  // the way out begun once
  EXPECT_EQ(g.stage_t->currentLabel(), "st2");
}

}  // namespace
}  // namespace zuvo
