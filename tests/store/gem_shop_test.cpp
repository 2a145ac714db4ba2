#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zuvo
