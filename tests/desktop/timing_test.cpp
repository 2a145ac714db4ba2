// Frame pacing, the stage's fit into the window, and the polled timers.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/polled_timers.h"
#include "platform/sdl/viewport.h"

namespace zuvo::platform::sdl {
namespace {

// Each case feeds its steps, in order, to one new pacer. `frames` holds what each call to
// `advance` returns, so it needs one entry per step.
struct PaceCase {
  const char* what;
  std::vector<std::pair<double, double>> steps;  // elapsed ms, fps
  std::vector<int> frames;
};

TEST(FramePacer, RunsWholeFramesAndDropsWhatItCannotCatchUp) {
  // About 38.46 ms. Three 20 ms parts therefore give 0, 1, 0: 40 ms pays for one frame and leaves
  // 1.54, and 21.54 is again too little.
  const double f26 = 1000.0 / 26;
  const PaceCase cases[] = {
      {"one step is one frame", {{f26, 26}}, {1}},
      {"parts of a step add up", {{20, 26}, {20, 26}, {20, 26}}, {0, 1, 0}},
      {"a stall runs five, then the backlog is gone", {{1000, 26}, {0, 26}, {f26, 26}}, {5, 0, 1}},
      {"exactly five steps behind is caught up", {{5 * f26 + 1, 26}, {0, 26}}, {5, 0}},
      {"rate 0 runs nothing and forgets the backlog", {{30, 26}, {500, 0}, {20, 26}}, {0, 0, 0}},
      {"time going back adds nothing", {{-500, 26}, {f26, 26}}, {0, 1}},
      {"the rate is read at each call", {{100, 10}, {50, 20}}, {1, 1}},
  };
  for (const auto& c : cases) {
    FramePacer p;
    std::vector<int> got;
    for (auto [ms, fps] : c.steps) got.push_back(p.advance(ms, fps));
    EXPECT_EQ(got, c.frames) << c.what;
  }
}

TEST(FramePacer, TellsHowLongToWait) {
  FramePacer p;
  EXPECT_DOUBLE_EQ(p.untilNextMs(25), 40);
  p.advance(30, 25);
  // A frame at 25 fps lasts 40 ms and 30 are already banked, so 10 remain. At rate 0 no frame is
  // ever due, which a negative wait signals.
  EXPECT_DOUBLE_EQ(p.untilNextMs(25), 10);
  EXPECT_LT(p.untilNextMs(0), 0);
}

TEST(Viewport, StageIsScaledEvenlyAndCentred) {
  struct Case {
    double w, h, scale, left, top;
  } cases[] = {
      {960, 640, 2, 0, 0},      // the window at start
      {1000, 640, 2, 20, 0},    // wider: bars left and right
      {480, 640, 1, 0, 160},    // taller: bars above and below
      {240, 160, 0.5, 0, 0},
  };
  for (const auto& c : cases) {
    // The smaller of the two ratios wins: 1000x640 gives min(2.08, 2) = 2, and the 40 left over
    // are split into bars of 20.
    Viewport v = fitStage(480, 320, c.w, c.h);
    EXPECT_DOUBLE_EQ(v.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(v.left, c.left) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(v.top, c.top) << c.w << "x" << c.h;
  }
  Viewport v = fitStage(480, 320, 1000, 640);
  EXPECT_DOUBLE_EQ(v.toStageX(20), 0);
  EXPECT_DOUBLE_EQ(v.toStageX(980), 480);
  EXPECT_DOUBLE_EQ(v.toStageY(320), 160);
  EXPECT_DOUBLE_EQ(v.toStageX(0), -10);  // the bars are off the stage
}

class PolledTimersTest : public ::testing::Test {
 protected:
  double now = 1000;
  // The clock reads `now` at each call, so a test moves time by changing the field.
  PolledTimers timers{[this] { return now; }};
  int ticks = 0;
};

TEST_F(PolledTimersTest, FiresAtEachDelayWhileRunning) {
  auto t = timers.createRepeating(1000, [this] { ++ticks; });
  timers.poll();
  now += 5000;
  timers.poll();
  EXPECT_EQ(ticks, 0) << "made stopped";
  t->start();
  now += 999;
  timers.poll();
  EXPECT_EQ(ticks, 0);
  // The delay is inclusive: 999 ms is too early, 1000 fires.
  now += 1;
  timers.poll();
  EXPECT_EQ(ticks, 1);
  now += 1000;
  timers.poll();
  EXPECT_EQ(ticks, 2);
  t->stop();
  now += 3000;
  timers.poll();
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(t->running());
}

TEST_F(PolledTimersTest, ALongGapFiresOnceAndTheScheduleRestartsFromNow) {
  auto t = timers.createRepeating(1000, [this] { ++ticks; });
  t->start();
  now += 60000;
  timers.poll();
  timers.poll();
  EXPECT_EQ(ticks, 1);
  // The late tick came at 61000, so the next is due at 62000, not at a multiple of the first
  // start.
  now += 999;
  timers.poll();
  EXPECT_EQ(ticks, 1);
  now += 1;
  timers.poll();
  EXPECT_EQ(ticks, 2);
}

TEST_F(PolledTimersTest, ATickMayDestroyItsOwnTimerOrMakeAnother) {
  std::unique_ptr<RepeatingTimer> self, made;
  self = timers.createRepeating(10, [&] {
    ++ticks;
    // The callback still uses its captures after this reset, so `poll` has to keep it alive until
    // it returns.
    self.reset();
    made = timers.createRepeating(10, [this] { ticks += 100; });
    made->start();
  });
  self->start();
  now += 10;
  timers.poll();
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(self);
  now += 10;
  timers.poll();
  EXPECT_EQ(ticks, 101);
  EXPECT_THROW(timers.createRepeating(0, [] {}), std::invalid_argument);
}

}  // namespace
}  // namespace zuvo::platform::sdl
