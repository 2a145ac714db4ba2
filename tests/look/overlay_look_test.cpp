// The quit dialog stands over the town as a panel: nothing of the town shows
// through it, and the town around it is dimmed, not hidden.
#include <gtest/gtest.h>

#include "desktop/look_camera.h"
#include "world/world.h"

namespace zuvo::look {
namespace {

// The window is twice the stage's size; a rectangle in stage pixels.
struct Area {
  double x, y, w, h;
};

template <class Each>
void eachPixel(const Picture& p, Area a, Each each) {
  for (int py = static_cast<int>(a.y * 2); py < static_cast<int>((a.y + a.h) * 2); ++py) {
    for (int px = static_cast<int>(a.x * 2); px < static_cast<int>((a.x + a.w) * 2); ++px) {
      each((static_cast<std::size_t>(py) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(px)) * 3);
    }
  }
}

long differing(const Picture& a, const Picture& b, Area area) {
  long n = 0;
  eachPixel(a, area, [&](std::size_t i) { n += a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] || a.rgb[i + 2] != b.rgb[i + 2]; });
  return n;
}

double brightness(const Picture& p, Area area) {
  double sum = 0;
  long n = 0;
  eachPixel(p, area, [&](std::size_t i) {
    sum += p.rgb[i] + p.rgb[i + 1] + p.rgb[i + 2];
    ++n;
  });
  return n ? sum / static_cast<double>(n) : 0;
}

TEST(QuitDialogLook, ThePanelHidesTheTownBeneathItAndTheRestIsDimmed) {
  test::World rg(test::Start::Town);
  GameRoot& g = rg.g();
  LookCamera camera("quit_dialog");
  const Picture town = camera.shoot(rg.stage);
  rg.si.system.fireKeyDown();
  platform::ClipRef panel = g.find("mcapp.bg");
  ASSERT_TRUE(panel);
  const Picture over = camera.shoot(rg.stage);

  // The same dialog over an empty stage: inside its panel not one pixel may differ.
  for (const auto& c : g.children()) {
    if (c->name() != "mcapp") c->visible = false;
  }
  const Picture alone = camera.shoot(rg.stage);
  const Area inside{240 - panel->width / 2 + 4, panel->y + 4, panel->width - 8, panel->height - 8};
  EXPECT_GT(differing(town, alone, inside), 1000) << "the town must have something under the panel";
  EXPECT_EQ(differing(over, alone, inside), 0) << "the town shows through the panel";

  // Around it the town is still there, darker.
  const Area corner{0, 240, 200, 80};
  EXPECT_GT(differing(over, alone, corner), 1000);
  EXPECT_LT(brightness(over, corner), brightness(town, corner) * 0.6);
}

// The fight's two exit questions, the HP offer after time away and the fuel
// offer stand as the quit dialog does: a panel below the status window that
// hides what is under it, the rest of it dimmed.
TEST(ExitDialogLook, ThePanelStandsClearOfTheStatusWindowAndHidesTheFight) {
  const struct {
    const char* name;
    void (GameRoot::*open)();
  } dialogs[] = {{"b_taxi", &GameRoot::add_taxi}, {"b_heri", &GameRoot::add_heri}, {"a_hph", &GameRoot::add_hph}, {"refl", &GameRoot::add_fuel}};
  for (const auto& d : dialogs) {
    test::World rg(test::Start::Town);
    GameRoot& g = rg.g();
    LookCamera camera(d.name);
    const Picture before = camera.shoot(rg.stage);
    (g.*d.open)();
    for (int i = 0; i < 3; ++i) rg.stage.tick();
    platform::ClipRef panel = g.find(std::string(d.name) + ".bg");
    ASSERT_TRUE(panel) << d.name;
    EXPECT_GE(panel->y, 40) << d.name << ": the panel lies under the status window";
    const Picture over = camera.shoot(rg.stage);
    for (const auto& c : g.children()) {
      if (c->name() != d.name) c->visible = false;
    }
    const Picture alone = camera.shoot(rg.stage);
    const Area inside{240 - panel->width / 2 + 4, panel->y + 4, panel->width - 8, panel->height - 8};
    EXPECT_EQ(differing(over, alone, inside), 0) << d.name << ": what is beneath shows through the panel";
    const Area corner{0, 240, 200, 80};
    EXPECT_LT(brightness(over, corner), brightness(before, corner) * 0.6) << d.name << ": not dimmed";
  }
}

}  // namespace
}  // namespace zuvo::look
