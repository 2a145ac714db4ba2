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

// A refused purchase used to play five unseen frames on the panel: its count
// and icon must turn red while the shortage is said, and the notice be read.
TEST(StatusLook, AShortageTurnsItsCountRedUntilThePanelRestsAndItsNoticeReads) {
  StatusStage s;
  Stage& stage = s.stage;
  ClipRef panel = stage.spawn("stw_st", *stage.root(), 0, 0);
  panel->child("coinmc")->text("coinT").text = "7";
  panel->child("jemmc")->text("jemT").text = "3";
  LookCamera camera("status_shortage");
  const int length = panel->timeline().frameOf("no_jem") - panel->timeline().frameOf("no_coin");
  ASSERT_GT(length, 26) << "too short to read";
  struct Case {
    const char* label;
    int offset;
    bool coins, gems;
  };
  for (const Case& c : {Case{"", 0, false, false}, Case{"no_coin", 1, true, false}, Case{"no_jem", 1, false, true},
                        Case{"no_coin", 26, true, false}, Case{"no_coin", length - 1, false, false},
                        Case{"coin_get", 1, false, false}}) {
    SCOPED_TRACE(std::string(c.label) + " +" + std::to_string(c.offset));
    panel->gotoAndStop(*c.label ? panel->timeline().frameOf(c.label) + c.offset : 1);
    const Picture pic = camera.shoot(stage);
    EXPECT_EQ(redIn(pic, 236, 0, 90, 40) > 300, c.coins);
    EXPECT_EQ(redIn(pic, 336, 0, 90, 40) > 300, c.gems);
  }
  panel->gotoAndStop(1);
  stage.spawn("stw_short_coin", *stage.root(), 200, 43);
  EXPECT_GT(redIn(camera.shoot(stage), 200, 43, 170, 24), 8000) << "the notice's plate";
}

}  // namespace
}  // namespace zuvo::look
