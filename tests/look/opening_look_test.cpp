// The opening's tips show the fight's own buttons, drawn as the fight draws
// them, so a new player knows them when the first fight starts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/root_frames.h"
#include "desktop/look_camera.h"
#include "platform/stage.h"

namespace zuvo::look {
namespace {

// The mean difference of two equal stage squares' inner parts (their
// rounded corners show what lies behind them).
double difference(const Picture& p, double ax, double ay, double bx, double by, double side) {
  const int inset = 8, n = static_cast<int>(side * 2) - 2 * inset;
  long sum = 0;
  for (int y = inset; y < inset + n; ++y) {
    for (int x = inset; x < inset + n; ++x) {
      auto at = [&](double ox, double oy) {
        return (static_cast<std::size_t>(oy * 2 + y) * static_cast<std::size_t>(p.width) +
                static_cast<std::size_t>(ox * 2 + x)) * 3;
      };
      for (int k = 0; k < 3; ++k) sum += std::abs(p.rgb[at(ax, ay) + k] - p.rgb[at(bx, by) + k]);
    }
  }
  return static_cast<double>(sum) / (3.0 * n * n);
}

TEST(OpeningLook, TheTipsShowThePunchKickHighAndLowButtonsAsTheFightDrawsThem) {
  Library lib;
  defineClipClasses(lib);
  Stage stage(lib);
  setBlankRoot(lib, stage, "opening_look_root");
  ClipRef op = stage.spawn("op", *stage.root(), 240, 0);
  // The fight's own: the attack pair as a turn shows it, a guard as the hero's idle does.
  ClipRef pair = stage.spawn("btnATK_MC_90", *stage.root(), 20, 240);
  ClipRef high = stage.spawn("btn_df_u_151", *stage.root(), 160, 250);
  ClipRef low = stage.spawn("btn_df_d_149", *stage.root(), 230, 250);
  LookCamera camera("opening_look");
  struct Tip {
    int frame;
    const char* left;
    const char* right;
    double fightLeftX, fightLeftY, fightRightX, fightRightY, side;
  };
  const Tip tips[] = {
      {997, "tipPunch", "tipKick", 20, 240, 90, 240, 56},
      {1086, "tipPunch", "tipKick", 20, 240, 90, 240, 56},
      {1070, "tipHigh", "tipLow", 160, 250, 230, 250, 40},
  };
  for (const Tip& t : tips) {
    SCOPED_TRACE(t.frame);
    op->gotoAndStop(t.frame);
    ClipRef left = op->child(t.left), right = op->child(t.right);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(stage.hitTest(240 + left->x + 20, left->y + 20), nullptr) << "a tip's picture takes no tap";
    const Picture pic = camera.shoot(stage);
    EXPECT_LT(difference(pic, 240 + left->x, left->y, t.fightLeftX, t.fightLeftY, t.side), 4);
    EXPECT_LT(difference(pic, 240 + right->x, right->y, t.fightRightX, t.fightRightY, t.side), 4);
  }
}

}  // namespace
}  // namespace zuvo::look
