// The home's pictures stay in their frames: the television draws its
// programmes on its glass alone, and a movie its scenes inside its picture,
// whatever slides or runs across them.
#include <gtest/gtest.h>

#include <string>

#include "core/clip_classes.h"
#include "desktop/look_camera.h"
#include "platform/stage.h"

namespace zuvo::look {
namespace {

class HomeLook : public ::testing::Test {
 protected:
  void SetUp() override {
    defineHomeScreen(lib_);
    defineHomeMovies(lib_);
    TimelineBuilder root("home_look_test_root");
    root.look({Look::Shape::None, 0, 480, 320, ""});
    lib_.define(root.build());
    stage_.setRoot(stage_.create("home_look_test_root"));
  }

  // Pixels in a stage rectangle that differ from the empty stage (the window is twice the stage's size).
  static long drawnIn(const Picture& p, double x, double y, double w, double h) {
    const std::size_t corner = 0;
    long n = 0;
    for (int py = std::max(0, static_cast<int>(y * 2)); py < std::min(p.height, static_cast<int>((y + h) * 2)); ++py) {
      for (int px = std::max(0, static_cast<int>(x * 2)); px < std::min(p.width, static_cast<int>((x + w) * 2)); ++px) {
        const std::size_t i = (static_cast<std::size_t>(py) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(px)) * 3;
        if (p.rgb[i] != p.rgb[corner] || p.rgb[i + 1] != p.rgb[corner + 1] || p.rgb[i + 2] != p.rgb[corner + 2]) ++n;
      }
    }
    return n;
  }

  Library lib_;
  Stage stage_{lib_};
  LookCamera camera_{"home_look"};
};

TEST_F(HomeLook, TheTelevisionDrawsItsProgrammesOnItsGlassAlone) {
  constexpr double x = 150, y = 100, w = 96, h = 60, rim = 4;
  ClipRef tv = stage_.spawn("tv_850", *stage_.root(), x, y);
  ASSERT_TRUE(tv);
  // Through the news ticker's run and the cartoons' bouncing ball.
  for (int f : {2, 15, 40, 64, 90, 130, 200, 289, 291, 330, 400, 486}) {
    tv->gotoAndStop(f);
    const Picture p = camera_.shoot(stage_);
    EXPECT_EQ(drawnIn(p, x - 60, y - 40, 60 - rim, h + 60), 0) << "left of the set, frame " << f;
    EXPECT_EQ(drawnIn(p, x + w + rim, y - 40, 60, h + 60), 0) << "right of the set, frame " << f;
    EXPECT_EQ(drawnIn(p, x - rim, y - 40, w + 2 * rim, 40 - rim), 0) << "above the set, frame " << f;
  }
}

TEST_F(HomeLook, AMovieDrawsItsScenesInsideItsPicture) {
  constexpr double x = 40, y = 50, w = 400;  // the picture is 220 high
  for (const char* movie : {"dvd_movie1_1006", "dvd_movie2_1013", "dvd_movie3_1015"}) {
    ClipRef m = stage_.spawn(movie, *stage_.root(), x, y);
    ASSERT_TRUE(m) << movie;
    for (int f = 1; f <= m->totalFrames(); f += 41) {
      m->gotoAndStop(f);
      const Picture p = camera_.shoot(stage_);
      EXPECT_EQ(drawnIn(p, 0, 0, x, 320), 0) << movie << " left, frame " << f;
      EXPECT_EQ(drawnIn(p, x + w, 0, 480 - x - w, 320), 0) << movie << " right, frame " << f;
      EXPECT_EQ(drawnIn(p, x, 0, w, y), 0) << movie << " above, frame " << f;
    }
    m->removeFromParent();
  }
}

}  // namespace
}  // namespace zuvo::look
