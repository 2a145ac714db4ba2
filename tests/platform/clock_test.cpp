/*
 * Moves a hand-driven clock forward and back and checks when its repeating timers fire. Callbacks
 * append a name and the clock's reading at that moment to a list, so one comparison covers both
 * the order and the time of the ticks. The last test reads the system clock instead, and can only
 * bound its value.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "platform/stand_ins.h"

namespace zuvo::platform {
namespace {

using Ticks = std::vector<std::pair<std::string, double>>;

TEST(ManualClock, TimeMovesOnlyWhenTold) {
  ManualClock clock(1'000'000);
  Ticks ticks;
  auto t = clock.createRepeating(1000, [&] { ticks.emplace_back("t", clock.nowMs()); });
  EXPECT_FALSE(t->running());
  clock.advanceBy(5000);
  EXPECT_TRUE(ticks.empty()) << "a timer is made stopped";

  // The reading is already 1'005'000, as time passed while the timer stood stopped, so the first
  // tick falls due at 1'006'000.
  t->start();
  clock.advanceBy(999);
  EXPECT_TRUE(ticks.empty());
  clock.advanceBy(1);
  EXPECT_EQ(ticks, (Ticks{{"t", 1'006'000}}));

  // One call covering several intervals gives one tick each, read at its moment.
  ticks.clear();
  // Ends 500 ms into an interval; the restart check below needs that remainder, since a reset
  // schedule would not tick after 500 ms more.
  clock.advanceBy(3500);
  EXPECT_EQ(ticks, (Ticks{{"t", 1'007'000}, {"t", 1'008'000}, {"t", 1'009'000}}));
  EXPECT_EQ(clock.nowMs(), 1'009'500);

  // Starting a running timer again keeps its schedule.
  t->start();
  ticks.clear();
  clock.advanceBy(500);
  EXPECT_EQ(ticks, (Ticks{{"t", 1'010'000}}));
}

TEST(ManualClock, TimersFireInTimeOrderAndTiesByStart) {
  ManualClock clock;
  Ticks ticks;
  auto slow = clock.createRepeating(1000, [&] { ticks.emplace_back("slow", clock.nowMs()); });
  auto fast = clock.createRepeating(500, [&] { ticks.emplace_back("fast", clock.nowMs()); });
  auto odd = clock.createRepeating(300, [&] { ticks.emplace_back("odd", clock.nowMs()); });
  slow->start();
  fast->start();
  odd->start();
  // Moving forward with setTo runs the timers too. At 1000 both slow and fast are due, and slow
  // goes first because it was started first.
  clock.setTo(1000);
  EXPECT_EQ(ticks, (Ticks{{"odd", 300}, {"fast", 500}, {"odd", 600}, {"odd", 900}, {"slow", 1000}, {"fast", 1000}}));
  EXPECT_EQ(clock.runningTimers(), 3u);
}

TEST(ManualClock, TicksThatStopStartOrDestroyTimers) {
  ManualClock clock;
  int a = 0, b = 0;
  std::unique_ptr<RepeatingTimer> ta, tb;
  ta = clock.createRepeating(1000, [&] {
    if (++a == 2) {
      ta->stop();
      // Runs at 2000, so tb ticks at 2250, 2500 and 2750, all inside the same advanceBy call.
      tb->start();  // counts from this tick's moment
    }
  });
  tb = clock.createRepeating(250, [&] {
    if (++b == 3) tb.reset();  // a timer may end its own life in its tick
  });
  ta->start();
  clock.advanceBy(10'000);
  EXPECT_EQ(a, 2) << "a timer stopped inside its own tick stops";
  EXPECT_EQ(b, 3);
  EXPECT_EQ(clock.runningTimers(), 0u);

  // A restart counts a full delay from the restart.
  a = 0;
  ta->start();
  clock.advanceBy(999);
  EXPECT_EQ(a, 0);
}

TEST(ManualClock, SettingTheClockBackMovesOnlyTheReading) {
  ManualClock clock(50'000);
  Ticks ticks;
  auto t = clock.createRepeating(1000, [&] { ticks.emplace_back("t", clock.nowMs()); });
  t->start();
  clock.advanceBy(600);
  const double elapsed = clock.elapsedMs();
  // The 600 ms already counted survive the jump back, leaving 400 to the tick.
  clock.setTo(10'000);
  EXPECT_EQ(clock.nowMs(), 10'000);
  EXPECT_EQ(clock.elapsedMs(), elapsed);
  EXPECT_TRUE(ticks.empty());
  clock.advanceBy(400);  // the timer has counted 1000 ms of real time
  EXPECT_EQ(ticks, (Ticks{{"t", 10'400}}));
  EXPECT_EQ(clock.elapsedMs(), elapsed + 400);
  clock.setReading(90'000);
  EXPECT_EQ(clock.elapsedMs(), elapsed + 400) << "a reading set by hand passes no time";
}

TEST(ManualClock, RejectsWhatWouldNeverEnd) {
  ManualClock clock;
  EXPECT_THROW(clock.createRepeating(0, [] {}), std::invalid_argument);
  EXPECT_THROW(clock.advanceBy(-1), std::invalid_argument);
}

TEST(SystemClock, ReadsTheWallClockInMilliseconds) {
  SystemClock clock;
  double t = clock.nowMs();
  // A reading in seconds would fall below this bound, and one in microseconds above the next.
  EXPECT_GT(t, 1.6e12);  // after 2020
  EXPECT_LT(t, 4.1e12);  // before 2100
}

}  // namespace
}  // namespace zuvo::platform
