// The mansion as the town opens it: characters bought with gems, chosen
// again for free, one talk bubble open at a time, and the bonus board.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "world/world.h"

namespace zuvo {
namespace {

using platform::Clip;
using platform::ClipRef;
using platform::StoreValue;
using test::Start;
using test::World;

// The bonus totals the purchases raise, one per character.
// The total each character's purchase works out again, with that character alone.
double totalOf(const GameRoot& g, int k) {
  const double totals[] = {static_cast<double>(g.boxPlus), g.cashPlus, static_cast<double>(g.gy2Plus),
                           static_cast<double>(g.carReMax), static_cast<double>(g.gyPlus),
                           static_cast<double>(g.criPlus)};
  return totals[k - 1];
}
const double kAlone[] = {200, 80, 50, 23, 100, 20};

struct Mansion {
  explicit Mansion(std::vector<std::pair<std::string, StoreValue>> keys = {})
      : rg(options(std::move(keys))) {
    rg.g().makeSounds();
  }
  static test::Options options(std::vector<std::pair<std::string, StoreValue>> keys) {
    keys.emplace_back("s_m_shopL", 2);
    test::Options o(Start::Town, test::seeded(std::move(keys)));
    return o;
  }

  World rg;
  GameRoot& g = rg.g();

  Clip& town() const { return *g.stage_t.get(); }
  ClipRef shop(const std::string& path) const { return g.stage_t.find("shop." + path); }
  Clip& bubble(int k) const { return *shop("f" + std::to_string(k)).get(); }
  std::string board(const char* field) const { return shop("itemInfo")->text(field).text; }
  std::string blocker() const { return g.stage_t.child("noweat").currentLabel(); }
  void runToStop() {
    for (int i = 0; i < 80 && town().playing(); ++i) rg.ticks(1);
  }
  void enter() {
    ASSERT_TRUE(rg.tap(g.stage_t.find("bg.s_m.btn_ap1.btn")));
    runToStop();
    ASSERT_EQ(town().currentFrame(), 190);
    rg.forgetCalls();  // the start-up's
  }
  void leave() {
    ASSERT_TRUE(rg.tap(g.stage_t.find("out.btn")));
    runToStop();
    ASSERT_EQ(town().currentFrame(), 5);
  }
  void open(int k) {
    ASSERT_TRUE(rg.tap(shop("f" + std::to_string(k) + ".btn"))) << k;
    rg.ticks(14);
    ASSERT_EQ(bubble(k).currentFrame(), 15) << k;
  }
  void buy(int k) {
    open(k);
    ASSERT_TRUE(rg.tap(shop("f" + std::to_string(k) + ".btnBuy"))) << k;
  }
  // Until the bubble rests after its sale, two frames after the blocker lifts.
  void untilBought() {
    for (int i = 0; i < 60 && blocker() == "on"; ++i) rg.ticks(1);
    rg.ticks(2);
  }
  // Where each bubble rests: its frame, 2 for closed.
  std::vector<int> resting() const {
    std::vector<int> at;
    for (int k = 0; k <= 6; ++k) at.push_back(bubble(k).currentFrame());
    return at;
  }
};

// Character 4 with exactly its price, then character 1 with exactly its: the
// rooms, the character, the bonuses and the board follow; the bonus total of
// each runs once.
TEST(MansionBuy, TwoCharactersBoughtWithExactlyTheirPrices) {
  Mansion m({{"s_jem", 200}});
  m.enter();
  m.buy(4);
  EXPECT_EQ(m.g.jem, 0);
  EXPECT_EQ(m.g.charaNum, 4);
  EXPECT_EQ(m.g.roomArr, (IntList{1, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(m.shop("room4").currentLabel(), "on");
  EXPECT_EQ(m.shop("chara").currentLabel(), "st4");
  EXPECT_EQ(m.bubble(4).currentLabel(), "buy");
  EXPECT_EQ(m.blocker(), "on");
  EXPECT_EQ(m.rg.sounds("se_register"), 1);
  m.untilBought();
  EXPECT_EQ(m.bubble(4).currentFrame(), 61);
  EXPECT_TRUE(test::peek(m.g.stage_t, "shop.f4.btn3"));

  m.g.jem = 300;
  m.buy(1);
  EXPECT_EQ(m.g.jem, 0);
  EXPECT_EQ(m.g.charaNum, 1);
  EXPECT_EQ(m.g.roomArr, (IntList{1, 1, 0, 0, 1, 0, 0}));
  EXPECT_EQ(m.g.charaP, (IntList{200, 0, 0, 2, 0, 0}));
  EXPECT_EQ(m.bubble(4).currentFrame(), 61);  // the one chosen before is choosable again
  m.untilBought();
  EXPECT_EQ(m.g.carReMax, 23);
  EXPECT_EQ(m.g.boxPlus, 200);
  const char* shown[] = {"+20%", "+0%", "+0%", "+8%", "+0%", "+0%"};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(m.board(("up" + std::to_string(k)).c_str()), shown[k - 1]) << k;
  for (auto [key, value] : {std::pair{"s_jem", StoreValue(std::int32_t{0})},
                            {"s_charaNum", StoreValue(std::int32_t{1})},
                            {"s_roomArr", StoreValue(IntList{1, 1, 0, 0, 1, 0, 0})},
                            {"s_charaP", StoreValue(IntList{200, 0, 0, 2, 0, 0})}}) {
    EXPECT_EQ(m.rg.disk(key), value) << key;
  }
}

// Each character for its price: its room, its bonus and its total. One gem
// short: the shortage notice alone, the bubble open, nothing saved.
TEST(MansionBuy, EachCharacterForItsPriceAndNoneForOneGemLess) {
  const int prices[] = {300, 700, 2500, 200, 500, 1500};
  const int bonuses[] = {200, 80, 50, 2, 100, 20};
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    {
      Mansion m({{"s_jem", prices[k - 1]}});
      m.enter();
      m.buy(k);
      EXPECT_EQ(m.g.jem, 0);
      EXPECT_EQ(m.g.charaP[static_cast<std::size_t>(k - 1)], bonuses[k - 1]);
      EXPECT_EQ(totalOf(m.g, k), kAlone[k - 1]);
      EXPECT_EQ(m.rg.diskNumber("s_charaNum"), k);
    }
    Mansion m({{"s_jem", prices[k - 1] - 1}});
    m.enter();
    const int flushes = m.rg.store().flushes();
    m.open(k);
    ASSERT_TRUE(m.rg.tap(m.shop("f" + std::to_string(k) + ".btnBuy")));
    EXPECT_EQ(m.rg.sounds("se_nomoney"), 1);
    EXPECT_EQ(m.g.stw.find("st.i_j").currentLabel(), "no");
    EXPECT_EQ(m.g.jem, prices[k - 1] - 1);
    EXPECT_EQ(m.g.roomArr, (IntList{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m.g.charaNum, 0);
    EXPECT_EQ(m.rg.store().flushes(), flushes);
    m.rg.ticks(5);
    EXPECT_EQ(m.bubble(k).currentFrame(), 15);
    EXPECT_EQ(m.g.mansionNum, k);
  }
}

// A purchase holds every tap from the bubble's frame 30 to 59.
TEST(MansionBuy, APurchaseHoldsEveryTapUntilItsAnimationEnds) {
  Mansion m({{"s_jem", 500}});
  m.enter();
  m.buy(5);
  int held = 0;
  while (m.blocker() == "on" && held < 60) {
    EXPECT_FALSE(m.rg.tap(m.g.stage_t.find("out.btn")));
    EXPECT_FALSE(m.rg.tap(m.shop("f0.btn3")));
    EXPECT_FALSE(m.rg.tap(m.shop("f1.btn")));
    m.rg.ticks(1);
    ++held;
  }
  EXPECT_EQ(held, 59 - 30);
  m.rg.ticks(2);
  EXPECT_EQ(m.bubble(5).currentFrame(), 61);
  EXPECT_EQ(m.g.charaNum, 5);
  EXPECT_EQ(m.g.mansionNum, 0);
}

// An owned character's buy button is never live; called anyway, it takes
// nothing.
TEST(MansionBuy, AnOwnedCharacterIsNotSoldAgain) {
  Mansion m({{"s_jem", 1000}, {"s_roomArr", IntList{1, 0, 1, 0, 0, 0, 0}}});
  m.enter();
  EXPECT_EQ(m.bubble(2).currentFrame(), 61);
  EXPECT_FALSE(test::peek(m.bubble(2), "btnBuy"));
  m.g.charaBuy2();
  EXPECT_EQ(m.g.jem, 1000);
  EXPECT_EQ(m.g.charaNum, 0);
  EXPECT_EQ(m.bubble(2).currentFrame(), 61);
}

// ---- Bubbles, choosing and the board ---------------------------------------------------------

// On entry the chosen character's bubble rests at "stay2", every other owned
// one at "stay" with a live choose button, every other bubble closed.
TEST(MansionBubbles, EntryMarksTheChosenCharacterAndChoosingCostsNothing) {
  Mansion m({{"s_roomArr", IntList{1, 0, 1, 0, 1, 0, 0}}, {"s_charaNum", 4}, {"s_charaP", IntList{0, 80, 0, 2, 0, 0}},
             {"s_jem", 7}});
  m.enter();
  EXPECT_EQ(m.resting(), (std::vector<int>{4, 2, 61, 2, 66, 2, 2}));
  EXPECT_EQ(m.shop("room2").currentLabel(), "on");
  EXPECT_EQ(m.shop("room1").currentLabel(), "off");
  EXPECT_EQ(m.bubble(1).text("price").text, "300");
  EXPECT_EQ(m.bubble(4).text("up1").text, "");  // owned: no dialog was shown
  EXPECT_EQ(m.board("up2"), "+8%");

  for (int k : {0, 2, 2}) {
    const std::string at = "f" + std::to_string(k) + ".btn3";
    if (k == 2 && m.g.charaNum == 2) {
      EXPECT_FALSE(test::peek(m.g.stage_t, "shop." + at)) << "chosen: nothing to tap";
      m.g.charaSet();  // saved again, nothing else
    } else {
      ASSERT_TRUE(m.rg.tap(m.shop(at))) << at;
    }
    EXPECT_EQ(m.g.charaNum, k);
    EXPECT_EQ(m.rg.diskNumber("s_charaNum"), k);
    EXPECT_EQ(m.shop("chara").currentLabel(), "st" + std::to_string(k));
  }
  EXPECT_EQ(m.resting(), (std::vector<int>{4, 2, 66, 2, 61, 2, 2}));
  EXPECT_EQ(m.g.jem, 7);
  EXPECT_EQ(m.g.charaP, (IntList{0, 80, 0, 2, 0, 0}));
  ASSERT_TRUE(m.rg.tap(m.shop("f0.btn3")));
  EXPECT_EQ(m.resting(), (std::vector<int>{9, 2, 61, 2, 61, 2, 2}));
}

// Opening bubble 3 closes bubble 2; the board shows the open one's bonus,
// the overview again once it closes; entering anew shows them all at rest.
TEST(MansionBubbles, OneBubbleOpenAtATime) {
  Mansion m;
  m.enter();
  m.open(2);
  EXPECT_EQ(m.g.mansionNum, 2);
  EXPECT_EQ(m.shop("itemInfo").currentLabel(), "gd");
  EXPECT_EQ(m.board("t"), "+8%");
  ASSERT_TRUE(m.rg.tap(m.shop("f3.btn")));
  m.rg.ticks(1);
  EXPECT_EQ(m.bubble(2).currentLabel(), "end");
  EXPECT_EQ(m.g.mansionNum, 3);
  EXPECT_EQ(m.shop("itemInfo").currentLabel(), "fv2");
  EXPECT_EQ(m.board("t"), "+5%");
  m.rg.ticks(12);
  EXPECT_EQ(m.bubble(2).currentFrame(), 2);
  EXPECT_EQ(m.bubble(3).currentFrame(), 15);

  ASSERT_TRUE(m.rg.tap(m.shop("f3.btn1")));
  m.rg.ticks(1);
  EXPECT_EQ(m.g.mansionNum, 0);
  EXPECT_EQ(m.shop("itemInfo").currentFrame(), 1);
  EXPECT_EQ(m.rg.sounds("se_ween"), 3);  // two openings and a close

  m.open(6);
  EXPECT_EQ(m.board("t"), "+2%");
  m.leave();
  EXPECT_EQ(m.g.mansionNum, 6);
  m.enter();
  EXPECT_EQ(m.g.mansionNum, 0);
  EXPECT_EQ(m.resting(), (std::vector<int>{9, 2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(m.shop("itemInfo").currentFrame(), 1);
}

// The bonus texts of the bubbles and the board's single view, for every
// character; a board label names the character of that bonus.
TEST(MansionBubbles, EachBubbleShowsItsPriceAndBonus) {
  const struct {
    const char* price;
    const char* bonus;
    const char* label;
  } cases[] = {{"300", "+20%", "box"}, {"700", "+8%", "gd"},  {"2500", "+5%", "fv2"},
               {"200", "+8%", "car"},  {"500", "+10%", "fv1"}, {"1500", "+2%", "cr"}};
  Mansion m;
  m.enter();
  for (int k = 1; k <= 6; ++k) {
    const auto& c = cases[k - 1];
    EXPECT_EQ(m.bubble(k).text("price").text, c.price) << k;
    EXPECT_EQ(m.bubble(k).text("up1").text, c.bonus) << k;
    m.open(k);
    EXPECT_EQ(m.shop("itemInfo").currentLabel(), c.label) << k;
    EXPECT_EQ(m.board("t"), c.bonus) << k;
  }
}

}  // namespace
}  // namespace zuvo
