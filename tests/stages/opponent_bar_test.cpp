/*
 * Follows the opponent's HP bar through its timeline: go_hp fills it and brings it in, and four
 * other labels take it out.
 */
#include <gtest/gtest.h>

#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

using test::World;

const test::Options kSortie{test::Start::Town, test::Fighters::Sortie};

TEST(OpponentBar, ComesInFullAndGoesOut) {
  World s{kSortie};
  GameRoot& g = s.g();
  platform::ClipRef bar = g.ehp;
  EXPECT_EQ(bar.currentFrame(), 1);
  EXPECT_FALSE(bar.child("hp")->visible);

  g.mhp_e = 80;
  // A leftover 3 shows that go_hp itself refills nhp_e from mhp_e; full HP is a width of 40.
  g.nhp_e = 3;
  bar.gotoAndPlay("go_hp");
  EXPECT_EQ(g.nhp_e, 80);
  EXPECT_TRUE(bar.child("hp")->visible);
  EXPECT_EQ(bar.find("hp.bar_e")->width, 40);
  s.ticks(30);
  EXPECT_EQ(bar.currentFrame(), 25);

  struct Out {
    const char* label;
    int stopsAt;
  };
  // Three exits keep the bar visible as they start and hide it by their last frame; hp_no hides it
  // at once.
  for (const Out& o : {Out{"end_hp", 36}, Out{"end_hp2", 48}, Out{"end_boss", 57}, Out{"hp_no", 66}}) {
    bar.gotoAndPlay("go_hp");
    bar.child("hp").gotoAndStop(2);  // a boss's form
    s.ticks(30);
    bar.gotoAndPlay(o.label);
    EXPECT_TRUE(bar.child("hp")->visible == (std::string(o.label) != "hp_no")) << o.label;
    s.ticks(20);
    EXPECT_EQ(bar.currentFrame(), o.stopsAt) << o.label;
    EXPECT_FALSE(bar.child("hp")->visible) << o.label;
  }
  // The next opponent's bar comes in in the regular form.
  bar.gotoAndPlay("go_hp");
  EXPECT_EQ(bar.child("hp").currentFrame(), 1);
}

}  // namespace
}  // namespace zuvo
