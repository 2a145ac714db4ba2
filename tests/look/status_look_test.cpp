// The root's own status panel holds a bar and a face the game sizes but never
// places: drawn, its bar stood as a green stub in the screen's corner. The
// same bar elsewhere still draws.
#include <gtest/gtest.h>

#include "core/shell_clips.h"
#include "desktop/look_camera.h"
#include "platform/stage.h"

namespace zuvo::look {
namespace {

// Green pixels of an HP bar in a stage rectangle (the window is twice the stage's size).
long greenIn(const Picture& p, double x, double y, double w, double h) {
  long n = 0;
  for (int py = static_cast<int>(y * 2); py < static_cast<int>((y + h) * 2); ++py) {
    for (int px = static_cast<int>(x * 2); px < static_cast<int>((x + w) * 2); ++px) {
      const std::size_t i =
          (static_cast<std::size_t>(py) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(px)) * 3;
      if (p.rgb[i + 1] > 150 && p.rgb[i] < 120 && p.rgb[i + 2] < 140) ++n;
    }
  }
  return n;
}

TEST(StatusLook, TheRootPanelsBarStaysUndrawnWhereTheSameBarElsewhereShows) {
  Library lib;
  defineStatusWindow(lib);
  TimelineBuilder root("status_look_test_root");
  root.look({Look::Shape::None, 0, 480, 320, ""});
  lib.define(root.build());
  Stage stage(lib);
  stage.setRoot(stage.create("status_look_test_root"));
  ClipRef panel = stage.spawn("root_st", *stage.root(), 0, 0);
  ClipRef bar = panel->child("bar_h");
  ASSERT_TRUE(bar);
  bar->width = 140;  // as start-up sizes it
  ClipRef loose = stage.spawn("stw_bar_h", *stage.root(), 0, 200);
  loose->width = 140;

  LookCamera camera("status_look");
  const Picture pic = camera.shoot(stage);
  EXPECT_EQ(greenIn(pic, 0, 0, 140, 8), 0) << "the root panel's bar showed";
  EXPECT_GT(greenIn(pic, 0, 200, 140, 8), 100) << "an HP bar elsewhere must still draw";
}

}  // namespace
}  // namespace zuvo::look
