// A caption is set to fit its box: a long word on a narrow button shrinks
// rather than running off its edges over what stands beside it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "look_camera.h"
#include "platform/stage.h"

namespace zuvo::platform::sdl {
namespace {

class Caption : public ::testing::Test {
 protected:
  void SetUp() override {
    TimelineBuilder root("caption_test_root");
    root.look({Look::Shape::None, 0, 480, 320, ""});
    lib_.define(root.build());
    stage_.setRoot(stage_.create("caption_test_root"));
  }

  void box(const std::string& cls, double w, double h, const std::string& caption, double x, double y) {
    TimelineBuilder tl(cls);
    tl.look({Look::Shape::Rect, 0x3050A0, w, h, caption});
    lib_.define(tl.build());
    stage_.spawn(cls, *stage_.root(), x, y);
  }
  // The pixel under a point of the stage (the window shows the stage at twice its size).
  static std::array<int, 3> at(const Picture& p, int sx, int sy) {
    std::size_t i = (static_cast<std::size_t>(sy) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(sx)) * 3;
    return {p.rgb[i], p.rgb[i + 1], p.rgb[i + 2]};
  }
  // Whether any window pixel in [x0, x1) x [y0, y1) differs from `plain`.
  static bool inked(const Picture& p, int x0, int x1, int y0, int y1, std::array<int, 3> plain) {
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (at(p, x, y) != plain) return true;
      }
    }
    return false;
  }

  Library lib_;
  Stage stage_{lib_};
  LookCamera camera_{"caption"};
};

TEST_F(Caption, ALongWordStaysInsideItsNarrowBoxAndStillShows) {
  const struct {
    const char* caption;
    double w, h;
  } cases[] = {{"Loud", 30, 22}, {"Mechanic", 30, 22}, {"Carpenter: ride the taxi first!", 120, 22}};
  double y = 20;
  for (const auto& k : cases) {
    box(std::string("caption_test_") + std::to_string(static_cast<int>(y)), k.w, k.h, k.caption, 100, y);
    y += 60;
  }
  const Picture p = camera_.shoot(stage_);
  const std::array<int, 3> ground = at(p, 4, 4), fill{0x30, 0x50, 0xA0};
  y = 20;
  for (const auto& k : cases) {
    const int top = static_cast<int>(y * 2), bottom = static_cast<int>((y + k.h) * 2);
    const int left = 200, right = static_cast<int>((100 + k.w) * 2);
    EXPECT_FALSE(inked(p, left - 60, left - 1, top, bottom, ground)) << k.caption << " runs off the left";
    EXPECT_FALSE(inked(p, right + 1, right + 60, top, bottom, ground)) << k.caption << " runs off the right";
    EXPECT_TRUE(inked(p, left + 2, right - 2, top + 2, bottom - 2, fill)) << k.caption << " has no ink";
    y += 60;
  }
}

}  // namespace
}  // namespace zuvo::platform::sdl
