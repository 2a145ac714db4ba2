// The carpenter's hammer: down on each blow its loop marks, coming down fast
// just before and rising slowly after, round the loop's end.
#include <gtest/gtest.h>

#include "look/carpenter_look.h"
#include "platform/stage.h"

namespace zuvo::look {
namespace {

TEST(CarpenterLook, TheHammerFallsOnEachBlowRoundTheLoop) {
  Library lib;
  TimelineBuilder root("hammer_test_root");
  lib.define(root.build());
  TimelineBuilder loop("hammer_test_loop");
  loop.frames(12).blowOn(2);
  lib.define(loop.build());
  TimelineBuilder still("hammer_test_still");
  still.frames(12);
  lib.define(still.build());
  Stage stage(lib);
  stage.setRoot(stage.create("hammer_test_root"));
  ClipRef hammer = stage.spawn("hammer_test_loop", *stage.root(), 0, 0);

  struct Case {
    int frame;
    double swing;
  };
  // Frame 12 and 1 lead into the blow on 2 across the loop's end; by 9 it is up again.
  const Case cases[] = {{2, 1}, {1, 0.7}, {12, 0.4}, {3, 1 - 1 / 7.0}, {9, 0}, {10, 0}, {11, 0}};
  for (const Case& c : cases) {
    hammer->gotoAndStop(c.frame);
    EXPECT_NEAR(hammerSwing(*hammer.get()), c.swing, 1e-9) << "frame " << c.frame;
  }
  for (int f = 3; f < 9; ++f) {
    hammer->gotoAndStop(f);
    const double now = hammerSwing(*hammer.get());
    hammer->gotoAndStop(f + 1);
    EXPECT_GT(now, hammerSwing(*hammer.get())) << "rising after the blow, frame " << f;
  }
  ClipRef idle = stage.spawn("hammer_test_still", *stage.root(), 0, 0);
  idle->gotoAndStop(2);
  EXPECT_EQ(hammerSwing(*idle.get()), 0) << "no blows, no swing";
}

}  // namespace
}  // namespace zuvo::look
