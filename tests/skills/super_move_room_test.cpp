// The dojo's back room: the eight purchases, the room's frames with the
// highlight and its blocker, one unrolled scroll at a time, and the purchase
// that holds every tap until it ends.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/clip.h"
#include "world/world.h"

namespace zuvo {
namespace {

using platform::Clip;
using platform::ClipRef;

// Runs each purchase in a world of its own, so gems, owned lists and flags left by one case cannot
// reach the next.
TEST(SuperMoveBuys, EachSetsItsSideAndEntryAndTakesItsPrice) {
  struct Case {
    void (GameRoot::*buy)();
    std::int32_t price;
    bool punch;
    int entry;
  };
  // Purchases 1 to 4 fill the punch list and 5 to 8 the kick list, both with the same four prices.
  // Number 7 is thus kick entry 7 - 5 = 2 at 150 gems.
  const Case cases[] = {
      {&GameRoot::buy_sp_1, 100, true, 0}, {&GameRoot::buy_sp_2, 120, true, 1}, {&GameRoot::buy_sp_3, 150, true, 2},
      {&GameRoot::buy_sp_4, 200, true, 3}, {&GameRoot::buy_sp_5, 100, false, 0}, {&GameRoot::buy_sp_6, 120, false, 1},
      {&GameRoot::buy_sp_7, 150, false, 2}, {&GameRoot::buy_sp_8, 200, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.price) + (c.punch ? " punch " : " kick ") + std::to_string(c.entry));
    test::World w(test::Start::Loaded);
    GameRoot& g = w.g();
    // Five gems over the price show that exactly the price goes: 125 - 120 leaves 5.
    g.jem = c.price + 5;
    (g.*c.buy)();
    IntList owned = {0, 0, 0, 0};
    owned[static_cast<std::size_t>(c.entry)] = 1;
    EXPECT_EQ(g.jem, 5);
    EXPECT_EQ(w.disk("s_jem"), platform::StoreValue(5));
    EXPECT_EQ(c.punch ? g.allSPp : g.allSPk, owned);
    // The same choice turned round, to show that the other side's list stays untouched.
    EXPECT_EQ(c.punch ? g.allSPk : g.allSPp, (IntList{0, 0, 0, 0}));
    EXPECT_EQ(w.disk(c.punch ? "s_allSPp" : "s_allSPk"), platform::StoreValue(owned));
    EXPECT_TRUE(c.punch ? g.spPoss : g.skPoss);
    EXPECT_FALSE(c.punch ? g.skPoss : g.spPoss);
    EXPECT_EQ(w.disk(c.punch ? "s_spPoss" : "s_skPoss"), platform::StoreValue(true));
    EXPECT_EQ(w.find("stw.st").currentLabel(), "jem_get");

    // Owned already: the second call takes nothing and saves nothing.
    const int flushes = w.store().flushes();
    (g.*c.buy)();
    EXPECT_EQ(g.jem, 5);
    EXPECT_EQ(w.store().flushes(), flushes);
  }
}

// The town after a launch, the dojo entered and resting; the gem shop's level
// and the gems as the case needs them.
struct Room {
  // The values go in as stored data, so the launch reads them the way it reads a returning
  // player's.
  explicit Room(std::int32_t jem = 0, std::int32_t gemShop = 2, IntList kicks = {0, 0, 0, 0})
      : w(test::Start::Town, test::seeded({{"s_h_shopL", 2},
                                           {"s_d_shopL", 2},
                                           {"s_j_shopL", gemShop},
                                           {"s_jem", jem},
                                           {"s_allSPk", std::move(kicks)}})) {
    enterDojo();
  }
  test::World w;
  // Must stay below w, because members are initialised in the order they are declared and this one
  // calls into w.
  GameRoot& g = w.g();

  // Taps the dojo in the town and ticks until the stage stops. The highlight "g" is what the room
  // tests start from and return to.
  void enterDojo() {
    EXPECT_TRUE(w.tap(g.stage_t.find("bg.s_d.btn_s2.btn")));
    for (int i = 0; i < 60 && g.stage_t->playing(); ++i) w.ticks(1);
    EXPECT_EQ(highlight(), "g");
  }
  ClipRef button() const { return g.stage_t.find("shop.sp_panel_btn"); }
  bool open() { return w.tap(button().child("btn1")); }
  // Looked up anew at each call, and through peek, so the tests can also ask after the room has
  // gone and get an empty reference.
  ClipRef room() const { return test::peek(g, "sp"); }
  // n runs from 1 to 8 and matches the purchase's number, so 2 is the second punch and 7 the third
  // kick.
  ClipRef scroll(int n) const { return room().find("spp.sp" + std::to_string(n)); }
  std::string at(const char* path) const { return room().find(path).currentLabel(); }
  std::string highlight() const { return g.stw.find("st.waku").currentLabel(); }
  // Ticks until the room stands open.
  void ready() {
    while (room() && room().currentFrame() < 25) w.ticks(1);
  }
  // Returns at once for a scroll that stands still, so it is of use only after something has set
  // the scroll playing. The cap ends the wait if the scroll never stops.
  void rest(int n) {
    for (int i = 0; i < 100 && scroll(n)->playing(); ++i) w.ticks(1);
  }
  // The result tells whether the tap was taken. The tick after it moves the scroll off its resting
  // frame, so that rest finds it playing.
  bool unroll(int n) {
    const bool taken = w.tap(scroll(n).child("btn1"));
    w.ticks(1);
    return taken;
  }
};

TEST(SuperMoveRoom, DoorsHighlightAndBlockerFollowTheRoomsFrames) {
  Room r;
  ASSERT_TRUE(r.open());
  EXPECT_EQ(r.room()->x, r.g.start_point);
  EXPECT_EQ(r.highlight(), "");
  EXPECT_EQ(r.at("spp.serifu"), "");
  EXPECT_EQ(r.g.spNum, 0);
  // Nothing of the dojo beneath takes a tap, not even its exit.
  EXPECT_FALSE(r.w.tap(r.g.stage_t.find("out.btn")));
  EXPECT_FALSE(r.w.tap(r.g.stage_t.find("shop.m1.btn1")));
  // The room's own scrolls are blocked as well while the doors still move.
  EXPECT_FALSE(r.w.tap(r.scroll(1).child("btn1")));

  std::vector<std::pair<int, std::string>> seen;
  for (int i = 0; i < 30 && r.room()->playing(); ++i) {
    r.w.ticks(1);
    seen.emplace_back(r.room().currentFrame(), r.at("noweat") + " " + r.highlight());
  }
  // Entry i is the state after tick i + 1, so entry 7 follows the eighth tick: frame 1 + 8 = 9.
  // The blank after "on" is the separator before an empty highlight.
  EXPECT_EQ(seen[7], (std::pair<int, std::string>{9, "on "}));
  EXPECT_EQ(seen.back(), (std::pair<int, std::string>{25, "off j"}));
  EXPECT_EQ(r.room().child("spp").child("serifu").currentFrame(), 2);
  EXPECT_EQ(r.w.sounds("se_fusuma"), 1);

  ASSERT_TRUE(r.w.tap(r.room().child("btn2")));
  r.w.ticks(1);
  EXPECT_EQ(r.room().currentFrame(), 26);
  EXPECT_EQ(r.at("noweat"), "on");
  EXPECT_EQ(r.highlight(), "");
  EXPECT_EQ(r.room().child("spp").child("serifu").currentFrame(), 1);
  EXPECT_EQ(r.w.sounds("se_fusuma"), 2);
  // The blocker is on again from frame 26, so the close button cannot be taken a second time while
  // the doors shut.
  EXPECT_FALSE(r.w.tap(r.room().child("btn2")));
  // 14 ticks from frame 26 leave the room standing for the last time, and one more removes it.
  // Together with the tick after the tap that makes 16.
  r.w.ticks(14);
  ASSERT_TRUE(r.room());
  r.w.ticks(1);
  EXPECT_FALSE(r.room());
  EXPECT_EQ(r.highlight(), "g");
  EXPECT_TRUE(r.w.tap(r.g.stage_t.find("shop.m1.btn1")));
}

TEST(SuperMoveRoom, TheButtonShowsWhetherTheGemShopStandsAndOpensTheRoomEitherWay) {
  for (const std::int32_t gemShop : {1, 2}) {
    Room r(0, gemShop);
    // A gem shop at level 1 puts the button on frame 2, and level 2 puts it on frame 1. The room
    // that opens is the same for both.
    EXPECT_EQ(r.button().currentFrame(), gemShop == 1 ? 2 : 1);
    EXPECT_FALSE(r.button()->playing());
    ASSERT_TRUE(r.open());
    ASSERT_TRUE(r.room());
    EXPECT_EQ(r.room()->className(), "sp");
  }
}

TEST(SuperMoveRoom, OpeningASecondScrollRollsTheFirstUpAndKeepsItsNumber) {
  Room r;
  ASSERT_TRUE(r.open());
  r.ready();
  ASSERT_TRUE(r.unroll(1));
  r.rest(1);
  EXPECT_EQ(r.scroll(1).currentFrame(), 6);
  EXPECT_EQ(r.at("spp.serifu"), "s1");
  ASSERT_TRUE(r.unroll(3));
  EXPECT_EQ(r.scroll(1).currentLabel(), "end");
  EXPECT_EQ(r.g.spNum, 3);
  r.rest(1);
  r.rest(3);
  EXPECT_EQ(r.scroll(1).currentFrame(), 1);
  EXPECT_EQ(r.scroll(3).currentFrame(), 6);
  // Scroll 1 comes to rest after scroll 3 was chosen. Its end must leave both the number and the
  // spoken line to scroll 3.
  EXPECT_EQ(r.g.spNum, 3);
  EXPECT_EQ(r.at("spp.serifu"), "s3");

  ASSERT_TRUE(r.w.tap(r.scroll(3).child("btn2")));
  EXPECT_EQ(r.at("spp.serifu"), "s0");
  r.rest(3);
  EXPECT_EQ(r.scroll(3).currentFrame(), 1);
  EXPECT_EQ(r.g.spNum, 0);
  // The rolled-up scroll has its opening button again, so it can be unrolled once more.
  EXPECT_TRUE(r.scroll(3).child("btn1"));
}

TEST(SuperMoveRoom, ABuyWithExactlyThePriceHoldsTapsUntilItEndsAndTheNextRoomShowsItOwned) {
  Room r(120);
  ASSERT_TRUE(r.open());
  r.ready();
  r.unroll(2);
  r.rest(2);
  EXPECT_EQ(r.scroll(2).child("mg")->text("price").text, "120");
  ASSERT_TRUE(r.w.tap(r.scroll(2).child("btn3")));
  EXPECT_EQ(r.g.jem, 0);
  EXPECT_EQ(r.w.disk("s_jem"), platform::StoreValue(0));
  EXPECT_EQ(r.g.allSPp, (IntList{0, 1, 0, 0}));
  EXPECT_TRUE(r.g.spPoss);
  EXPECT_FALSE(r.g.skPoss);
  // The number is cleared with the tap itself, while the scroll still has its "buy" frames to
  // play.
  EXPECT_EQ(r.g.spNum, 0);
  EXPECT_EQ(r.scroll(2).currentLabel(), "buy");
  EXPECT_EQ(r.at("noweat"), "on");
  EXPECT_EQ(r.w.sounds("se_register"), 1);
  // Held until the scroll's frame 75: no other scroll, no close button.
  r.w.ticks(61);
  EXPECT_EQ(r.scroll(2).currentFrame(), 74);
  EXPECT_FALSE(r.w.tap(r.scroll(4).child("btn1")));
  EXPECT_FALSE(r.w.tap(r.room().child("btn2")));
  r.rest(2);
  EXPECT_EQ(r.scroll(2).currentFrame(), 76);
  EXPECT_EQ(r.at("noweat"), "off");
  EXPECT_EQ(r.w.sounds("se_tojiru"), 1);
  EXPECT_EQ(r.w.sounds("se_paper2"), 2);

  ASSERT_TRUE(r.w.tap(r.room().child("btn2")));
  // The 16 ticks a closing room needs before it is gone. Only then does the dojo's button take a
  // tap again.
  r.w.ticks(16);
  ASSERT_FALSE(r.room());
  ASSERT_TRUE(r.open());
  r.ready();
  EXPECT_EQ(r.scroll(2).currentLabel(), "have");
  // An owned scroll carries no btn1, so it can be neither unrolled nor bought again.
  EXPECT_FALSE(test::peek(r.scroll(2), "btn1"));
  EXPECT_EQ(r.scroll(1).currentFrame(), 1);
}

TEST(SuperMoveRoom, OneGemShortOnlyShowsTheNotice) {
  Room r(119);
  ASSERT_TRUE(r.open());
  r.ready();
  r.unroll(2);
  r.rest(2);
  // Taken after the scroll is open, so only the refused purchase could raise it.
  const int flushes = r.w.store().flushes();
  ASSERT_TRUE(r.w.tap(r.scroll(2).child("btn3")));
  EXPECT_EQ(r.g.jem, 119);
  EXPECT_EQ(r.g.allSPp, (IntList{0, 0, 0, 0}));
  EXPECT_FALSE(r.g.spPoss);
  EXPECT_EQ(r.w.store().flushes(), flushes);
  EXPECT_EQ(r.w.sounds("se_nomoney"), 1);
  EXPECT_EQ(r.w.find("stw.st").currentLabel(), "no_jem");
  r.w.ticks(3);
  EXPECT_EQ(r.scroll(2).currentFrame(), 6);
  // The scroll stays open and chosen, so the player can still close it or try again.
  EXPECT_EQ(r.g.spNum, 2);
  EXPECT_EQ(r.at("noweat"), "off");
}

TEST(SuperMoveRoom, AnOwnedMoveStartsAtItsOwnedLook) {
  // Entry 2 of the kick list is the third kick, which follows the four punches as scroll 4 + 3 =
  // 7.
  Room r(500, 2, {0, 0, 1, 0});
  ASSERT_TRUE(r.open());
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(r.scroll(n).currentLabel(), n == 7 ? "have" : "") << n;
}

}  // namespace
}  // namespace zuvo
