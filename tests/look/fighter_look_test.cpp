// The drawn fighters: the pose follows the move, a striking limb reaches out
// furthest on the move's blow, and a class the look does not know still
// draws as its box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle_anim/hero_timeline.h"
#include "desktop/look_camera.h"
#include "look/fighter_look.h"
#include "platform/stage.h"

namespace zuvo::look {
namespace {

constexpr double kHeroX = 100, kHeroY = 100;

// The real hero timeline on a bare stage: its frame scripts find no game and do nothing.
class FighterLook : public ::testing::Test {
 protected:
  void SetUp() override {
    battle_anim::defineHeroClips(lib_);
    TimelineBuilder root("look_test_root");
    root.look({Look::Shape::None, 0, 480, 320, ""});
    lib_.define(root.build());
    TimelineBuilder box("look_test_new_clip");
    box.look({Look::Shape::Rect, 0x20C0A0, 40, 30, ""});
    lib_.define(box.build());
    stage_.setRoot(stage_.create("look_test_root"));
    hero_ = stage_.spawn(battle_anim::heroClass(0), *stage_.root(), kHeroX, kHeroY);
  }

  Picture shot() { return camera_.shoot(stage_); }
  // The pixel under a point of the stage (the window shows the stage at twice its size).
  static std::array<int, 3> at(const Picture& p, Point s) {
    int x = static_cast<int>(std::lround(s.x * 2)), y = static_cast<int>(std::lround(s.y * 2));
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) * 3;
    return {p.rgb[i], p.rgb[i + 1], p.rgb[i + 2]};
  }
  Joints joints() const {
    Stance s = heroStance(momentOf(*hero_.get()));
    return jointsOf(s.pose, heroBuild(0), kHeroX, kHeroY, hero_->width, hero_->height, +1);
  }
  int frameOf(const char* label) const { return hero_->timeline().frameOf(label); }

  Library lib_;
  Stage stage_{lib_};
  ClipRef hero_;
  LookCamera camera_{"look"};
};

TEST_F(FighterLook, APunchOnItsBlowAndTheHighGuardDifferWhereTheLimbsAre) {
  const int blow = frameOf("p0") + 4;  // where the step lands its hit
  ASSERT_TRUE(std::binary_search(hero_->timeline().blows.begin(), hero_->timeline().blows.end(), blow));
  hero_->gotoAndStop(blow);
  const Joints punch = joints();
  const Picture punching = shot();
  hero_->gotoAndStop(frameOf("df1") + 6);
  const Joints guard = joints();
  const Picture guarding = shot();

  // The punching fist is out in front at shoulder height; the guard holds it before the face.
  EXPECT_GT(punch.frontHand.x, guard.frontHand.x + 20);
  EXPECT_LT(guard.frontHand.y, guard.neck.y);
  EXPECT_NE(at(punching, punch.frontHand), at(guarding, punch.frontHand)) << "the fist is drawn where it reaches";
  EXPECT_NE(at(punching, guard.frontHand), at(guarding, guard.frontHand)) << "the guard is drawn where it holds";
  long differ = 0;
  for (std::size_t i = 0; i < punching.rgb.size(); i += 3) {
    if (punching.rgb[i] != guarding.rgb[i] || punching.rgb[i + 1] != guarding.rgb[i + 1]) ++differ;
  }
  EXPECT_GT(differ, 1500) << "the whole figure moves, not a few pixels";
}

TEST_F(FighterLook, AStrikingLimbReachesOutFurthestOnTheBlow) {
  struct Case {
    const char* label;
    bool kick;
  };
  for (const Case& c : {Case{"p0", false}, Case{"k0", true}, Case{"spU0", false}, Case{"spp1", false}}) {
    const int first = frameOf(c.label);
    const auto& blows = hero_->timeline().blows;
    auto blow = std::lower_bound(blows.begin(), blows.end(), first);
    ASSERT_NE(blow, blows.end()) << c.label;
    auto reach = [&](int frame) {
      hero_->gotoAndStop(frame);
      Joints j = joints();
      return (c.kick ? j.frontFoot.x : std::max(j.frontHand.x, j.backHand.x)) - j.hip.x;
    };
    // Halfway to the next blow at most: a move of many blows strikes again soon.
    const int back = std::next(blow) != blows.end() ? std::min(*blow + 4, (*blow + *std::next(blow)) / 2) : *blow + 4;
    const double start = reach(first), before = reach(*blow - 2), out = reach(*blow), after = reach(back);
    EXPECT_LT(before, out) << c.label << ": the limb travels out to the blow";
    EXPECT_LT(after, out) << c.label << ": and back after it";
    EXPECT_LT(start, out) << c.label;
  }
}

TEST_F(FighterLook, AClassWithoutAPainterDrawsAsItsBox) {
  stage_.spawn("look_test_new_clip", *stage_.root(), 300, 40);
  const Picture p = shot();
  EXPECT_EQ(at(p, {320, 55}), (std::array<int, 3>{0x20, 0xC0, 0xA0}));
}

}  // namespace
}  // namespace zuvo::look
