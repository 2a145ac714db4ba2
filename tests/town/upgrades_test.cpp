#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "world/world.h"

namespace zuvo {
namespace {

using platform::ClipRef;
using test::Start;
using test::World;

IntList all(int n) { return IntList(static_cast<std::size_t>(n), 1); }
IntList none(int n) { return IntList(static_cast<std::size_t>(n), 0); }

// A town at rest on "st2" with every building built and nothing of the
// buildings' wares owned; each test sets what it needs and places the signs.
struct Town {
  explicit Town(std::int32_t mt1 = 0, std::int32_t mt2 = 0, std::int32_t mt3 = 0)
      : rg(Start::Town, test::seeded({{"s_p_car", 8},
                                      {"s_p_taxi", 1},
                                      {"s_h_shopL", 2},
                                      {"s_d_shopL", 2},
                                      {"s_l_shopL", 2},
                                      {"s_f_shopL", 2},
                                      {"s_mt1", mt1},
                                      {"s_mt2", mt2},
                                      {"s_mt3", mt3}})) {
    g.allP = none(16);
    g.allK = none(16);
    g.laboProduct = none(21);
    g.fStamina = none(10);
    rest();
    rg.si.sound.takeLog();
  }

  World rg;
  GameRoot& g = rg.g();

  // The town's resting label places the signs anew.
  void rest() { g.stage_t.gotoAndStop("st2"); }
  ClipRef sign(const std::string& s) const { return g.stage_t.child(s); }
  ClipRef dialog(const std::string& s) const { return g.stage_t.find(s + ".ct.ct"); }
  ClipRef panel(const std::string& s) const { return g.stage_t.find(s + ".ct.ct.t"); }
  // What the sign offers: its label, or "" on its first frame.
  std::string offer(const std::string& s) const { return sign(s).currentLabel(); }

  void open(const std::string& s) {
    ASSERT_TRUE(rg.tap(dialog(s).find("btn1.btn"))) << s;
    for (int i = 0; i < 40 && dialog(s)->playing(); ++i) rg.stage.tick();
    ASSERT_EQ(dialog(s).currentFrame(), 21) << s;
  }
  bool order(const std::string& s) { return rg.tap(dialog(s).find("btn.btn")); }
  std::int32_t stock() const { return g.mt1 + g.mt2 + g.mt3; }
};

TEST(Upgrades, EachSignOffersOnlyWhatTheLevelsWaresAllow) {
  const struct {
    const char* sign;
    std::int32_t GameRoot::*level;
    std::int32_t at;
    IntList GameRoot::*wares;
    std::vector<int> owned;
    IntList GameRoot::*more = nullptr;  // the kick scrolls beside the punch scrolls
    std::vector<int> moreOwned = {};
    const char* offer = "";
  } cases[] = {
      // Punch scroll 0 comes with the dojo: level 2 does not ask for it.
      {"ct_d", &GameRoot::d_shopL, 2, &GameRoot::allP, {1}, &GameRoot::allK, {0, 1}, "lv1"},
      {"ct_d", &GameRoot::d_shopL, 2, &GameRoot::allP, {0, 1}, &GameRoot::allK, {0}},
      {"ct_d", &GameRoot::d_shopL, 3, &GameRoot::allP, {2, 3}, &GameRoot::allK, {2, 3}, "lv2"},
      {"ct_d", &GameRoot::d_shopL, 8, &GameRoot::allP, {12, 13}, &GameRoot::allK, {12, 13}, "lv7"},
      {"ct_d", &GameRoot::d_shopL, 8, &GameRoot::allP, {12, 13}, &GameRoot::allK, {12}},
      {"ct_l", &GameRoot::l_shopL, 3, &GameRoot::laboProduct, {5, 6, 7}},
      {"ct_l", &GameRoot::l_shopL, 3, &GameRoot::laboProduct, {5, 6, 7, 8}, nullptr, {}, "lv2"},
      {"ct_l", &GameRoot::l_shopL, 5, &GameRoot::laboProduct, {13, 14, 15, 16}, nullptr, {}, "lv4"},
      {"ct_f", &GameRoot::f_shopL, 7, &GameRoot::fStamina, {5}, nullptr, {}, "lv6"},
      {"ct_f", &GameRoot::f_shopL, 7, &GameRoot::fStamina, {4, 6}},
      {"ct_f", &GameRoot::f_shopL, 11, &GameRoot::fStamina, {9}, nullptr, {}, "lv10"},
  };
  Town t;
  for (const auto& c : cases) {
    t.g.allP = none(16);
    t.g.allK = none(16);
    t.g.laboProduct = none(21);
    t.g.fStamina = none(10);
    for (int i : c.owned) (t.g.*c.wares).at(static_cast<std::size_t>(i)) = 1;
    for (int i : c.moreOwned) (t.g.*c.more).at(static_cast<std::size_t>(i)) = 1;
    t.g.*c.level = c.at;
    t.rest();
    EXPECT_EQ(t.offer(c.sign), c.offer) << c.sign << " at " << c.at;
  }
}

TEST(Upgrades, NoOfferBeforeTheBuildingStandsOrAtItsTop) {
  Town t;
  t.g.allP = all(16);
  t.g.allK = all(16);
  t.g.laboProduct = all(21);
  t.g.fStamina = all(10);
  for (auto [d, l, f] : {std::tuple{1, 1, 1}, std::tuple{9, 6, 12}}) {
    t.g.d_shopL = d;
    t.g.l_shopL = l;
    t.g.f_shopL = f;
    t.rest();
    for (const char* s : {"ct_d", "ct_l", "ct_f"}) EXPECT_EQ(t.sign(s).currentFrame(), 1) << s << " " << d;
  }
}

// Every upgrade of a building in turn, each paid by taps from the stock:
// the offers charge the level's own column of the cost tables.
TEST(Upgrades, AllLevelsOfABuildingCostTheirTablesSums) {
  const struct {
    const char* sign;
    std::int32_t GameRoot::*level;
    std::int32_t top;
    std::int32_t m1, m2, m3;
  } cases[] = {
      {"ct_d", &GameRoot::d_shopL, 9, 1610, 720, 240},
      {"ct_l", &GameRoot::l_shopL, 6, 1110, 600, 194},
      {"ct_f", &GameRoot::f_shopL, 12, 1950, 1099, 296},
  };
  for (const auto& c : cases) {
    Town t(5000, 5000, 5000);
    t.g.allP = all(16);
    t.g.allK = all(16);
    t.g.laboProduct = all(21);
    t.g.fStamina = all(10);
    for (std::int32_t from = 2; from < c.top; ++from) {
      t.rest();
      ASSERT_EQ(t.offer(c.sign), "lv" + std::to_string(from - 1)) << c.sign;
      t.open(c.sign);
      ASSERT_TRUE(t.order(c.sign));
      ASSERT_EQ(t.g.*c.level, from + 1) << c.sign;
    }
    EXPECT_EQ(5000 - t.g.mt1, c.m1) << c.sign;
    EXPECT_EQ(5000 - t.g.mt2, c.m2) << c.sign;
    EXPECT_EQ(5000 - t.g.mt3, c.m3) << c.sign;
    t.rest();
    EXPECT_EQ(t.sign(c.sign).currentFrame(), 1) << c.sign;
  }
}

// The food shop at 7 sells drink 6, and its upgrade costs 120 / 70 / 18.
TEST(Upgrades, AnOrderPaysExactlyOrRefusesAndChangesNothing) {
  const struct {
    std::int32_t mt1, mt2, mt3;
    std::vector<int> shaken;  // the counters that show their shortage
  } cases[] = {
      {120, 70, 18, {}},
      {120, 69, 18, {2}},
      {119, 69, 17, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    Town t(c.mt1, c.mt2, c.mt3);
    t.g.f_shopL = 7;
    t.g.fStamina.at(5) = 1;
    t.rest();
    ASSERT_EQ(t.offer("ct_f"), "lv6");
    t.open("ct_f");
    const std::int32_t owned[] = {c.mt1, c.mt2, c.mt3}, price[] = {120, 70, 18};
    for (int m = 0; m < 3; ++m) {
      const std::string n = std::to_string(m + 1);
      EXPECT_EQ(t.panel("ct_f")->text("m" + n).text, std::to_string(owned[m]));
      EXPECT_EQ(t.panel("ct_f")->text("mt" + n).text, std::to_string(price[m]));
      EXPECT_EQ(t.panel("ct_f")->text("m" + n).color == 0xFF0000u, owned[m] < price[m]) << n;
    }
    const auto disk = t.rg.store().flushedImage();
    const int flushes = t.rg.store().flushes();
    ASSERT_TRUE(t.order("ct_f"));
    if (c.shaken.empty()) {
      EXPECT_EQ(t.g.f_shopL, 8);
      EXPECT_EQ(t.stock(), 0);
      EXPECT_EQ(t.dialog("ct_f").currentLabel(), "ok");
      // The level and the payment reach the device at the tap, together.
      EXPECT_EQ(t.rg.store().flushes(), flushes + 1);
      EXPECT_EQ(t.rg.diskNumber("s_f_shopL"), 8);
      EXPECT_EQ(t.rg.diskNumber("s_mt2"), 0);
      EXPECT_EQ(t.rg.sounds("se_nomoney"), 0);
      continue;
    }
    EXPECT_EQ(t.rg.sounds("se_nomoney"), 1);
    EXPECT_EQ(t.panel("ct_f").currentLabel(), "no");
    for (int m = 1; m <= 3; ++m) {
      const bool shaken = std::find(c.shaken.begin(), c.shaken.end(), m) != c.shaken.end();
      EXPECT_EQ(t.g.mtl.find("mtl.mtMc" + std::to_string(m)).currentLabel() == "no", shaken) << m;
    }
    EXPECT_EQ(t.g.f_shopL, 7);
    EXPECT_EQ(t.g.mt1, c.mt1);
    EXPECT_EQ(t.dialog("ct_f").currentFrame(), 21);
    EXPECT_EQ(t.rg.store().flushedImage(), disk);
  }
}

// The dojo's work ends with the town at rest on "st2"; the laboratory's
// leaves it where it was. The hero comes back with both.
TEST(Upgrades, TheHostsEndBringTheHeroBack) {
  for (const char* s : {"ct_d", "ct_l"}) {
    Town t(500, 500, 500);
    t.g.allP = all(16);
    t.g.allK = all(16);
    t.g.laboProduct = all(21);
    t.g.stage_t.gotoAndStop("st");
    t.open(s);
    EXPECT_EQ(t.g.stage_t.child("hero").currentLabel(), "out");
    ASSERT_TRUE(t.order(s));
    ClipRef host = t.g.stage_t.find(std::string(s) + ".ct");
    t.rg.ticks(8 + 108);  // "ok" to its end, then the host to its frame 109
    ASSERT_EQ(host.currentFrame(), 109) << s;
    EXPECT_EQ(t.g.stage_t.currentFrame(), 1) << s;
    EXPECT_EQ(t.g.stage_t.child("hero").currentLabel(), "out") << s;
    t.rg.ticks(1);
    EXPECT_EQ(t.g.stage_t.child("hero").currentLabel(), "in") << s;
    EXPECT_EQ(t.g.stage_t.currentFrame(), std::string(s) == "ct_d" ? 5 : 1) << s;
    // Back at rest, the dojo's next offer stands with a fresh dialog.
    if (std::string(s) == "ct_d") {
      EXPECT_EQ(t.offer(s), "lv2");
    }
  }
}

// A used dialog that another panel's checkC sends back to its carpenter
// sells the level it was made for no more.
TEST(Upgrades, AUsedDialogReopenedOrdersNothing) {
  Town t(500, 500, 500);
  t.g.allP = all(16);
  t.g.allK = all(16);
  t.g.laboProduct = all(21);
  t.g.fStamina = all(10);
  t.rest();
  t.open("ct_d");
  ASSERT_TRUE(t.order("ct_d"));
  ASSERT_EQ(t.g.d_shopL, 3);
  t.rg.ticks(20);  // the host at work
  t.open("ct_f");
  t.open("ct_l");  // closes both dialogs of the shared flag
  EXPECT_EQ(t.dialog("ct_d").currentFrame(), 1);
  EXPECT_EQ(t.dialog("ct_f").currentFrame(), 1);
  const std::int32_t stock = t.stock();
  t.open("ct_d");
  ASSERT_TRUE(t.order("ct_d"));
  EXPECT_EQ(t.g.d_shopL, 3);
  EXPECT_EQ(t.stock(), stock);
  EXPECT_EQ(t.rg.sounds("se_nomoney"), 0);
}

// The dojo's offer open, with stock for it; enter() walks into a place by
// its button (under "bg") and waits on its stop frame.
struct DojoDialogOpen : Town {
  DojoDialogOpen() : Town(500, 500, 500) {
    g.allP = all(16);
    g.allK = all(16);
    rest();
    open("ct_d");
  }
  void enter(const std::string& button) {
    ASSERT_TRUE(rg.tap(g.stage_t.find("bg." + button + ".btn")));
    for (int i = 0; i < 40 && g.stage_t->playing(); ++i) rg.ticks(1);
  }
};

// The town's buttons stay live beside a dialog and during the carpenter's
// work: a place entered then belongs to the player until they leave it.
TEST(Upgrades, APlaceEnteredDuringTheWorkIsNotCutShort) {
  DojoDialogOpen t;
  ASSERT_TRUE(t.order("ct_d"));
  t.rg.ticks(10);
  t.enter("s_f.btn_s1");
  t.rg.ticks(110);  // past the host's end
  EXPECT_EQ(t.g.stage_t.currentLabel(), "go_1");
  EXPECT_EQ(t.g.stage_t.currentFrame(), 21);  // still in the food shop, waiting
  EXPECT_FALSE(t.g.stage_t->playing());
  // Left by its own way out, the town rests and offers the next level.
  ASSERT_TRUE(t.rg.tap(t.g.stage_t.find("out.btn")));
  t.rg.ticks(13);
  EXPECT_EQ(t.g.stage_t.currentFrame(), 5);
  EXPECT_EQ(t.g.stage_t.child("hero").currentLabel(), "in");
  EXPECT_EQ(t.offer("ct_d"), "lv2");
}

// A dialog left open behind a place's interior neither sells nor closes
// from there.
TEST(Upgrades, AnOpenDialogAnswersOnlyWhileTheTownWaits) {
  DojoDialogOpen t;
  t.enter("s_h.btn_house1");
  ASSERT_EQ(t.g.stage_t.currentFrame(), 161);  // the home, its material menu in
  t.order("ct_d");
  t.rg.tap(t.dialog("ct_d").find("close.btn"));
  t.rg.ticks(120);
  EXPECT_EQ(t.g.d_shopL, 2);
  EXPECT_EQ(t.stock(), 1500);
  EXPECT_EQ(t.g.stage_t.currentFrame(), 161);
  EXPECT_EQ(t.dialog("ct_d").currentFrame(), 21);
  EXPECT_EQ(t.g.mtl.currentLabel(), "st");
  EXPECT_EQ(t.rg.sounds("se_btn_cancel"), 0);
}

// The dojo's work ends on "st2", which places the signs anew: a dialog the
// player opened meanwhile stays open, its material menu in.
TEST(Upgrades, TheWorksEndLeavesAnotherOpenDialogOpen) {
  Town t(500, 500, 500);
  t.g.allP = all(16);
  t.g.allK = all(16);
  t.g.fStamina.at(0) = 1;
  t.rest();
  ASSERT_EQ(t.offer("ct_f"), "lv1");
  t.open("ct_d");
  ASSERT_TRUE(t.order("ct_d"));
  t.rg.ticks(30);
  t.open("ct_f");
  t.rg.ticks(100);  // past the dojo host's end
  ASSERT_EQ(t.g.d_shopL, 3);
  EXPECT_EQ(t.offer("ct_d"), "lv2");  // placed anew
  EXPECT_EQ(t.dialog("ct_f").currentFrame(), 21);
  EXPECT_EQ(t.g.mtl.currentLabel(), "st");
  ASSERT_TRUE(t.order("ct_f"));
  EXPECT_EQ(t.g.f_shopL, 3);
}

}  // namespace
}  // namespace zuvo
