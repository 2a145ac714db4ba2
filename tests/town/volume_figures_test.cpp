#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/world.h"

namespace zuvo {
namespace {

using platform::ClipRef;
using test::Start;
using test::World;

// The person and the panel show 5 - step: step 1 (loudest) frame 4, step 4 (off) frame 1.
TEST(VolumeFigures, ShowTheStoredStepsWhenTheTownComesUp) {
  for (const std::uint32_t step : {1u, 2u, 3u, 4u}) {
    World rg{Start::Town, test::seeded({{"s_nowSe", step}, {"s_nowBgm", 5 - step}})};
    const int se = 5 - static_cast<int>(step), bgm = static_cast<int>(step);
    EXPECT_EQ(rg.find("stage_t.bg.se.hito").currentFrame(), se) << step;
    EXPECT_EQ(rg.find("stage_t.bg.se.se").currentFrame(), se) << step;
    EXPECT_EQ(rg.find("stage_t.bg.bgm.hito").currentFrame(), bgm) << step;
    EXPECT_EQ(rg.find("stage_t.bg.bgm.bgm").currentFrame(), bgm) << step;
  }
}

// A step button sets its step, the person and panel at once, and replays
// "tap": its sound at frame 2, the panel set again at 6, back at rest on 1.
TEST(VolumeFigures, AStepButtonReplaysTheFigure) {
  World rg{Start::Town};
  rg.si.sound.takeLog();
  ClipRef figure = rg.find("stage_t.bg.se");
  ASSERT_TRUE(rg.tap(figure.find("se.b4.btn")));
  EXPECT_EQ(rg.g().nowSe, 1u);
  EXPECT_EQ(figure.child("hito").currentFrame(), 4);
  EXPECT_EQ(figure.child("se").currentFrame(), 4);
  EXPECT_EQ(figure.currentFrame(), 2);
  EXPECT_EQ(rg.sounds("se_btnk"), 1);
  figure.child("se").gotoAndStop(1);
  rg.ticks(4);
  EXPECT_EQ(figure.currentFrame(), 6);
  EXPECT_EQ(figure.child("se").currentFrame(), 4);
  rg.ticks(20);
  EXPECT_EQ(figure.currentFrame(), 1);
  EXPECT_FALSE(figure->playing());
  EXPECT_EQ(figure.child("hito").currentFrame(), 4);

  ASSERT_TRUE(rg.tap(rg.find("stage_t.bg.bgm.bgm.b1.btn")));
  EXPECT_EQ(rg.g().nowBgm, 4u);
  EXPECT_EQ(rg.find("stage_t.bg.bgm.hito").currentFrame(), 1);
}

// The park swings the sandbag: a hit 32 frames into each swing; frame 43
// goes back to 2 at once, so a swing lasts 41 frames. The way back rests it.
TEST(VolumeFigures, TheParkSwingsTheSandbagUntilTheBackButton) {
  World rg{Start::Town};
  rg.si.sound.takeLog();
  ClipRef bag = rg.find("stage_t.bg.se.hito.hito");
  EXPECT_EQ(bag.currentFrame(), 1);
  ASSERT_TRUE(rg.tap(rg.find("stage_t.bg.btn_park.btn")));
  int start = 0;
  std::vector<int> hits;
  for (int i = 0; i <= 100; ++i) {
    if (!start && bag.currentFrame() == 2) start = i;
    if (rg.sounds("atk1") > static_cast<int>(hits.size())) hits.push_back(i - start);
    rg.ticks(1);
  }
  ASSERT_GT(start, 0);
  EXPECT_EQ(hits, (std::vector<int>{32, 73}));
  ASSERT_TRUE(rg.tap(rg.find("stage_t.btn_park_back.btn")));
  EXPECT_EQ(bag.currentFrame(), 1);
  rg.ticks(50);
  EXPECT_EQ(bag.currentFrame(), 1);
}

}  // namespace
}  // namespace zuvo
