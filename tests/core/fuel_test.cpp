/*
 * Checks how fuel comes back with time, how trips spend it and how the refuel pop-up sells a full
 * tank or a gem pack. Two kinds of time are driven separately: the manual clock moves wall time
 * and the one-second countdown, while stage ticks move the frames of the meter and the pop-up. The
 * expected values fit a step of 901000 ms per unit, with timeLf marking where the current step
 * began. Tests set and save a tank, act on the root, then compare the fields, the saved values and
 * the clips on show, so a change to one of these alone makes them fail.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cctype>
#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

#include "world/world.h"

namespace zuvo {
namespace {

// A whole number of milliseconds, far below 2^53, so sums with the offsets used here are exact in
// a double and times can be compared with EXPECT_EQ instead of a tolerance.
constexpr double T0 = 1.7e12;

// The game with its fuel meter on the root, the clock at a fixed moment and
// the root held still, so only the meter, the pop-up and the timer move. The
// taxi stands in the town that a taxi trip's scene makes.
struct FuelGame : test::World {
  FuelGame() : World(test::Options(test::Start::Loaded, test::taxiWaits)) {
    // The clock writes its countdown whether or not the panel shows one.
    allowTrace("fmc.fmc: no child \"ft\"");
    root->makeSounds();
    // The longest absence that is counted step by step: five units of 901000 ms make 4505000 ms.
    // An absence beyond this fills the tank outright.
    root->supplyMax = GameRoot::fuelMax * GameRoot::supplyT;
    root->start_point = 240;
    root->makeFuelTimer();
    // Set before any test saves a tank or opens the meter, because the expected stamps are all
    // offsets from this moment.
    si.clock.setTo(T0);
  }

  // The tank as it was left at `when`: timeLf saved there, `units` saved.
  void tankAt(int units, double when) {
    // Each field is set before its save, and both are saved, because tests later read the stored
    // values even where the action under test should leave them alone, such as timeLf after a trip
    // from a tank that was not full.
    root->fuelNow = units;
    root->savefuelNow();
    root->timeLf = when;
    root->savetimeLf();
  }

  platform::ClipRef panel() const { return root->fmc.child("fmc"); }
  platform::ClipRef gauge() const { return root->fmc.find("fmc.fmc"); }
  // Looked up with peek because tests also ask for the pop-up when it should be absent, before it
  // opens and after it has gone.
  platform::ClipRef popup() const { return test::peek(*root, "refl"); }
  // The countdown as shown; "" when the panel shows none.
  std::string countdown() const {
    platform::Clip* ft = test::peek(root->fmc, "fmc.ft").get();
    const platform::TextField* t = ft ? ft->findText("t") : nullptr;
    return t ? t->text : "";
  }
  bool wentTo(const std::string& scene) const { return root->currentLabel() == scene; }
};

// ---- The catch-up at a meter opening, and the clock after it --------------------

struct OpeningCase {
  const char* name;
  int units;           // in the tank at T0; 5 means a trip from a full tank at T0
  double away;         // from T0 to the opening (negative: the wall clock went back)
  double reopenAfter;  // above 0: the meter closes, and opens again this much later
  int ticks;           // clock ticks after the last opening
  int wantUnits;
  const char* wantText;
  bool wantRunning;
  double wantTimeLf;  // from T0
};

// A step counts on opening only once it is exceeded. After exactly 901000 ms the tank still has 4
// units and shows 00:00, and the next tick brings the fifth. With 2 units and 1900000 ms away, two
// steps (1802000) are credited and 98000 is left over, so 803000 ms remain, shown as 13:23, and
// timeLf moves on by 1802000. Past 4505000 ms the tank is simply full and timeLf stays put, but at
// exactly 4505000 only four steps are credited.
const OpeningCase kOpenings[] = {
    {"trip from full, then exactly one step", 5, 901000, 0, 0, 4, "00:00", true, 0},
    {"trip from full, one step, then the first tick", 5, 901000, 0, 1, 5, "", false, 902000},
    {"a unit on the tick, then the next step counts", 3, 900000, 0, 2, 4, "15:00", true, 901000},
    {"two whole steps", 2, 1900000, 0, 0, 4, "13:23", true, 1802000},
    {"just over five steps from empty", 0, 4505001, 0, 0, 5, "", false, 0},
    {"exactly five steps from empty", 0, 4505000, 0, 0, 4, "00:00", true, 3604000},
    {"exactly five steps from one", 1, 4505000, 0, 0, 5, "", false, 3604000},
    {"a day away fills the tank and no more", 0, 86400000, 0, 0, 5, "", false, 0},
    {"clock set back an hour keeps timeLf", 3, -3600000, 0, 0, 3, "15:01", true, 0},
    {"two catch-ups ten minutes apart", 2, 1900000, 600000, 0, 4, "03:23", true, 1802000},
    {"the rest of a step carries to the next opening", 2, 1900000, 803001, 0, 5, "", false, 2703000},
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case is reported by
// its name and not as the raw bytes of the struct.
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

class Opening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(Opening, UnitsCountdownClockAndSaves) {
  const OpeningCase& c = GetParam();
  FuelGame g;
  GameRoot& r = *g.root;
  // A full tank has no count under way, so this case goes through a real trip. The old timeLf of 0
  // makes sure that a stamp of T0 can only have come from that trip.
  if (c.units == GameRoot::fuelMax) {
    g.tankAt(5, 0);
    r.fuelMinusT();
    // The trip sends the root to its scene; stopping it there keeps the scene from playing on
    // during later stage ticks.
    r.stop();
  } else {
    g.tankAt(c.units, T0);
  }
  g.si.clock.setTo(T0 + c.away);
  r.fuelIn();
  if (c.reopenAfter > 0) {
    r.fuelOut();
    // The clock stops when the meter has slid out, not when fuelOut is called, so the frames must
    // run before the second opening can do a catch-up of its own.
    g.ticks(12);
    ASSERT_FALSE(r.isEf);
    g.si.clock.advanceBy(c.reopenAfter);
    r.fuelIn();
  }
  // The countdown ticks once per 1000 ms. With ticks at 0 the checks see exactly what the opening
  // itself produced.
  g.si.clock.advanceBy(1000.0 * c.ticks);

  EXPECT_EQ(r.fuelNow, c.wantUnits);
  EXPECT_EQ(g.countdown(), c.wantText);
  EXPECT_EQ(r.isEf, c.wantRunning);
  // Counts the timers themselves as well as the flag: reopening must not leave a second one
  // running, and a full tank must leave none.
  EXPECT_EQ(g.si.clock.runningTimers(), c.wantRunning ? 1u : 0u);
  EXPECT_EQ(r.timeLf, T0 + c.wantTimeLf);
  EXPECT_EQ(g.diskNumber("s_fuelNow"), c.wantUnits);
  EXPECT_EQ(g.diskNumber("s_timeLf"), T0 + c.wantTimeLf);
  EXPECT_EQ(g.gauge().currentLabel(), "s" + std::to_string(c.wantUnits));
}

// "two catch-ups ten minutes apart" is listed as two_catch_ups_ten_minutes_apart.
std::string caseName(const ::testing::TestParamInfo<OpeningCase>& p) {
  std::string n;
  for (const char* c = p.param.name; *c; ++c) {
    // The cast matters because isalnum is undefined for negative values, which a plain char may
    // hold.
    if (std::isalnum(static_cast<unsigned char>(*c))) {
      n += *c;
    } else if (!n.empty() && n.back() != '_') {
      // A run of other characters becomes a single underscore, so the comma and space in "trip
      // from full, then" give trip_from_full_then. The test on n keeps an underscore from coming
      // first.
      n += '_';
    }
  }
  return n;
}

// GoogleTest accepts only letters, digits and underscores in parameter names and needs them
// unique, so two rows whose names differ just in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Fuel, Opening, ::testing::ValuesIn(kOpenings), caseName);

// Follows 901 ticks to the first unit: 15:01 at the opening, 00:01 after 900 ticks, then the unit
// arrives with 00:00 showing. The new step shows from the following tick, as 15:00, so 900 more
// ticks reach the fifth unit.
TEST(Fuel, ClockRunsDownToTheUnitAndStopsWhenFull) {
  FuelGame g;
  GameRoot& r = *g.root;
  g.tankAt(3, T0);
  r.fuelIn();
  EXPECT_EQ(g.countdown(), "15:01");
  g.si.clock.advanceBy(900000);
  EXPECT_EQ(g.countdown(), "00:01");
  EXPECT_EQ(r.fuelNow, 3);
  g.si.clock.advanceBy(1000);
  EXPECT_EQ(r.fuelNow, 4);
  EXPECT_EQ(r.timeLf, T0 + 901000);
  EXPECT_EQ(g.countdown(), "00:00");
  g.si.clock.advanceBy(1000);
  EXPECT_EQ(g.countdown(), "15:00");
  EXPECT_EQ(g.panel().currentLabel(), "f_0");
  g.si.clock.advanceBy(900000);
  EXPECT_EQ(r.fuelNow, 5);
  EXPECT_EQ(g.panel().currentLabel(), "f_full");
  EXPECT_FALSE(r.isEf);
  EXPECT_EQ(r.timeEx, 0);
  EXPECT_EQ(g.si.clock.runningTimers(), 0u);
  // Ticks after the tank is full must add nothing, which would show up as a sixth unit.
  g.si.clock.advanceBy(5000);
  EXPECT_EQ(r.fuelNow, 5);
}

// Minutes and seconds only, with hours dropped and part seconds cut off: 3661000 ms is 61 min 1 s
// and shows 01:01, and 1999 ms shows 00:01. Negative, NaN and infinite values must all give 00:00.
TEST(Fuel, CountdownText) {
  const struct {
    double timeEx;
    const char* text;
  } cases[] = {
      {3661000, "01:01"}, {901000, "15:01"}, {429000, "07:09"}, {1999, "00:01"},
      {0, "00:00"},       {-1000, "00:00"},  {-61500, "00:00"}, {kNaN, "00:00"},
      {std::numeric_limits<double>::infinity(), "00:00"},
  };
  FuelGame g;
  // The text field belongs to the panel's counting state, so the panel is put there before tClock
  // writes to it.
  g.panel().gotoAndStop("f_0");
  for (const auto& c : cases) {
    g.root->timeEx = c.timeEx;
    g.root->tClock();
    EXPECT_EQ(g.countdown(), c.text) << c.timeEx;
  }
}

// ---- The catch-up on an invoke, while the clock runs ------------------------------

TEST(Fuel, InvokeCatchUp) {
  const struct {
    const char* name;
    int units;
    double since;  // from timeLf to the invoke (negative: the clock went back)
    int wantUnits;
    bool wantRunning;
    double wantTimeEx;
    double wantTimeLf;  // from the invoke
  } cases[] = {
      {"within a step", 1, 300000, 1, true, 601000, -300000},
      {"two whole steps", 1, 1900000, 3, true, 803000, -98000},
      {"whole steps fill the tank", 2, 3 * 901000.0 + 5, 5, false, 900995, -5},
      {"past five steps", 1, 4505001, 5, false, 901000, -4505001},
      {"clock set back: nothing credited, timeLf kept", 2, -3600000, 2, true, 901000, 3600000},
  };
  // The 1900000 ms row credits two steps and keeps 98000, which leaves 901000 - 98000 = 803000 in
  // timeEx and puts timeLf 98000 before the invoke.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FuelGame g;
    GameRoot& r = *g.root;
    g.tankAt(c.units, T0);
    r.fuelIn();
    ASSERT_TRUE(r.isEf);
    const double invoke = T0 + 10000;
    g.si.clock.advanceBy(10000);
    // The stamp is moved under a running clock, so startRefuel has to work from timeLf and not
    // from what the countdown had reached. The odd timeEx set next shows whether it was really
    // recomputed.
    r.timeLf = invoke - c.since;
    r.timeEx = 12345;
    r.startRefuel();
    EXPECT_EQ(r.fuelNow, c.wantUnits);
    EXPECT_EQ(r.isEf, c.wantRunning);
    // Beyond supplyMax the tank is filled without working out a remainder, so timeEx is not
    // compared in that row.
    if (c.wantUnits < GameRoot::fuelMax || c.since <= r.supplyMax) {
      EXPECT_EQ(r.timeEx, c.wantTimeEx);
    }
    EXPECT_EQ(r.timeLf, invoke + c.wantTimeLf);
    EXPECT_EQ(g.diskNumber("s_fuelNow"), c.wantUnits);
  }
}

// While the wall clock stands set back, what starts or moves the count is
// stamped no earlier than the game has seen: putting the clock right again
// brings only the minute that really passed.
TEST(Fuel, StampsWhileTheClockIsSetBack) {
  constexpr double kDay = 86400000;
  const struct {
    const char* name;
    // Each road ends with a stamp made while the reading is a day behind. setReading changes only
    // the wall reading, while advanceBy also runs the timers and counts as time played.
    void (*road)(FuelGame&);
    double rightAgainAt;  // from T0
    int wantUnits;
    double wantTimeLf;  // from T0
  } cases[] = {
      {"a trip from a full tank starts the count at the latest reading",
       [](FuelGame& g) {
         g.tankAt(5, T0 - 3600000);
         g.root->appInvokeEventHandler();  // the game sees T0
         g.si.clock.setReading(T0 - kDay);
         g.root->fuelMinusT();
         g.root->stop();
       },
       60000, 4, 0},
      {"a trip from a full tank after time played counts from then",
       [](FuelGame& g) {
         g.tankAt(5, T0 - 3600000);
         g.root->appInvokeEventHandler();
         g.si.clock.setReading(T0 - kDay);
         g.si.clock.advanceBy(1000000);
         g.root->fuelMinusT();
         g.root->stop();
       },
       1060000, 4, 1000000},
      {"a unit the clock brings is one step on from timeLf",
       [](FuelGame& g) {
         g.tankAt(3, T0);
         g.root->fuelIn();
         g.si.clock.setReading(T0 - kDay);
         g.si.clock.advanceBy(901000);
         EXPECT_EQ(g.root->fuelNow, 4);
         g.root->fuelOut();
         g.ticks(12);
       },
       901000 + 60000, 4, 901000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FuelGame g;
    c.road(g);
    // A stamp taken from the set-back reading would make this opening see more than a day and fill
    // the tank. With a correct stamp it sees 60000 ms, less than a step, so the units stay at 4.
    g.si.clock.setReading(T0 + c.rightAgainAt);
    g.root->fuelIn();
    EXPECT_EQ(g.root->fuelNow, c.wantUnits);
    EXPECT_EQ(g.root->timeLf, T0 + c.wantTimeLf);
    EXPECT_EQ(g.diskNumber("s_timeLf"), T0 + c.wantTimeLf);
    EXPECT_GE(g.diskNumber("s_timeSeen"), g.diskNumber("s_timeLf")) << "the latest reading goes with the stamp";
  }
}

// ---- Trips -------------------------------------------------------------------------

TEST(Fuel, EveryTripSpendsOneUnitAndSavesIt) {
  const struct {
    void (GameRoot::*trip)();
    const char* scene;
    int stage_n;
  } trips[] = {
      {&GameRoot::fuelMinusT, "go_b", 0},
      {&GameRoot::fuelMinusM, "go_i_b", 4},
      {&GameRoot::fuelMinusBoss, "go_boss", 10},
  };
  for (const auto& t : trips) {
    for (int units = 1; units <= GameRoot::fuelMax; ++units) {
      SCOPED_TRACE(std::string(t.scene) + " with " + std::to_string(units));
      FuelGame g;
      GameRoot& r = *g.root;
      // An old stamp that is easy to recognise: it must survive a trip from 1 to 4 units, since a
      // count is already under way, and be replaced by T0 from 5.
      g.tankAt(units, 12345);
      r.nowStage = 3;
      r.stage_n = t.stage_n;
      (r.*t.trip)();
      EXPECT_TRUE(g.wentTo(t.scene));
      EXPECT_EQ(r.fuelNow, units - 1);
      EXPECT_EQ(g.diskNumber("s_fuelNow"), units - 1);
      // Only a trip from a full tank starts the count to the next unit.
      EXPECT_EQ(g.diskNumber("s_timeLf"), units == 5 ? T0 : 12345);
      // The two labels run opposite ways: a trip from 5 units shows s1 here and s4 on the gauge, a
      // trip from 1 unit shows s5 and s0.
      EXPECT_EQ(r.fmc.child("fdown").currentLabel(), "s" + std::to_string(6 - units));
      EXPECT_EQ(g.gauge().currentLabel(), "s" + std::to_string(units - 1));
      // The taxi row has stage_n 0 and does not set the stage, so only the other two trips check
      // it in memory and in the store.
      if (t.stage_n) {
        EXPECT_EQ(r.nowStage, t.stage_n);
        EXPECT_EQ(g.diskNumber("s_nowStage"), t.stage_n);
      }
      EXPECT_FALSE(r.isEf);  // spending never starts the clock
    }
  }
}

TEST(Fuel, TaxiCapsTheStageInMemoryOnly) {
  FuelGame g;
  g.root->nowStage = 11;
  // Saved before the trip so that the store holds 11; the cap to 9 must then not reach it.
  g.root->savenowStage();
  g.root->fuelMinusT();
  EXPECT_EQ(g.root->nowStage, 9);
  EXPECT_EQ(g.diskNumber("s_nowStage"), 11);
}

TEST(Fuel, EmptyTankNeverEntersAScene) {
  const std::pair<void (GameRoot::*)(), const char*> trips[] = {
      {&GameRoot::fuelMinusT, "go_b"}, {&GameRoot::fuelMinusM, "go_i_b"}, {&GameRoot::fuelMinusBoss, "go_boss"}};
  for (const auto& [trip, scene] : trips) {
    SCOPED_TRACE(scene);
    FuelGame g;
    GameRoot& r = *g.root;
    g.tankAt(0, T0);
    r.stage_n = 10;
    // Read after tankAt, which does its own saving, so that only flushes made by the refused trip
    // would show.
    const int flushes = g.store().flushes();
    (r.*trip)();
    EXPECT_EQ(r.currentFrame(), 1);
    EXPECT_FALSE(g.wentTo(scene));
    EXPECT_EQ(r.fuelNow, 0);
    EXPECT_EQ(g.store().flushes(), flushes);  // nothing spent, nothing saved
    ASSERT_TRUE(g.popup());
    EXPECT_EQ(g.popup()->x, 240);
    EXPECT_EQ(g.popup()->y, 0);
  }
}

// ---- The meter ----------------------------------------------------------------------

TEST(Fuel, MeterOpeningsChooseThePanel) {
  const struct {
    void (GameRoot::*open)();
    int units;
    const char* meter;
    const char* panel;
  } cases[] = {
      {&GameRoot::fuelIn, 0, "f_in", "f_btn"}, {&GameRoot::fuelIn, 3, "f_in", "f_0"},
      {&GameRoot::fuelIn, 5, "f_in", "st"},    {&GameRoot::fuelSt, 0, "st", "f_btn"},
      {&GameRoot::fuelSt, 4, "st", "f_0"},     {&GameRoot::fuelSt, 5, "st", "st"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.meter) + " with " + std::to_string(c.units));
    FuelGame g;
    GameRoot& r = *g.root;
    g.tankAt(c.units, T0);
    (r.*c.open)();
    EXPECT_EQ(r.fmc.currentLabel(), c.meter);
    EXPECT_EQ(g.panel().currentLabel(), c.panel);
    EXPECT_TRUE(r.fmc->visible);
    EXPECT_EQ(r.isEf, c.units < 5);
    EXPECT_EQ(g.gauge().currentLabel(), "s" + std::to_string(c.units));
    // The refuel button exists only on the panel of an empty tank; with units left the panel shows
    // the countdown or the full state.
    EXPECT_EQ(static_cast<bool>(test::peek(g.panel(), "btn")), c.units == 0);
  }
}

TEST(Fuel, TheClockStopsWhenTheMeterLeaves) {
  for (auto open : {&GameRoot::fuelIn, &GameRoot::fuelSt}) {
    FuelGame g;
    GameRoot& r = *g.root;
    g.tankAt(2, T0);
    (r.*open)();
    g.ticks(10);
    ASSERT_TRUE(r.isEf);
    r.fuelOut();
    // The slide takes more than 10 frames and at most 12, which is why other tests wait 12 after
    // fuelOut before relying on a stopped clock.
    g.ticks(10);
    EXPECT_TRUE(r.isEf);  // still sliding out
    g.ticks(2);
    EXPECT_FALSE(r.isEf);
    EXPECT_EQ(g.si.clock.runningTimers(), 0u);
    EXPECT_FALSE(r.fmc->visible);
  }
}

TEST(Fuel, RefuelButtonOfAnEmptyTankOpensThePopup) {
  FuelGame g;
  g.tankAt(0, T0);
  g.root->fuelIn();
  g.ticks(9);
  EXPECT_FALSE(g.popup());
  EXPECT_TRUE(g.tap(g.panel().child("btn")));
  EXPECT_TRUE(g.popup());
}

// ---- The refuel pop-up ----------------------------------------------------------------

struct PopupGame : FuelGame {
  // The meter opens before the pop-up so that the clock is already running and the panel is there
  // to change when a purchase succeeds. Tank and gems are saved first, so the store starts out
  // matching memory.
  explicit PopupGame(int units, int gems) {
    tankAt(units, T0);
    root->jem = gems;
    root->saveJem();
    root->fuelIn();
    root->add_fuel();
    ticks(9);  // the buttons are armed at frame 10
  }
  platform::ClipRef buy() const { return popup().child("btnbuy"); }
  platform::ClipRef close() const { return popup().child("btnend"); }
};

TEST(FuelPopup, GemsBuyAFullTank) {
  {
    // One gem short of the price of 30: the tap lands but changes nothing, and the same pop-up
    // must still sell once the gems reach 30.
    PopupGame g(0, 29);
    EXPECT_TRUE(g.tap(g.buy()));
    EXPECT_EQ(g.root->jem, 29);
    EXPECT_EQ(g.root->fuelNow, 0);
    EXPECT_EQ(g.popup().currentFrame(), 10);  // stays open and armed
    g.root->jem = 30;
    EXPECT_TRUE(g.tap(g.buy()));
    EXPECT_EQ(g.root->fuelNow, 5);
  }
  {
    PopupGame g(2, 30);
    EXPECT_TRUE(g.tap(g.buy()));
    EXPECT_EQ(g.root->jem, 0);
    EXPECT_EQ(g.root->fuelNow, 5);
    EXPECT_EQ(g.diskNumber("s_jem"), 0);
    EXPECT_EQ(g.diskNumber("s_fuelNow"), 5);
    EXPECT_EQ(g.panel().currentLabel(), "f_gem");
    EXPECT_EQ(g.gauge().currentLabel(), "s5");
    EXPECT_EQ(g.popup().currentLabel(), "fbuy");
    // The clock is left to find the full tank on its next tick.
    EXPECT_TRUE(g.root->isEf);
    // One tick is enough for the clock to notice the full tank and stop itself.
    g.si.clock.advanceBy(1000);
    EXPECT_FALSE(g.root->isEf);
    g.ticks(4);
    EXPECT_FALSE(g.popup());
  }
}

// A cut-off run between two saves would keep the full tank with its gems unpaid.
TEST(FuelPopup, TheGemsAndTheTankReachTheDeviceInOneFlush) {
  PopupGame g(1, 45);
  const int flushes = g.store().flushes();
  EXPECT_TRUE(g.tap(g.buy()));
  // One flush must carry both values: 45 - 30 = 15 gems and 5 units.
  EXPECT_EQ(g.store().flushes(), flushes + 1);
  EXPECT_EQ(g.diskNumber("s_jem"), 15);
  EXPECT_EQ(g.diskNumber("s_fuelNow"), 5);
}

TEST(FuelPopup, AFullTankIsNotSoldAgain) {
  PopupGame g(4, 40);
  // The pop-up was opened at 4 units, so the sale has to look at the tank when the button is
  // tapped. It then closes the usual way, with all 40 gems kept.
  g.si.clock.advanceBy(901000);  // the clock fills the tank meanwhile
  ASSERT_EQ(g.root->fuelNow, 5);
  EXPECT_TRUE(g.tap(g.buy()));
  EXPECT_EQ(g.root->jem, 40);
  EXPECT_EQ(g.popup().currentLabel(), "fbuy");
}

TEST(FuelPopup, OnlyTheFirstAcceptedTapCounts) {
  {
    // One purchase from 90 gems leaves 60. A second accepted tap would leave 30, and an accepted
    // close would change the label.
    PopupGame g(0, 90);
    g.tap(g.buy());
    g.tap(g.buy());
    g.tap(g.close());
    EXPECT_EQ(g.root->jem, 60);
    EXPECT_EQ(g.popup().currentLabel(), "fbuy");
  }
  {
    PopupGame g(0, 90);
    g.tap(g.close());
    g.ticks(2);
    // Taken partway through closing: a second tap that restarted the closing animation would move
    // the pop-up off this frame.
    const int frame = g.popup().currentFrame();
    g.tap(g.close());
    g.tap(g.buy());
    EXPECT_EQ(g.root->jem, 90);
    EXPECT_EQ(g.root->fuelNow, 0);
    EXPECT_EQ(g.popup().currentFrame(), frame);
    g.ticks(4);
    EXPECT_FALSE(g.popup());
  }
}

TEST(FuelPopup, GemPackWaitsForTheStore) {
  const struct {
    bool online, setUp;
    std::vector<std::string> prices;
    bool offered;
  } cases[] = {
      {false, false, {}, false},
      {true, false, {}, false},
      {true, true, {"$0.99"}, false},
      {false, true, {"$0.99", "$4.99", "$39.99"}, false},
      {true, true, {"$0.99", "$4.99", "$39.99"}, true},
  };
  // The pack appears only with a network, a store that is set up and the full price list. Being
  // online and set up with a single price is not enough.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offered ? "offered" : "waiting");
    FuelGame g;
    g.si.purchases.switches.supported = true;
    g.si.network.setReachable(c.online);
    g.root->netWork = c.online;
    g.root->_isSetup = c.setUp;
    g.root->priceStringArr = c.prices;
    g.root->add_fuel();
    g.ticks(80);
    platform::ClipRef offer = g.popup().child("fj");
    platform::ClipRef pack = test::peek(offer, "fj");
    EXPECT_EQ(static_cast<bool>(pack), c.offered);
    // Online, a store not yet set up is asked to start.
    const auto& log = g.si.purchases.log();
    // Offline, no setup may be requested, and a store that is already set up is not asked again.
    EXPECT_EQ(std::count(log.begin(), log.end(), "setup") > 0, c.online && !c.setUp);
    if (c.offered) {
      EXPECT_EQ(offer.currentFrame(), 42);
      EXPECT_EQ(pack->findText("gem100")->text, "$0.99");
    } else {
      // Either label counts as waiting; what matters is that no pack can be tapped yet.
      EXPECT_TRUE(offer.currentLabel() == "ld" || offer.currentLabel() == "lp");
    }
  }
}

TEST(FuelPopup, PackTapShowsThePurchaseMask) {
  const struct {
    bool noNetwork, cancelled;
    const char* wantLabel;
    bool wantShown;
  } cases[] = {
      {true, false, "wifi", true},
      {false, true, "end", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wantLabel);
    FuelGame g;
    g.root->netWork = true;
    g.root->_isSetup = true;
    g.root->priceStringArr = {"$0.99", "$4.99", "$39.99"};
    g.root->add_fuel();
    // Long enough for the offer to reach its pack button, which the previous test finds at frame
    // 42.
    g.ticks(45);
    platform::ClipRef mask = g.popup().child("noweat");
    EXPECT_FALSE(mask->visible);
    // Set before the tap, as if left over from an earlier purchase. It must not end the new one:
    // the first row still finishes on wifi.
    g.root->fuelChancelCheck = true;
    g.si.network.setReachable(!c.noNetwork);
    ASSERT_TRUE(g.tap(g.popup().find("fj.fj.btn")));
    EXPECT_EQ(g.root->storeCeck, 4);
    EXPECT_EQ(g.root->getJem, 100);
    EXPECT_TRUE(mask->visible);
    // While the mask shows, the pop-up's buttons take no touch.
    EXPECT_FALSE(g.tap(g.popup().child("btnend")));
    // The cancellation proper comes while the mask is up, and within the next frames it must lead
    // to the end label and hide the mask.
    if (c.cancelled) g.root->fuelChancelCheck = true;
    g.ticks(8);
    EXPECT_EQ(mask.currentLabel(), c.wantLabel);
    EXPECT_EQ(mask->visible, c.wantShown);
  }
}

}  // namespace
}  // namespace zuvo
