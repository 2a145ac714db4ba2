#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "world/world.h"

namespace zuvo {
namespace {

using test::Start;
using test::World;

constexpr double kNow = 1.7e12;

void startAt(World& rg) { rg.si.clock.setTo(kNow); }

// A launch resting in the town, the clock at kNow; the mansion's helicopter
// stands ready for the map.
struct Town {
  World rg{Start::Launch, test::seeded({{"s_tutorial", true}, {"s_m_shopL", 2}})};
  GameRoot& g = rg.g();
  Town() {
    startAt(rg);
    EXPECT_TRUE(rg.settle());
  }
  // Leaves, stays away `ms` (negative: the clock is set back), comes back.
  void away(double ms) {
    rg.si.lifecycle.fireDeactivate();
    rg.si.clock.setTo(rg.si.clock.nowMs() + ms);
    rg.si.lifecycle.fireActivate();
    rg.si.lifecycle.fireInvoke();
  }
  platform::ClipRef popup() { return test::peek(g, "a_hph"); }
  void collect() {
    for (int i = 0; i < 3; ++i) rg.stage.tick();
    ASSERT_TRUE(rg.stage.tap(*popup().child("btn").get()));
  }
};

TEST(HpOffer, TimeAwayAgainstTheRows) {
  struct Case {
    double away;
    double hp;
    std::int32_t offered;  // 0: no pop-up
    double after;
  };
  const Case cases[] = {
      {150000, 10, 0, 10},    // half a step is not enough
      {150001, 26, 2, 27},    // capped at the maximum
      {300000, 10, 2, 12},    // exactly one step still gives the 0.05 row
      {300001, 10, 3, 13},
      {3000000, 10, 25, 27},
      {3000001, 10, 27, 27},  // all of it: 27, not 37
      {-600000, 10, 0, 10},   // a clock set back offers nothing
      {9000000, 27, 0, 27},   // full HP
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    Town t;
    t.g.nhp_h = c.hp;
    t.away(c.away);
    EXPECT_EQ(t.g.sthp, c.away);
    EXPECT_EQ(t.g.hph, c.offered);
    EXPECT_EQ(static_cast<bool>(t.popup()), c.offered > 0);
    if (c.offered == 0) continue;
    t.collect();
    EXPECT_EQ(t.g.nhp_h, c.after);
    EXPECT_EQ(t.g.hph, 0);
    EXPECT_EQ(t.rg.si.memoryStore.flushedImage().at("s_nhp_h"), platform::StoreValue(c.after));
    EXPECT_EQ(t.rg.si.sound.effectsPlayed("se_hph"), 1);
  }
}

// Every row once at the first level: a share of the maximum, rounded up.
TEST(HpOffer, RowsAtTheFirstLevel) {
  Town t;
  const double above[] = {3000000, 2700000, 2400000, 2100000, 1800000, 1500000,
                          1200000, 900000,  600000,  300000,  150000};
  const std::int32_t offer[] = {27, 25, 22, 19, 17, 14, 11, 9, 6, 3, 2};
  t.g.appOff = true;
  t.g.nhp_h = 1;
  for (std::size_t i = 0; i < std::size(above); ++i) {
    t.g.sthp = above[i] + 1;
    t.g.startHph();
    EXPECT_EQ(t.g.hph, offer[i]) << above[i];
  }
}

TEST(HpOffer, SecondTapAddsNothingMore) {
  Town t;
  t.g.nhp_h = 5;
  t.away(700000);  // 6
  t.collect();
  ASSERT_TRUE(t.rg.stage.tap(*t.popup().child("btn").get()));
  EXPECT_EQ(t.g.nhp_h, 11);
  EXPECT_EQ(t.rg.si.sound.effectsPlayed("se_hph"), 2);
  // It plays on to its end, redraws the status bar and goes.
  for (int i = 0; i < 70; ++i) t.rg.stage.tick();
  EXPECT_FALSE(t.popup());
  EXPECT_EQ(t.g.currentFrame(), 286);
}

// Nothing beneath the pop-up takes a tap while it shows.
TEST(HpOffer, CoversTheScreen) {
  Town t;
  t.g.nhp_h = 5;
  t.away(700000);
  platform::Clip* below = t.g.stage_t.get();
  ASSERT_TRUE(below);
  EXPECT_TRUE(t.rg.stage.blocked(*below));
  EXPECT_FALSE(t.rg.stage.blocked(*t.popup().child("btn").get()));
}

TEST(HpOffer, InvokeAwayFromTheTownOnlyMeasures) {
  Town t;
  t.g.gotoAndPlay("town_go_map");
  ASSERT_TRUE(t.rg.settle());
  ASSERT_EQ(t.g.currentFrame(), 370);
  ASSERT_FALSE(t.g.townHp);
  t.g.nhp_h = 5;
  t.away(3000001);
  EXPECT_EQ(t.g.sthp, 3000001);
  EXPECT_EQ(t.g.hph, 0);
  EXPECT_FALSE(t.popup());
}

TEST(HpOffer, FirstLaunchRecordsTheFirstDeactivation) {
  World rg{Start::Launch};
  startAt(rg);
  ASSERT_TRUE(rg.settle());
  rg.si.lifecycle.fireInvoke();
  EXPECT_TRUE(std::isnan(rg.g().sthp));
  rg.si.clock.setTo(kNow + 5);
  rg.si.lifecycle.fireDeactivate();
  EXPECT_EQ(rg.si.memoryStore.flushedImage().at("s_appOff"), platform::StoreValue(true));
  EXPECT_EQ(rg.si.memoryStore.flushedImage().at("s_HpDe"), platform::StoreValue(kNow + 5));
}

// A launch after a long time away: the launch's invoke before root frame 54
// holds the root there under the offer, and collecting it leads to the town.
TEST(HpOffer, AtStartUpWhenTheInvokeComesInTime) {
  const auto away =
      test::seeded({{"s_tutorial", true}, {"s_appOff", true}, {"s_HpDe", kNow - 400000}, {"s_nhp_h", 10.0}});
  {
    World rg{Start::Launch, away};
    startAt(rg);
    for (int i = 0; i < 5; ++i) rg.stage.tick();
    rg.si.lifecycle.fireInvoke();
    ASSERT_TRUE(rg.settle());
    GameRoot& g = rg.g();
    EXPECT_EQ(g.currentFrame(), 54);
    ASSERT_TRUE(test::peek(g, "a_hph"));
    EXPECT_EQ(g.hph, 3);
    for (int i = 0; i < 3; ++i) rg.stage.tick();
    ASSERT_TRUE(rg.stage.tap(*g.find("a_hph.btn").get()));
    EXPECT_EQ(g.nhp_h, 13);
    for (int i = 0; i < 70 && !g.townHp; ++i) rg.stage.tick();
    EXPECT_EQ(g.currentFrame(), 286);
    EXPECT_FALSE(test::peek(g, "a_hph"));
  }
  {
    // Too late: the town comes at once, and the next invoke there makes the offer.
    World rg{Start::Launch, away};
    startAt(rg);
    ASSERT_TRUE(rg.settle());
    EXPECT_EQ(rg.g().currentFrame(), 286);
    rg.si.lifecycle.fireInvoke();
    EXPECT_EQ(rg.g().hph, 3);
    EXPECT_TRUE(test::peek(rg.g(), "a_hph"));
  }
}

struct Away {
  Town t;
  std::vector<std::string> sounds() { return t.rg.si.sound.takeLog(); }
};

TEST(Lifecycle, AndroidSilencesAndRestoresTheLastTrack) {
  Away a;
  GameRoot& g = a.t.g;
  g.seON2();
  g.bgmON3();
  g.bgm_fight_play();
  g.bgm_stop();  // stopped when leaving: it comes back all the same
  a.sounds();
  a.t.rg.si.lifecycle.fireDeactivate();
  EXPECT_EQ(a.t.rg.stage.frameRate(), 0);
  EXPECT_EQ(g.seTrans, 0);
  EXPECT_EQ(g.bgmTrans, 0);
  a.t.rg.si.lifecycle.fireActivate();
  EXPECT_EQ(a.t.rg.stage.frameRate(), 26);
  EXPECT_EQ(g.seTrans, 0.3);
  const std::vector<std::string> log = a.sounds();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().substr(0, 36), "music bgm_fight loops=999 volume=0.2");
}

TEST(Lifecycle, ActivationEndsAGemShopPurchaseOnly) {
  for (std::int32_t check : {1, 3, 4}) {
    Away a;
    GameRoot& g = a.t.g;
    g.switchGem = true;
    g.storeCeck = check;
    a.t.rg.si.lifecycle.fireActivate();
    EXPECT_FALSE(g.switchGem);
    EXPECT_EQ(g.stage_t.child("gemmask").currentLabel(), check < 4 ? "on" : "off") << check;
  }
}

TEST(Lifecycle, IosOnlyRecordsTheTime) {
  World rg{Start::Launch, test::seenOpening};
  rg.si.system.settings().os = "iPhone OS 17";
  startAt(rg);
  ASSERT_TRUE(rg.settle());
  GameRoot& g = rg.g();
  EXPECT_FALSE(g.osAndroid);
  g.switchGem = true;
  rg.si.lifecycle.fireDeactivate();
  EXPECT_EQ(rg.stage.frameRate(), 26);
  EXPECT_EQ(g.HpDe, kNow);
  EXPECT_EQ(g.seTrans, 0.3);
  rg.si.lifecycle.fireActivate();
  EXPECT_TRUE(g.switchGem);
}

// Before root frame 17 there are no volumes to silence; the rest still runs.
TEST(Lifecycle, EventsBeforeTheSoundsExist) {
  World rg{Start::Launch, test::seenOpening};
  startAt(rg);
  for (int i = 0; i < 4; ++i) rg.stage.tick();
  rg.si.lifecycle.fireDeactivate();
  EXPECT_TRUE(rg.g().appOff);
  EXPECT_FALSE(rg.g().seTrans);
  rg.si.lifecycle.fireActivate();
  EXPECT_FALSE(rg.g().seTrans);
  EXPECT_EQ(rg.stage.frameRate(), 26);
  EXPECT_TRUE(rg.si.sound.log().empty());
}

TEST(Lifecycle, InvokeCatchesUpFuelOnlyWhileTheClockRuns) {
  Town t;
  t.g.fuelNow = 2;
  t.g.isEf = false;
  t.g.timeLf = kNow - 2 * GameRoot::supplyT - 1;
  t.rg.si.lifecycle.fireInvoke();
  EXPECT_EQ(t.g.fuelNow, 2);
  t.g.isEf = true;
  t.rg.si.lifecycle.fireInvoke();
  EXPECT_EQ(t.g.fuelNow, 4);
}

// ---- A wall clock set back and put right again ------------------------------------

// Each launch reads what the one before left on the device.
struct Launches {
  platform::MemoryStore::Image disk;
  std::unique_ptr<World> run;

  GameRoot& g() { return run->g(); }
  platform::ManualClock& clock() { return run->si.clock; }
  // The launch's invoke comes after the first frame, as on the desktop.
  void launch(double wall) {
    run = std::make_unique<World>(Start::Launch, [this](platform::MemoryStore& s) {
      for (const auto& [k, v] : disk) s.set(k, v);
    });
    clock().setTo(wall);
    run->stage.tick();
    run->si.lifecycle.fireInvoke();
    ASSERT_TRUE(run->settle());
  }
  void quit() {
    run->si.lifecycle.fireDeactivate();
    disk = run->si.memoryStore.flushedImage();
    run.reset();
  }
  void leave() { run->si.lifecycle.fireDeactivate(); }
  void comeBack() {
    run->si.lifecycle.fireActivate();
    run->si.lifecycle.fireInvoke();
  }
};

enum class Road { RestartAfter, RestartSetBack, PlayedSetBack, StayAway, StaySetBack };

struct ClockCase {
  const char* name;
  Road road;
  double realMs;  // from leaving at kNow to the return, on a right clock
  std::int32_t wantUnits;
  std::int32_t wantOffer;
};

// Two units, the last counted five minutes before kNow, and 10 of 27 HP: the
// player leaves the town at kNow. A clock set back a day and put right
// again must give what the same real time gives on a right clock.
TEST(ClockSetBack, GivesNoMoreThanTheRealTimeAway) {
  constexpr double kDay = 86400000;
  const ClockCase cases[] = {
      {"a minute later, on a right clock", Road::RestartAfter, 60000, 2, 0},
      {"a launch a day back, then a right one a minute later", Road::RestartSetBack, 60000, 2, 0},
      {"away a minute, on a right clock", Road::StayAway, 60000, 2, 0},
      {"back with the clock a day back, then away and right again a minute on", Road::StaySetBack, 60000, 2, 0},
      {"forty minutes later, on a right clock", Road::RestartAfter, 2400000, 4, 19},
      {"a launch a day back, then a right one forty minutes later", Road::RestartSetBack, 2400000, 4, 19},
      {"away forty minutes, on a right clock", Road::StayAway, 2400000, 4, 19},
      {"back with the clock a day back, then away and right again forty minutes on", Road::StaySetBack, 2400000, 4,
       19},
      // Launched 30 s on with the clock a day back and played ten minutes:
      // those are time played, not time away.
      {"ten minutes played a day back, then a right launch at once", Road::PlayedSetBack, 631000, 3, 0},
      {"ten minutes played a day back, then a right launch fifty minutes on", Road::PlayedSetBack, 3631001, 5, 27},
  };
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.name);
    Launches l;
    l.disk = {{"s_tutorial", true},        {"s_p_car", 3},       {"s_fuelNow", 2},
              {"s_timeLf", kNow - 300000}, {"s_nhp_h", 10.0}};
    l.launch(kNow);
    ASSERT_EQ(l.g().fuelNow, 2);
    switch (c.road) {
      case Road::RestartAfter:
        l.quit();
        l.launch(kNow + c.realMs);
        break;
      case Road::RestartSetBack:
        l.quit();
        l.launch(kNow - kDay + 30000);
        EXPECT_EQ(l.g().hph, 0);
        EXPECT_EQ(l.g().timeEx, GameRoot::supplyT) << "one step to count down";
        EXPECT_EQ(l.g().timeLf, kNow - 300000) << "kept";
        l.quit();
        l.launch(kNow + c.realMs);
        break;
      case Road::PlayedSetBack:
        l.quit();
        l.launch(kNow - kDay + 30000);
        l.clock().advanceBy(600000);
        l.quit();
        l.launch(kNow + c.realMs);
        break;
      case Road::StayAway:
        l.leave();
        l.clock().advanceBy(c.realMs);
        l.comeBack();
        break;
      case Road::StaySetBack:
        l.leave();
        l.clock().setReading(kNow - kDay);
        l.comeBack();
        EXPECT_EQ(l.g().hph, 0);
        l.clock().advanceBy(30000);
        l.leave();
        l.clock().setReading(kNow + 30000);
        l.clock().advanceBy(c.realMs - 30000);
        l.comeBack();
        break;
    }
    EXPECT_EQ(l.g().hph, c.wantOffer);
    EXPECT_EQ(static_cast<bool>(test::peek(l.g(), "a_hph")), c.wantOffer > 0);
    l.g().fuelIn();
    EXPECT_EQ(l.g().fuelNow, c.wantUnits);
  }
}

}  // namespace
}  // namespace zuvo
