// The guard's cue: frames to the opponent's next blow of the guard's height,
// read from the blows the opponent's timeline marks, which must be the frames
// its attacks hit on.
#include <gtest/gtest.h>

#include "battle/battle_clips.h"
#include "battle_anim/enemy_clips.h"
#include "core/root_frames.h"
#include "desktop/look_camera.h"
#include "look/battle_look.h"
#include "platform/stage.h"
#include "stages/travel_clips.h"

namespace zuvo::look {
namespace {

TEST(GuardCue, CountsTheFramesToTheNextBlowOfItsHeight) {
  Library lib;
  battle_anim::defineEnemyClips(lib);
  TimelineBuilder root("cue_test_root");
  lib.define(root.build());
  Stage stage(lib);
  stage.setRoot(stage.create("cue_test_root"));
  ClipRef opponent = stage.spawn("enemy_1", *stage.root(), 300, 130);  // the reference pace

  struct Case {
    const char* label;
    int offset;
    char height;
    int expected;
  };
  // Punch p1 and kick k1 hit 21 frames in, punch p4 25, the super move sp1 22.
  const Case cases[] = {
      {"p1", 0, 'p', 21},  {"p1", 17, 'p', 4}, {"p1", 20, 'p', 1}, {"p1", 21, 'p', 0},
      {"p1", 22, 'p', -1}, {"p1", 17, 'k', -1}, {"k1", 17, 'k', 4}, {"k1", 17, 'p', -1},
      {"p4", 21, 'p', 4},  {"sp1", 18, 'p', 4}, {"sk1", 19, 'k', 4}, {"stay", 3, 'p', -1},
  };
  for (const Case& c : cases) {
    const int first = opponent->timeline().frameOf(c.label);
    ASSERT_GT(first, 0) << c.label;
    opponent->gotoAndPlay(first + c.offset);
    EXPECT_EQ(framesToBlow(*opponent.get(), c.height), c.expected) << c.label << " +" << c.offset;
  }
  opponent->gotoAndStop(opponent->timeline().frameOf("p1") + 17);
  EXPECT_EQ(framesToBlow(*opponent.get(), 'p'), -1) << "a still opponent strikes nobody";
}

// The ring that closes in on a guard button before the counter's moment
// must be up long enough to be seen and timed: half a second, 13 frames,
// before the window opens four frames ahead of the blow.
TEST(GuardCue, TheRingClosesInForHalfASecondBeforeTheCounterWindow) {
  Library lib;
  battle_anim::defineEnemyClips(lib);
  battle::defineGuardButtons(lib);
  lib.define(TimelineBuilder("ring_test_box").build());
  Stage stage(lib);
  setBlankRoot(lib, stage, "ring_test_root");
  ClipRef battle = stage.spawn("ring_test_box", *stage.root(), 0, 0);
  battle->setName("s_b");
  ClipRef holder = stage.spawn("ring_test_box", *battle.get(), 0, 0);
  holder->setName("mc_e");
  ClipRef opponent = stage.spawn("enemy_1", *holder.get(), 40, 200);
  opponent->setName("e");
  ClipRef guard = stage.spawn("btn_df_u_151", *stage.root(), 300, 100);
  LookCamera camera("ring_look");
  // Gold pixels around the button, outside its own box.
  auto ringPixels = [&](int framesOff) {
    opponent->gotoAndPlay(opponent->timeline().frameOf("p1") + 21 - framesOff);  // p1 strikes 21 frames in
    EXPECT_EQ(framesToBlow(*opponent.get(), 'p'), framesOff);
    const Picture p = camera.shoot(stage);
    long n = 0;
    for (int y = 100; y < 2 * 200; ++y) {
      for (int x = 2 * 250; x < 2 * 420; ++x) {
        if (x >= 600 && x < 712 && y >= 200 && y < 280) continue;
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) * 3;
        n += p.rgb[i] > 140 && p.rgb[i + 1] > 120 && p.rgb[i + 2] < p.rgb[i] / 2;
      }
    }
    return n;
  };
  EXPECT_EQ(ringPixels(19), 0) << "no cue long before the blow";
  for (int off : {17, 13, 8, 5}) EXPECT_GT(ringPixels(off), 50) << off << " frames off";
}

// Pixels of a picture unlike its corner, the empty stage's colour.
long drawnPixels(const Picture& p) {
  long n = 0;
  for (std::size_t i = 0; i + 2 < p.rgb.size(); i += 3) {
    n += p.rgb[i] != p.rgb[0] || p.rgb[i + 1] != p.rgb[1] || p.rgb[i + 2] != p.rgb[2];
  }
  return n;
}

// The background rests on the last frame of its flight off, where the leap
// still stands: a leap or landing that has played out must leave nothing on
// the next fight's screen (it stood as a white "Jump" disc behind the hero).
TEST(HelicopterLook, TheLeapAndTheLandingShowWhileTheyPlayAndLeaveNothingOnceOver) {
  for (const char* cls : {"_hero_heri_jumpMC0_203", "_hero_randingMC0_212"}) {
    SCOPED_TRACE(cls);
    Library lib;
    defineBattleBackground(lib);
    Stage stage(lib);
    setBlankRoot(lib, stage, "leap_test_root");
    ClipRef leap = stage.spawn(cls, *stage.root(), 120, 120);
    LookCamera camera("leap_look");
    for (int i = 0; i < 24; ++i) stage.tick();
    ASSERT_TRUE(leap->playing());
    EXPECT_GT(drawnPixels(camera.shoot(stage)), 400) << "the hero and the helicopter show on the way";
    for (int i = 0; i < 60; ++i) stage.tick();
    ASSERT_FALSE(leap->playing());
    EXPECT_EQ(drawnPixels(camera.shoot(stage)), 0) << "a leap that is over still showed";
  }
}

// The special gauges and their icons stand at the screen's sides, where the
// first cut them off: a full icon's glow must stay inside the window.
TEST(GaugeLook, TheGaugesAndTheirIconsStandWhollyOnScreen) {
  Library lib;
  battle::defineGaugeClips(lib);
  Stage stage(lib);
  setBlankRoot(lib, stage, "gauge_test_root");
  for (const Container& c : kContainers) {
    const std::string cls = c.className;
    if (cls != "bar_p" && cls != "bar_k" && cls != "icon_p_228" && cls != "icon_k_229") continue;
    ClipRef part = stage.spawn(cls, *stage.root(), c.x, c.y);
    if (cls[0] == 'i') part->gotoAndStop(part->timeline().frameOf("full"));
  }
  LookCamera camera("gauge_look");
  const Picture pic = camera.shoot(stage);
  long atEdges = 0, drawn = 0;
  for (int y = 0; y < pic.height; ++y) {
    for (int x = 0; x < pic.width; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(pic.width) + static_cast<std::size_t>(x)) * 3;
      const bool ink = pic.rgb[i] != pic.rgb[0] || pic.rgb[i + 1] != pic.rgb[1] || pic.rgb[i + 2] != pic.rgb[2];
      drawn += ink;
      atEdges += ink && (x < 2 || x >= pic.width - 2);
    }
  }
  EXPECT_GT(drawn, 2000) << "the gauges did not draw";
  EXPECT_EQ(atEdges, 0) << "a gauge or its icon runs off the window's edge";
}

}  // namespace
}  // namespace zuvo::look
