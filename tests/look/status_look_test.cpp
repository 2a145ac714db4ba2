// The status panel as drawn: the root's own panel holds a bar and a face the
// game sizes but never places (drawn, its bar stood as a green stub in the
// screen's corner), and a shortage must be seen.
#include <gtest/gtest.h>

#include <string>

#include "core/shell_clips.h"
#include "desktop/look_camera.h"
#include "platform/stage.h"

namespace zuvo::look {
namespace {

// Pixels of a stage rectangle that `looks` takes (the window is twice the stage's size).
template <class Looks>
long pixelsIn(const Picture& p, double x, double y, double w, double h, Looks looks) {
  long n = 0;
  for (int py = static_cast<int>(y * 2); py < static_cast<int>((y + h) * 2); ++py) {
    for (int px = static_cast<int>(x * 2); px < static_cast<int>((x + w) * 2); ++px) {
      const std::size_t i =
          (static_cast<std::size_t>(py) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(px)) * 3;
      if (looks(p.rgb[i], p.rgb[i + 1], p.rgb[i + 2])) ++n;
    }
  }
  return n;
}
// An HP bar's green.
long greenIn(const Picture& p, double x, double y, double w, double h) {
  return pixelsIn(p, x, y, w, h, [](int r, int g, int b) { return g > 150 && r < 120 && b < 140; });
}
// The strong red of the plate that names a shortage.
long redIn(const Picture& p, double x, double y, double w, double h) {
  return pixelsIn(p, x, y, w, h, [](int r, int g, int b) { return r > 170 && g < 70 && b < 70; });
}

// The status window's classes and an empty root to stand them on.
struct StatusStage {
  StatusStage() {
    defineStatusWindow(lib);
    TimelineBuilder root("status_look_test_root");
    root.look({Look::Shape::None, 0, 480, 320, ""});
    lib.define(root.build());
    stage.setRoot(stage.create("status_look_test_root"));
  }
  Library lib;
  Stage stage{lib};
};

TEST(StatusLook, TheRootPanelsBarStaysUndrawnWhereTheSameBarElsewhereShows) {
  StatusStage s;
  Stage& stage = s.stage;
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

// A refused purchase used to play five unseen frames on the panel: the
// shortage must show under it while it plays, and go when the panel rests.
TEST(StatusLook, AShortageOfCoinsOrGemsIsSaidUnderThePanelUntilItRests) {
  StatusStage s;
  Stage& stage = s.stage;
  ClipRef panel = stage.spawn("stw_st", *stage.root(), 0, 0);
  panel->child("coinmc")->text("coinT").text = "7";
  LookCamera camera("status_shortage");
  const int length = panel->timeline().frameOf("no_jem") - panel->timeline().frameOf("no_coin");
  ASSERT_GT(length, 27) << "too short to read";
  struct Case {
    const char* label;
    int offset;
    bool said;
  };
  for (const Case& c : {Case{"", 0, false}, Case{"no_coin", 1, true}, Case{"no_jem", 1, true},
                        Case{"no_coin", 26, true}, Case{"no_coin", length - 1, false},
                        Case{"coin_get", 1, false}}) {
    SCOPED_TRACE(std::string(c.label) + " +" + std::to_string(c.offset));
    panel->gotoAndStop(*c.label ? panel->timeline().frameOf(c.label) + c.offset : 1);
    const Picture pic = camera.shoot(stage);
    const long red = redIn(pic, 180, 42, 220, 30);
    if (c.said) {
      EXPECT_GT(red, 1500);
    } else {
      EXPECT_EQ(red, 0);
    }
  }
}

}  // namespace
}  // namespace zuvo::look
