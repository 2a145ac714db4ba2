#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "world/world.h"

namespace zuvo {
namespace {

using platform::Clip;
using platform::ClipRef;
using test::Start;
using test::World;

// A town at rest whose main carpenter offers the building of `p_car`.
struct Carpenter {
  explicit Carpenter(std::int32_t p_car, std::int32_t mt1 = 0, std::int32_t mt2 = 0, std::int32_t mt3 = 0)
      : rg(Start::Town, test::seeded({{"s_p_car", p_car},
                                      {"s_p_taxi", p_car > 1 ? 1 : 0},
                                      {"s_h_shopL", p_car > 1 ? 2 : 1},
                                      {"s_mt1", mt1},
                                      {"s_mt2", mt2},
                                      {"s_mt3", mt3}})) {
    rg.si.sound.takeLog();
  }

  World rg;
  GameRoot& g = rg.g();

  ClipRef dialog() const { return g.stage_t.find("ct.ct.ct"); }
  ClipRef panel() const { return g.stage_t.find("ct.ct.ct.t"); }
  ClipRef scene() const { return g.stage_t.find("ct.ct"); }
  int dialogAt() const { return dialog().currentFrame(); }

  // Taps the carpenter and lets the dialog open to its wait.
  void open() {
    ASSERT_TRUE(rg.tap(dialog().find("btn1.btn")));
    for (int i = 0; i < 80 && dialog()->playing(); ++i) rg.stage.tick();
  }
  bool build() { return rg.tap(dialog().find("btn.btn")); }
};

TEST(Construction, EachBuildingTakesItsExactCostAndLeavesNothing) {
  const struct {
    std::int32_t p_car;
    std::int32_t mt1, mt2, mt3;
    std::int32_t GameRoot::*level;
  } cases[] = {
      {3, 36, 12, 4, &GameRoot::f_shopL}, {4, 40, 16, 6, &GameRoot::d_shopL}, {5, 50, 18, 7, &GameRoot::j_shopL},
      {6, 70, 22, 8, &GameRoot::l_shopL}, {7, 60, 22, 8, &GameRoot::m_shopL}, {1, 0, 0, 0, &GameRoot::h_shopL},
  };
  for (const auto& c : cases) {
    Carpenter t(c.p_car, c.mt1, c.mt2, c.mt3);
    t.open();
    const int flushes = t.rg.store().flushes();
    ASSERT_TRUE(t.build()) << c.p_car;
    EXPECT_EQ(t.g.*c.level, 2) << c.p_car;
    EXPECT_EQ(t.g.mt1 + t.g.mt2 + t.g.mt3, 0) << c.p_car;
    EXPECT_EQ(t.g.p_car, c.p_car + 1) << c.p_car;
    EXPECT_EQ(t.dialog().currentLabel(), "ok") << c.p_car;
    // The level, the grant, the materials and p_car reach the device together.
    EXPECT_EQ(t.rg.store().flushes(), flushes + 1) << c.p_car;
    EXPECT_EQ(t.rg.diskNumber("s_p_car"), c.p_car + 1) << c.p_car;
    EXPECT_EQ(t.rg.diskNumber("s_mt1"), 0) << c.p_car;
    EXPECT_EQ(t.rg.sounds("se_btn_rehome"), 1) << c.p_car;
  }
}

// A failed flush of an order leaves the device with all of the order's
// keys as they were, never a building raised without its payment.
TEST(Construction, AnOrderReachesTheDeviceWholeOrNotAtAll) {
  Carpenter t(5, 50, 18, 7);
  t.open();
  t.rg.store().failNextFlush();
  ASSERT_TRUE(t.build());
  const std::pair<const char*, double> before[] = {{"s_j_shopL", 1}, {"s_p_car", 5}, {"s_mt1", 50}, {"s_jem", 0}};
  for (auto [key, value] : before) EXPECT_EQ(t.rg.diskNumber(key), value) << key;
  t.g.savedogP();  // the next save of any key writes the order's too
  EXPECT_EQ(t.rg.diskNumber("s_j_shopL"), 2);
  EXPECT_EQ(t.rg.diskNumber("s_p_car"), 6);
  EXPECT_EQ(t.rg.diskNumber("s_mt1"), 0);
  EXPECT_EQ(t.rg.diskNumber("s_jem"), 20);
}

TEST(Construction, ShortMaterialsRefuseTheOrderAndChangeNothing) {
  const struct {
    std::int32_t mt1, mt2, mt3;
    std::vector<int> shaken;  // the counters that play their shortage
  } cases[] = {
      {35, 99, 99, {1}},
      {35, 11, 3, {1, 2, 3}},
      {36, 12, 3, {3}},
  };
  for (const auto& c : cases) {
    Carpenter t(3, c.mt1, c.mt2, c.mt3);
    t.open();
    ASSERT_EQ(t.dialogAt(), 21);
    const auto disk = t.rg.store().flushedImage();
    ASSERT_TRUE(t.build());
    EXPECT_EQ(t.rg.sounds("se_nomoney"), 1);
    EXPECT_EQ(t.panel().currentLabel(), "no");
    for (int m = 1; m <= 3; ++m) {
      const bool shaken = std::find(c.shaken.begin(), c.shaken.end(), m) != c.shaken.end();
      EXPECT_EQ(t.g.mtl.find("mtl.mtMc" + std::to_string(m)).currentLabel() == "no", shaken) << m;
    }
    EXPECT_EQ(t.dialogAt(), 21);
    EXPECT_EQ(t.g.f_shopL, 1);
    EXPECT_EQ(t.g.p_car, 3);
    EXPECT_EQ(t.g.mt1, c.mt1);
    EXPECT_EQ(t.rg.store().flushedImage(), disk);
    // Tried again, the panel shakes again from its start.
    t.rg.ticks(14);
    EXPECT_EQ(t.panel().currentFrame(), 14);
    ASSERT_TRUE(t.build());
    EXPECT_EQ(t.panel().currentLabel(), "no");
    EXPECT_EQ(t.rg.sounds("se_nomoney"), 2);
  }
}

// A refusal used to be a twitch of the panel and a red flush of counters
// that are red already: it is said on the panel for as long as the dialog
// stays open, and the short counters stand out for a second at least.
TEST(Construction, ARefusalIsSaidOnThePanelAndTheShortCountersStandOut) {
  Carpenter t(3, 35, 99, 99);
  t.open();
  ASSERT_EQ(t.dialogAt(), 21);
  EXPECT_FALSE(test::peek(t.panel(), "short"));
  ASSERT_TRUE(t.build());
  EXPECT_TRUE(test::peek(t.panel(), "short"));
  t.rg.ticks(26);
  EXPECT_EQ(t.g.mtl.find("mtl.mtMc1").currentLabel(), "no");
  EXPECT_EQ(t.panel().currentFrame(), 14);
  EXPECT_TRUE(test::peek(t.panel(), "short"));
}

TEST(Construction, ThePanelShowsCountsAgainstCostsRedOnlyWhereShort) {
  for (std::int32_t mt1 : {35, 36}) {
    Carpenter t(3, mt1, 12, 40);
    t.open();
    Clip& panel = *t.panel().get();
    EXPECT_EQ(panel.text("m1").text, std::to_string(mt1));
    EXPECT_EQ(panel.text("m3").text, "40");
    EXPECT_EQ(panel.text("mt1").text, "36");
    EXPECT_EQ(panel.text("mt2").text, "12");
    EXPECT_EQ(panel.text("mt3").text, "4");
    EXPECT_EQ(panel.text("m1").color == 0xFF0000u, mt1 == 35) << mt1;
    EXPECT_NE(panel.text("m2").color, 0xFF0000u);
    EXPECT_EQ(t.rg.sounds("se_btnk"), 1);  // the panel's pop
    EXPECT_EQ(t.g.checkMtMenu, 1);
  }
}

TEST(Construction, EachOkGrantsItsBuildingsBonusAndSavesIt) {
  const struct {
    std::int32_t p_car;
    std::vector<std::int32_t> btnBt;
    std::int32_t stamina, jem, allP0, btn_bt2, btn_bt3, btn_bt4;
  } cases[] = {
      {3, {0, 0, 0}, 4, 0, 0, 0, 0, 0},
      {4, {1, 0, 0}, 3, 0, 1, 1, 0, 0},
      {5, {0, 0, 0}, 3, 20, 0, 0, 0, 0},
      {6, {0, 1, 0}, 3, 0, 0, 0, 1, 0},
      {7, {0, 0, 1}, 3, 0, 0, 0, 0, 1},
  };
  for (const auto& c : cases) {
    Carpenter t(c.p_car, 99, 99, 99);
    t.open();
    ASSERT_TRUE(t.build());
    EXPECT_EQ(t.g.BtnBt, c.btnBt) << c.p_car;
    EXPECT_EQ(t.g.stamina, c.stamina) << c.p_car;
    EXPECT_EQ(t.g.jem, c.jem) << c.p_car;
    EXPECT_EQ(t.g.allP.at(0), c.allP0) << c.p_car;
    EXPECT_EQ(t.g.btn_bt2, c.btn_bt2) << c.p_car;
    EXPECT_EQ(t.g.btn_bt3, c.btn_bt3) << c.p_car;
    EXPECT_EQ(t.g.btn_bt4, c.btn_bt4) << c.p_car;
    EXPECT_EQ(t.rg.diskNumber("s_stamina"), c.stamina) << c.p_car;
    EXPECT_EQ(t.rg.diskNumber("s_jem"), c.jem) << c.p_car;  // the gift saved with the order
    EXPECT_EQ(t.g.cC.at(4), 0) << c.p_car;
  }
}

// "frame sound" of the scene's frames from its first played frame, and the
// frame where the cut-in came and where the building shows.
std::vector<std::string> runScene(Carpenter& t, const char* picture) {
  std::vector<std::string> events;
  ClipRef scene = t.scene();
  t.rg.si.sound.takeLog();
  bool shown = false;
  for (int i = 0; i < 400 && scene && !t.rg.last("ss"); ++i) {
    t.rg.stage.tick();
    const int f = scene.currentFrame();
    for (const std::string& line : t.rg.si.sound.takeLog()) {
      const std::size_t at = line.find(' ') + 1;
      const std::string name = line.substr(at, line.find(' ', at) - at);
      if (name != "se_hammer" && name != "se_btnk") events.push_back(std::to_string(f) + " " + name);
    }
    if (!shown && t.g.stage_t.find(picture).currentFrame() == 2) {
      shown = true;
      events.push_back(std::to_string(f) + " built");
    }
    if (t.rg.last("ss")) events.push_back(std::to_string(f) + " cut-in " + t.g.ssn);
  }
  return events;
}

TEST(Construction, BuildAnimationsTimeTheirSoundsThePictureAndTheCutIn) {
  {
    Carpenter t(3, 99, 99, 99);
    t.open();
    t.build();
    t.rg.ticks(8);  // "ok" to its last frame, which plays the scene on
    EXPECT_EQ(t.dialogAt(), 39);
    EXPECT_EQ(runScene(t, "bg.s_f"),
              (std::vector<std::string>{"42 se_house", "63 built", "108 se_rehome", "109 cut-in f"}));
  }
  {
    Carpenter t(5, 99, 99, 99);
    t.open();
    t.build();
    t.rg.ticks(8);
    EXPECT_EQ(runScene(t, "bg.s_j"),
              (std::vector<std::string>{"42 se_house", "63 built", "109 se_rehome", "110 cut-in j"}));
  }
}

// The look brings the hammer down on the frames its timeline marks as blows:
// they must be the frames that sound the hammer, loop after loop.
TEST(Construction, TheHammerIsMarkedDownOnTheFramesItSounds) {
  Carpenter t(3, 99, 99, 99);
  t.open();
  t.build();
  t.rg.ticks(10);  // the scene is under way
  ClipRef hammering = t.scene()->find("tataku");
  ASSERT_TRUE(hammering);
  const std::vector<int>& blows = hammering->timeline().blows;
  t.rg.si.sound.takeLog();
  int sounded = 0;
  for (int i = 0; i < 50; ++i) {
    t.rg.stage.tick();
    const bool blow = std::find(blows.begin(), blows.end(), hammering.currentFrame()) != blows.end();
    bool hammer = false;
    for (const std::string& line : t.rg.si.sound.takeLog()) hammer = hammer || line.find("se_hammer") != std::string::npos;
    EXPECT_EQ(hammer, blow) << "frame " << hammering.currentFrame();
    sounded += hammer ? 1 : 0;
  }
  EXPECT_GE(sounded, 4) << "the hammer keeps striking";
}

TEST(Construction, TheHomesTalkIsToldWholeOnceThenFromSt2) {
  Carpenter t(1);
  // The first opening: every frame from 2 to the wait at 60.
  ASSERT_TRUE(t.rg.tap(t.dialog().find("btn1.btn")));
  int ticks = 0;
  for (; t.dialog()->playing() && ticks < 100; ++ticks) t.rg.stage.tick();
  EXPECT_EQ(t.dialogAt(), 60);
  EXPECT_EQ(ticks, 58);
  ASSERT_TRUE(t.rg.tap(t.dialog().find("close.btn")));
  EXPECT_EQ(t.g.cC.at(4), 0);
  t.rg.ticks(8);
  EXPECT_EQ(t.dialogAt(), 1);
  EXPECT_EQ(t.rg.sounds("se_btn_cancel"), 1);

  // Later: frame 6 leaves for "st2", and the wait comes after 19 frames as in every dialog.
  ASSERT_TRUE(t.rg.tap(t.dialog().find("btn1.btn")));
  t.rg.ticks(4);
  EXPECT_EQ(t.dialogAt(), 45);
  t.rg.ticks(15);
  EXPECT_EQ(t.dialogAt(), 60);
  EXPECT_FALSE(t.dialog()->playing());

  ASSERT_TRUE(t.build());
  EXPECT_EQ(t.g.h_shopL, 2);
  EXPECT_EQ(t.g.p_car, 2);
  EXPECT_EQ(t.rg.diskNumber("s_p_taxi"), 1);
  EXPECT_EQ(t.g.p_taxi, 0);  // the field waits for the first ride
  t.rg.ticks(8);
  EXPECT_EQ(runScene(t, "bg.s_h"),
            (std::vector<std::string>{"16 se12", "29 se_kaiten", "41 se_car_door", "80 se_kaiten",
                                      "93 se_car_door", "135 se_kaiten", "149 se_car_door", "174 se12",
                                      "184 se13", "210 se_house", "231 built", "266 se12", "279 down1",
                                      "294 se_rehome", "295 cut-in h"}));
}

TEST(Construction, OneOpeningPlacesOneOrderAndTheCarpenterTapsOnlyWhenIdle) {
  Carpenter t(3, 99, 99, 99);
  t.open();
  EXPECT_FALSE(test::peek(t.dialog(), "btn1"));  // the tap target stands on the idle frame only
  ASSERT_TRUE(t.build());
  EXPECT_FALSE(test::peek(t.dialog(), "btn"));
  EXPECT_FALSE(test::peek(t.dialog(), "close"));
  EXPECT_EQ(t.g.f_shopL, 2);
  EXPECT_EQ(t.g.mt1, 99 - 36);
}

TEST(Construction, FoodShopsCarpenterPutsItsPointerAway) {
  Carpenter t(3);
  ClipRef f1 = t.g.stage_t.find("ct.f1");
  ASSERT_TRUE(f1);
  EXPECT_TRUE(f1->visible);
  t.open();
  EXPECT_EQ(f1.currentLabel(), "st");
  EXPECT_FALSE(f1->visible);
  EXPECT_FALSE(f1->playing());
}

TEST(Construction, CheckCShutsTheBalloonAndTheDialogAtOnceAndKeepsTheFlags) {
  Carpenter t(3, 99, 99, 99);
  t.open();
  t.rg.si.sound.takeLog();
  t.g.cC = {0, 0, 0, 1, 1};
  t.g.stage_t.child("fuki").gotoAndStop(5);  // a talk waiting
  t.g.checkC();
  EXPECT_EQ(t.dialogAt(), 1);
  EXPECT_EQ(t.g.stage_t.child("fuki").currentFrame(), 1);
  // The carpenter's flag stays; the balloon's closed frame clears its own.
  EXPECT_EQ(t.g.cC, (IntList{0, 0, 0, 0, 1}));
  EXPECT_EQ(t.rg.sounds("se_btn_cancel"), 0);
  EXPECT_EQ(t.g.checkMtMenu, 1);  // no slide-out either

  // With no flag it touches nothing; nor does it on a carpenter with no scene.
  t.open();
  t.g.cC = {1, 1, 0, 0, 0};
  t.g.checkC();
  EXPECT_EQ(t.dialogAt(), 21);
}

TEST(Construction, ProgressOutsideTheTableShowsNoScene) {
  for (std::int32_t p : {0, -3, 9, 100}) {
    Carpenter t(p);
    t.rg.allowTrace("stage_t.taxi: no frame " + std::to_string(p));  // the taxi's own frame
    EXPECT_FALSE(test::peek(t.g.stage_t, "ct.ct")) << p;
  }
}

// A dialog left open as the player walks into a place lies under the
// interior there: nothing is built from beneath it.
TEST(Construction, AnOpenDialogBuildsOnlyWhileTheTownWaits) {
  Carpenter t(4, 500, 500, 500);
  t.g.f_shopL = 2;
  t.g.setShop();
  t.open();
  ASSERT_EQ(t.dialogAt(), 21);
  ASSERT_TRUE(t.rg.tap(t.g.stage_t.find("bg.s_f.btn_s1.btn")));
  for (int i = 0; i < 40 && t.g.stage_t->playing(); ++i) t.rg.ticks(1);
  ASSERT_EQ(t.g.stage_t.currentFrame(), 21);  // in the food shop, waiting
  t.build();
  EXPECT_EQ(t.g.d_shopL, 1);
  EXPECT_EQ(t.g.p_car, 4);
  EXPECT_EQ(t.g.mt1, 500);
}

// A clip's box on the stage: its place summed up its parents, its size or its look's.
struct Box {
  double x0, y0, x1, y1;
  bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
Box boxOf(const ClipRef& c) {
  double x = 0, y = 0;
  for (const Clip* p = c.get(); p; p = p->parent()) {
    x += p->x;
    y += p->y;
  }
  const double w = c->width > 0 ? c->width : c->timeline().look.width;
  const double h = c->height > 0 ? c->height : c->timeline().look.height;
  return {x, y, x + w, y + h};
}

TEST(Construction, TheCarpentersSignsLeaveTheHomesEnterButtonAndTheTownspeopleInSight) {
  Carpenter waiting(2);  // the home built, the note asks for the first ride
  ASSERT_EQ(waiting.g.stage_t.find("ct").currentFrame(), 3);
  Carpenter building(3, 36, 12, 4);  // the food shop going up beside the built home
  building.open();
  ASSERT_TRUE(building.build());
  for (int i = 0; i < 100 && building.scene().currentFrame() < 4; ++i) building.rg.stage.tick();
  const struct {
    Carpenter* town;
    const char* sign;
  } cases[] = {{&waiting, "ct.note"}, {&building, "ct.ct.work"}};
  for (const auto& k : cases) {
    ClipRef sign = k.town->g.stage_t.find(k.sign);
    ASSERT_TRUE(sign && sign->visible) << k.sign;
    const Box s = boxOf(sign);
    for (const char* other : {"bg.s_h.btn_house1.btn", "h1.btn", "h2.btn", "h2_2.btn", "h3.btn", "h4.btn", "h5.btn", "h6.btn"}) {
      ClipRef o = k.town->g.stage_t.find(other);
      ASSERT_TRUE(o) << other;
      const Box b = boxOf(o);
      ASSERT_GT(b.x1 - b.x0, 0) << other;
      EXPECT_FALSE(s.meets(b)) << k.sign << " stands over " << other;
    }
  }
}

TEST(Construction, TheMapHelicopterLeavesTheMansionsEnterButtonFree) {
  World rg(Start::Town, test::seeded({{"s_m_shopL", 2}, {"s_h_shopL", 2}, {"s_p_car", 8}, {"s_p_taxi", 1}}));
  ClipRef heli = rg.g().stage_t.find("bg.s_m.heri.btn");
  ClipRef enter = rg.g().stage_t.find("bg.s_m.btn_ap1.btn");
  ASSERT_TRUE(heli && enter);
  EXPECT_FALSE(boxOf(heli).meets(boxOf(enter)));
}

}  // namespace
}  // namespace zuvo

namespace zuvo {
namespace {

// The middle of a clip's box on the stage.
std::pair<double, double> middle(const ClipRef& c) {
  const Box b = boxOf(c);
  return {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
}

// A click on the carpenter's talk where it lies over the factory stays on the
// talk: the town does not walk into the factory, the talk stays open. Its own
// buttons still take their clicks.
TEST(Construction, AClickOnTheCarpentersTalkReachesNothingBeneathIt) {
  for (std::int32_t p_car : {1, 3}) {  // the home's short talk, the food shop's with its costs
    Carpenter t(p_car);
    t.open();
    const int wait = t.dialogAt();
    const auto [x, y] = middle(t.g.stage_t.find("bg.btn_s4.btn"));
    const Box talk = boxOf(t.dialog().child("talk"));
    ASSERT_TRUE(x > talk.x0 && x < talk.x1 && y > talk.y0 && y < talk.y1) << "the talk must lie over the factory";
    const int town = t.g.stage_t.currentFrame();
    t.rg.stage.pointerDown(x, y);
    t.rg.stage.pointerUp(x, y);
    t.rg.ticks(3);
    EXPECT_EQ(t.g.stage_t.currentFrame(), town) << p_car;
    EXPECT_EQ(t.dialogAt(), wait) << p_car;

    const auto [cx, cy] = middle(t.dialog().find("close.btn"));
    t.rg.stage.pointerDown(cx, cy);
    t.rg.stage.pointerUp(cx, cy);
    EXPECT_EQ(t.dialog().currentLabel(), "end") << p_car;
  }
}

// Over the factory, the wreck's hint and the free repair's badge leave every
// button of the town its own place.
TEST(Construction, TheWrecksHintAndBadgeStandClearOfTheTownsButtons) {
  World rg(Start::Town, test::seeded({{"s_carLv", 0}, {"s_h_shopL", 2}, {"s_f_shopL", 2}, {"s_d_shopL", 2},
                                      {"s_l_shopL", 2}, {"s_j_shopL", 2}, {"s_p_car", 8}, {"s_p_taxi", 1},
                                      {"s_fStamina", platform::StoreValue(std::vector<std::int32_t>(10, 1))},
                                      {"s_laboProduct", platform::StoreValue(std::vector<std::int32_t>(21, 1))},
                                      {"s_allP", platform::StoreValue(std::vector<std::int32_t>(16, 1))},
                                      {"s_allK", platform::StoreValue(std::vector<std::int32_t>(16, 1))}}));
  ClipRef hint = rg.g().stage_t.find("tu2.text"), badge = rg.g().stage_t.find("carRepair");
  ASSERT_TRUE(hint && badge && badge->visible);
  for (const char* other : {"bg.btn_s4.btn", "bg.btn_park.btn", "bg.s_f.btn_s1.btn", "bg.s_d.btn_s2.btn",
                            "bg.s_l.btn_s3.btn", "bg.s_j.btn_s5.btn", "bg.se.se.b1", "bg.bgm.bgm.b1",
                            "ct_f.ct.ct.btn1.btn", "ct_d.ct.ct.btn1.btn", "ct_l.ct.ct.btn1.btn"}) {
    ClipRef o = rg.g().stage_t.find(other);
    ASSERT_TRUE(o) << other;
    EXPECT_FALSE(boxOf(hint).meets(boxOf(o))) << "the hint stands over " << other;
    EXPECT_FALSE(boxOf(badge).meets(boxOf(o))) << "the badge stands over " << other;
  }
}

// An upgrade carpenter's talk lies below every upgrade carpenter, so none of
// them stands over its line or takes a tap meant for it.
TEST(Construction, AnUpgradeTalkLiesClearOfEveryUpgradeCarpenter) {
  World rg(Start::Town, test::seeded({{"s_h_shopL", 2}, {"s_f_shopL", 2}, {"s_d_shopL", 2}, {"s_l_shopL", 2},
                                      {"s_p_car", 8}, {"s_p_taxi", 1},
                                      {"s_fStamina", platform::StoreValue(std::vector<std::int32_t>(10, 1))},
                                      {"s_laboProduct", platform::StoreValue(std::vector<std::int32_t>(21, 1))},
                                      {"s_allP", platform::StoreValue(std::vector<std::int32_t>(16, 1))},
                                      {"s_allK", platform::StoreValue(std::vector<std::int32_t>(16, 1))}}));
  const char* signs[] = {"ct_d", "ct_l", "ct_f"};
  for (const char* sign : signs) {
    ClipRef dialog = rg.g().stage_t.find(std::string(sign) + ".ct.ct");
    ASSERT_TRUE(dialog) << sign;
    ASSERT_TRUE(rg.stage.tap(*dialog.child("btn1").child("btn").get())) << sign;
    rg.ticks(25);
    ClipRef talk = dialog.child("talk");
    ASSERT_TRUE(talk) << sign;
    for (const char* other : signs) {
      if (other == sign) continue;
      ClipRef figure = rg.g().stage_t.find(std::string(other) + ".ct.ct.btn1.btn");
      ASSERT_TRUE(figure) << other;
      EXPECT_FALSE(boxOf(talk).meets(boxOf(figure))) << other << " stands over the talk of " << sign;
    }
    ASSERT_TRUE(rg.stage.tap(*dialog.find("close.btn").get())) << sign;
    rg.ticks(25);
  }
}

}  // namespace
}  // namespace zuvo

namespace zuvo {
namespace {

// After the home is built its banner, the banner's Next and the carpenter's
// next line each have their own place.
TEST(Construction, TheBannersNextStandsClearOfTheBannerAndTheCarpentersLine) {
  Carpenter t(1);
  t.open();
  ASSERT_TRUE(t.build());
  auto waiting = [&] {
    for (const auto& c : t.g.children()) {
      if (c->name() == "ss" && !c->removed() && !c->playing()) return true;
    }
    return false;
  };
  for (int i = 0; i < 600 && !waiting(); ++i) t.rg.stage.tick();
  ASSERT_TRUE(waiting());
  ClipRef next = t.g.find("ss.btn_ss_end.btn");
  ASSERT_TRUE(next);
  ClipRef caption = t.g.find("ss.caption"), note = t.g.stage_t.find("ct.note");
  ASSERT_TRUE(caption && note);
  // Apart by a few pixels at least: two boxes that touch read as one.
  Box b = boxOf(next);
  b = {b.x0 - 3, b.y0 - 3, b.x1 + 3, b.y1 + 3};
  EXPECT_FALSE(b.meets(boxOf(caption)));
  EXPECT_FALSE(b.meets(boxOf(note)));
}

}  // namespace
}  // namespace zuvo
