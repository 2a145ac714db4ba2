// The guard's cue: frames to the opponent's next blow of the guard's height,
// read from the blows the opponent's timeline marks, which must be the frames
// its attacks hit on.
#include <gtest/gtest.h>

#include "battle_anim/enemy_clips.h"
#include "look/battle_look.h"
#include "platform/stage.h"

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

}  // namespace
}  // namespace zuvo::look
