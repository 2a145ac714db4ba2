// The laboratory: the grants of its twenty products, the effect panel, and
// its machines in the town's room: one open at a time, the price check, and
// the blocker a purchase holds until the hero's reaction ends.
#include <gtest/gtest.h>

#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

using platform::ClipRef;
using platform::StoreValue;
using test::Start;
using test::World;

// The town after a launch, the laboratory built to `level`, walked into and
// resting at its stop frame.
struct Lab : World {
  // The lists have 21 entries because products count from 1 to 20; slot 0 is unused and must stay
  // 0. BtnBt[1] starts at scouter level 1, which the scouter products raise.
  explicit Lab(int level = 2, std::int32_t coin = 0, IntList owned = IntList(21, 0))
      : World(Start::Town, test::seeded({{"s_l_shopL", std::int32_t{level}},
                                         {"s_coin", coin},
                                         {"s_BtnBt", IntList{0, 1, 0}},
                                         {"s_laboProduct", std::move(owned)}})) {
    // EXPECT instead of ASSERT, since a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_TRUE(tap(g().stage_t.find("bg.s_l.btn_s3.btn")));
    // The loop is capped, so a clip that never stops fails the frame check below instead of
    // hanging the test.
    for (int i = 0; i < 100 && g().stage_t->playing(); ++i) ticks(1);
    EXPECT_EQ(g().stage_t.currentFrame(), 74);
    rest(1);
  }
  // Looked up anew at each call, so no test holds on to a clip of an earlier state.
  ClipRef machine(int slot) const { return g().stage_t.find("shop.m" + std::to_string(slot)); }
  ClipRef hero() const { return g().stage_t.find("shop.hero.hito"); }
  std::string blocker() const { return std::string(g().stage_t.child("noweat").currentLabel()); }
  // Returns whether the tap landed, then waits for the machine to come to rest, as its buy and
  // close buttons are used from the open position.
  bool open(int slot) {
    const bool taken = tap(machine(slot).child("btn1"));
    rest(slot);
    return taken;
  }
  // Ticks until the machine rests.
  void rest(int slot, int max = 100) {
    for (int i = 0; i < max && machine(slot)->playing(); ++i) ticks(1);
  }
  void heroRests(int max = 100) {
    for (int i = 0; i < max && hero()->playing(); ++i) ticks(1);
  }
};

TEST(LaboProducts, EachGrantsItsThingAndPaysItsPrice) {
  const struct {
    const char* routine;
    std::int32_t price;
  } prices[] = {{"buy_laboProduct_1", 800},   {"buy_laboProduct_2", 50},    {"buy_laboProduct_5", 3500},
                {"buy_laboProduct_9", 15000}, {"buy_laboProduct_12", 1000}, {"buy_laboProduct_17", 40000}};
  for (const auto& p : prices) {
    // The purse holds exactly the price, so a coin of 0 afterwards proves the amount taken.
    Lab l(2, p.price);
    ASSERT_TRUE(l.g().callRoutine(p.routine));
    EXPECT_EQ(l.g().coin, 0) << p.routine;
    EXPECT_EQ(l.disk("s_coin"), StoreValue(std::int32_t{0})) << p.routine;
    EXPECT_EQ(l.blocker(), "on") << p.routine;
    EXPECT_EQ(l.g().laboProduct[0], 0) << p.routine;
  }

  // 1400 covers product 1 at 800 and product 3 at 600, leaving 0. Each of these two equips its
  // item: nowItem goes from 100 to 0, then to 1.
  Lab l(2, 1400);
  l.g().buy_laboProduct_1();
  EXPECT_EQ(l.g().nowItem, 0);
  EXPECT_EQ(l.disk("s_itemOn"), StoreValue(true));
  EXPECT_EQ(l.disk("s_nowItem"), StoreValue(std::int32_t{0}));
  EXPECT_EQ(l.g().atPlus, 3);
  EXPECT_EQ(l.disk("s_itemExp"), StoreValue(IntList{30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  l.g().buy_laboProduct_3();
  EXPECT_EQ(l.g().nowItem, 1);
  EXPECT_EQ(l.g().dfPlus, 3);
  EXPECT_EQ(l.g().coin, 0);
  // The scouter levels, sold in order.
  for (const auto& [routine, level] : {std::pair{"buy_laboProduct_4", 2}, {"buy_laboProduct_8", 3},
                                       {"buy_laboProduct_12", 4}}) {
    // The purse is already at 0 here and the grants still come: a buy routine subtracts its price
    // without comparing it with the coin. That comparison happens on the path through the
    // machine's btn3.
    l.g().callRoutine(routine);
    EXPECT_EQ(l.g().BtnBt[1], level) << routine;
  }
  EXPECT_EQ(l.disk("s_BtnBt"), StoreValue(IntList{0, 4, 0}));
  // Later items leave the equipped one; their chances count at once.
  l.g().buy_laboProduct_7();
  l.g().buy_laboProduct_10();
  l.g().buy_laboProduct_11();
  EXPECT_EQ(l.g().nowItem, 1);
  // The chances count in tenths of a percent: 20, 80 and 40 are the +2%, +8% and +4% of products
  // 7, 10 and 11.
  EXPECT_EQ((IntList{l.g().critical, l.g().gyNum, l.g().gy2Num}), (IntList{20, 80, 40}));
  l.g().buy_laboProduct_2();
  EXPECT_EQ(l.disk("s_itemDvd"), StoreValue(true));
  EXPECT_EQ(l.g().laboProduct[0], 0);
}

TEST(LaboProducts, AProductAlreadyOwnedIsNotSoldAgain) {
  IntList owned(21, 0);
  owned[1] = 1;
  // 900 is more than the price of 800, so only the ownership can be the reason for the refusal.
  // The blocker must stay off, as no hero's reaction would follow to lift it.
  Lab l(2, 900, owned);
  l.g().buy_laboProduct_1();
  EXPECT_EQ(l.g().coin, 900);
  EXPECT_EQ(l.blocker(), "off");
  EXPECT_EQ(l.g().nowItem, 100);
}

// A product stored as sold is never offered again, so what it grants goes
// to the device in the same flush: a run cut off between two saves would
// otherwise keep the sale and lose the item.
TEST(LaboProducts, ASaleAndWhatItGrantsReachTheDeviceInOneFlush) {
  // One row for each kind of grant: an item, the DVD, a scouter level, and an item that is not
  // equipped by the sale. 5000 covers every price in the table.
  const struct {
    void (GameRoot::*buy)();
    int product;
    const char* key;
    StoreValue granted;
  } cases[] = {
      {&GameRoot::buy_laboProduct_1, 1, "s_itemArr", StoreValue(IntList{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
      {&GameRoot::buy_laboProduct_2, 2, "s_itemDvd", StoreValue(true)},
      {&GameRoot::buy_laboProduct_4, 4, "s_BtnBt", StoreValue(IntList{0, 2, 0})},
      {&GameRoot::buy_laboProduct_5, 5, "s_itemArr", StoreValue(IntList{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
  };
  for (const auto& c : cases) {
    Lab l(2, 5000);
    // Taken after the town has started, whose own saves would otherwise be counted. Exactly one
    // more flush must carry the sale, the grant and the lowered coin; two would leave a moment
    // with only part of them stored.
    const int flushes = l.store().flushes();
    (l.g().*c.buy)();
    EXPECT_EQ(l.store().flushes(), flushes + 1) << c.product;
    EXPECT_EQ(std::get<IntList>(l.disk("s_laboProduct"))[c.product], 1) << c.product;
    EXPECT_EQ(l.disk(c.key), c.granted) << c.product;
    EXPECT_LT(l.diskNumber("s_coin"), 5000) << c.product;
  }
}

TEST(LaboPanel, EachProductsFrameAndText) {
  const char* const texts[] = {"+3", "", "+3", "", "+15%", "+8%", "+2%", "", "+5%", "+8%",
                               "+4%", "", "+10", "+10", "+10", "+10", "+10", "+10", "+10", "+10"};
  // Products are laid out four to a shop level, starting at level 2. For n = 7, the level is 6 / 4
  // + 2 = 3 and the slot 6 % 4 + 1 = 3; the panel then shows frame 8 and "+2%". Empty texts belong
  // to products without a figure.
  for (int n = 1; n <= 20; ++n) {
    World w(Start::Loaded);
    w.g().sCar = 8;
    w.g().l_shopL = (n - 1) / 4 + 2;
    w.g().makimonoNum = (n - 1) % 4 + 1;
    ClipRef panel = w.stage.spawn("labo_comando_shop_687", *w.root, 0, 0);
    w.ticks(1);
    EXPECT_EQ(panel.currentFrame(), n + 1) << n;
    EXPECT_EQ(panel->text("t").text, texts[n - 1]) << n;
  }
  World none(Start::Loaded);
  // Slot 0 means no open machine, and the panel stays on its empty first frame.
  none.g().makimonoNum = 0;
  none.g().l_shopL = 2;
  ClipRef panel = none.stage.spawn("labo_comando_shop_687", *none.root, 0, 0);
  none.ticks(1);
  EXPECT_EQ(panel.currentFrame(), 1);
}

// At shop level 2 machine k sells product k, so machine 4 is the scouter for 200. A machine rests
// at frame 17 when closed, at 29 when open and at 66 once sold.
TEST(LaboMachines, ABuyWithExactlyThePriceFreesTheRoomAtTheHerosFrame73) {
  Lab l(2, 200);
  EXPECT_EQ(l.machine(4).currentFrame(), 17);
  EXPECT_EQ(l.machine(4).child("lp")->text("price").text, "200");
  // One puff of steam for each machine that opens for sale on entry; none of the four is owned
  // here.
  EXPECT_EQ(l.sounds("se_steam"), 4);
  ASSERT_TRUE(l.open(4));
  EXPECT_EQ(l.g().nowLboItem, 4);
  EXPECT_EQ(l.g().makimonoNum, 4);
  EXPECT_EQ(l.machine(4).currentFrame(), 29);
  EXPECT_EQ(l.machine(4).child("item").currentFrame(), 4);
  // The purchase clears makimonoNum at once but leaves the blocker on. Two clips then run on: the
  // machine to its sold frame, and the hero's reaction, whose end lifts the blocker. The machine
  // coming to rest is not enough to free the room.
  ASSERT_TRUE(l.tap(l.machine(4).child("btn3")));
  EXPECT_EQ(l.g().coin, 0);
  EXPECT_EQ(l.g().BtnBt[1], 2);
  EXPECT_EQ(l.g().makimonoNum, 0);
  EXPECT_EQ(l.blocker(), "on");
  EXPECT_EQ(l.sounds("se_register"), 1);
  l.rest(4);
  EXPECT_EQ(l.machine(4).currentFrame(), 66);
  EXPECT_EQ(l.hero().currentLabel(), "buy");
  // Held off until the hero's reaction ends.
  EXPECT_FALSE(l.tap(l.machine(1).child("btn1")));
  l.heroRests();
  EXPECT_EQ(l.hero().currentFrame(), 1);
  EXPECT_EQ(l.blocker(), "off");
  EXPECT_EQ(l.sounds("se_itemget"), 1);
  // After a purchase no machine is open: the next one sends the hero to "tap".
  ASSERT_TRUE(l.tap(l.machine(1).child("btn1")));
  l.ticks(1);
  EXPECT_EQ(l.hero().currentLabel(), "tap");
}

TEST(LaboMachines, OneCoinShortOnlyShowsTheNotice) {
  Lab l(2, 799);
  l.open(1);
  // Nothing may be written when the sale is refused, so the flush count is compared as well as the
  // values.
  const int flushes = l.store().flushes();
  ASSERT_TRUE(l.tap(l.machine(1).child("btn3")));
  EXPECT_EQ(l.g().coin, 799);
  EXPECT_EQ(l.g().laboProduct[1], 0);
  EXPECT_EQ(l.store().flushes(), flushes);
  EXPECT_EQ(l.sounds("se_nomoney"), 1);
  // Three ticks would show a machine that had started to close or sell; it must stay open at 29
  // with its close button live.
  l.ticks(3);
  EXPECT_EQ(l.machine(1).currentFrame(), 29);
  EXPECT_EQ(l.blocker(), "off");
  EXPECT_TRUE(l.tap(l.machine(1).child("btn2")));
}

// The first machine's closing animation ends after the second has taken the slot. It must neither
// reset makimonoNum from 3 to 0 nor send the hero to "end", or the open machine would lose its
// panel and its sale.
TEST(LaboMachines, OpeningASecondMachineClosesTheFirstAndKeepsItsSlot) {
  Lab l(3);
  l.open(1);
  ASSERT_TRUE(l.tap(l.machine(3).child("btn1")));
  l.ticks(1);
  EXPECT_EQ(l.machine(1).currentLabel(), "end");
  EXPECT_EQ(l.hero().currentLabel(), "re");
  l.rest(1);
  l.rest(3);
  EXPECT_EQ(l.machine(1).currentFrame(), 17);
  EXPECT_EQ(l.g().makimonoNum, 3);
  // Shop level 3 offers products 5 to 8, so its third machine is product 7 with "+2%".
  EXPECT_EQ(l.machine(3).child("com")->text("t").text, "+2%");
  EXPECT_NE(l.hero().currentLabel(), "end");
  // Its own close button: the hero ends, and the slot is free from frame 41.
  ASSERT_TRUE(l.tap(l.machine(3).child("btn2")));
  l.ticks(1);
  EXPECT_EQ(l.hero().currentLabel(), "end");
  l.rest(3);
  EXPECT_EQ(l.machine(3).currentFrame(), 17);
  EXPECT_EQ(l.g().makimonoNum, 0);
}

// An owned machine stays at frame 1 instead of running to 17, so btn1 never comes into being and
// there is nothing to tap. Its price of 50 is filled in all the same, and only the other three let
// off steam.
TEST(LaboMachines, AnOwnedMachineStaysShutShowsItsPriceAndTakesNoTap) {
  IntList owned(21, 0);
  owned[2] = 1;
  Lab l(2, 0, owned);
  EXPECT_EQ(l.machine(2).currentFrame(), 1);
  EXPECT_FALSE(l.machine(2)->playing());
  EXPECT_EQ(l.machine(2).child("lp")->text("price").text, "50");
  EXPECT_FALSE(test::peek(l.machine(2), "btn1"));
  EXPECT_TRUE(l.machine(2).child("shut")->visible);
  EXPECT_EQ(l.sounds("se_steam"), 3);
}

}  // namespace
}  // namespace zuvo
