// Read-outs a player meets after a smash and in a fight's scouter: each must
// say something, not stand as a plain box.
#include <gtest/gtest.h>

#include <string>

#include "core/clip_classes.h"
#include "desktop/look_camera.h"
#include "look/town_look.h"
#include "stages/travel_clips.h"
#include "town/car_smash_game.h"

namespace zuvo::look {
namespace {

// Pixels of the colour rgb in the stage box (x, y, w, h); the window is twice the stage.
long pixelsOf(const Picture& p, std::uint32_t rgb, int x, int y, int w, int h) {
  long n = 0;
  for (int py = 2 * y; py < 2 * (y + h); ++py) {
    for (int px = 2 * x; px < 2 * (x + w); ++px) {
      const std::size_t i = (static_cast<std::size_t>(py) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(px)) * 3;
      n += p.rgb[i] == (rgb >> 16 & 0xFF) && p.rgb[i + 1] == (rgb >> 8 & 0xFF) && p.rgb[i + 2] == (rgb & 0xFF);
    }
  }
  return n;
}

// Pixels in the stage box unlike the empty stage's corner.
long drawnIn(const Picture& p, int x, int y, int w, int h) {
  const std::uint32_t empty = static_cast<std::uint32_t>(p.rgb[0] << 16 | p.rgb[1] << 8 | p.rgb[2]);
  return 4L * w * h - pixelsOf(p, empty, x, y, w, h);
}

// The same stage box of two pictures, pixel for pixel.
bool sameBox(const Picture& a, int ax, const Picture& b, int bx, int y, int w, int h) {
  for (int py = 2 * y; py < 2 * (y + h); ++py) {
    for (int dx = 0; dx < 2 * w; ++dx) {
      const auto at = [&](const Picture& p, int x) {
        return (static_cast<std::size_t>(py) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(2 * x + dx)) * 3;
      };
      for (int k = 0; k < 3; ++k) {
        if (a.rgb[at(a, ax) + k] != b.rgb[at(b, bx) + k]) return false;
      }
    }
  }
  return true;
}

TEST(SmashLook, TheWreckIsACarAndTheHaulNamesEachMaterialInItsColour) {
  Library lib;
  defineCarSmashClips(lib);
  Stage stage(lib);
  setBlankRoot(lib, stage, "smash_look_root");
  stage.spawn("car_smash_wreck", *stage.root(), 20, 40);
  ClipRef haul = stage.spawn("resalt_car_mt_772", *stage.root(), 300, 40);
  haul->gotoAndStop(2);
  for (const char* f : {"mt1", "mt2", "mt3"}) haul->text(f).text = "+12";
  LookCamera camera("smash_look");
  const Picture pic = camera.shoot(stage);
  EXPECT_LT(pixelsOf(pic, 0x5a4a40, 20, 40, 160, 80), 200) << "the wreck is still a flat brown box";
  for (int m = 1; m <= 3; ++m) {
    EXPECT_GT(pixelsOf(pic, materialColour(m), 300, 40, 110, 70), 400) << "Material " << m << " has no colour in the haul";
  }
}

TEST(ScouterLook, EachWeaknessLevelReadsApartAndNoItemShowsNoBar) {
  Library lib;
  defineScouter(lib);
  defineItemReadouts(lib);
  TimelineBuilder holder("item_look_holder");
  holder.child("i", "item_i_892", 1, 1, 0, 0).child("ib", "item_bar_star_889", 1, 1, 0, 30);
  lib.define(holder.build());
  Stage stage(lib);
  setBlankRoot(lib, stage, "scouter_look_root");
  // Slot 8, the basic punch, at each level 1 to 6 in a row.
  for (int level = 1; level <= 6; ++level) {
    stage.spawn("type8_1115", *stage.root(), 20 + level * 30, 40)->gotoAndStop(level + 1);
  }
  ClipRef item = stage.spawn("item_look_holder", *stage.root(), 300, 200);
  item->child("ib")->child("bar")->width = 0;  // as nothing equipped fills it
  LookCamera camera("scouter_look");
  const Picture none = camera.shoot(stage);
  for (int a = 1; a <= 6; ++a) {
    for (int b = a + 1; b <= 6; ++b) {
      EXPECT_FALSE(sameBox(none, 20 + a * 30 - 2, none, 20 + b * 30 - 2, 38, 18, 18))
          << "levels " << a << " and " << b << " look alike";
    }
  }
  EXPECT_EQ(pixelsOf(none, 0x806020, 40, 30, 200, 30), 0) << "a weakness icon is still a plain square";
  EXPECT_EQ(drawnIn(none, 296, 226, 90, 14), 0) << "an empty bar frame stands under no item";
  EXPECT_GT(drawnIn(none, 300, 200, 60, 20), 20) << "no item says nothing";
  item->child("i")->gotoAndStop(2);
  EXPECT_GT(drawnIn(camera.shoot(stage), 296, 226, 90, 14), 20) << "an equipped item lost its bar";
}

}  // namespace
}  // namespace zuvo::look
