// The clips where adverts would be: they let their screen go on and pay nothing.
#include <gtest/gtest.h>

#include "world/world.h"

namespace zuvo {
namespace {

class AdClipsTest : public ::testing::Test, public test::World {
 protected:
  // Starts Bare, so the host below is the clip the offers act on.
  AdClipsTest() : World(test::Start::Bare) {
    // A host that has stopped on the frame showing the offer.
    library.define(platform::TimelineBuilder("host").frames(3).frame(1, platform::scripts::stop()).build());
  }
  platform::Clip& host() {
    // Made at first use and then kept; clearing hostRef makes the next call build another, stopped
    // on frame 1 again.
    if (!hostRef) hostRef = root->addChild(stage.create("host"));
    return *hostRef.get();
  }
  platform::ClipRef add(const char* cls) { return host().addChild(stage.create(cls)); }

  platform::ClipRef hostRef;
};

TEST_F(AdClipsTest, OffersPlayTheirScreenOnAndPayNothing) {
  for (const char* cls : {"mc_gemreward_522", "mc_movie_942", "mc_parentplay_773"}) {
    hostRef = {};
    root->jem = 3;
    auto offer = add(cls);
    // The host must be at rest before the tap, or playing afterwards would prove nothing.
    ASSERT_FALSE(host().playing()) << cls;
    ASSERT_TRUE(stage.tap(*offer->child("btn").get())) << cls;
    EXPECT_TRUE(host().playing()) << cls;
    EXPECT_EQ(root->jem, 3) << cls;
    // Takes the used host off the root so the next class gets a stage without it.
    host().removeFromParent();
  }
}

TEST_F(AdClipsTest, TheRewardOfferShowsItsAmount) {
  auto offer = add("mc_gemreward_522");
  EXPECT_EQ(offer->child("gem")->text("jem").text, "+5");
}

TEST_F(AdClipsTest, ShareButtonsDoNothingAndNextPlaysOn) {
  auto screen = add("btn_crea_MC2_1164");
  ticks(7);
  // The screen runs to frame 7 and stops itself there, before its buttons are pressed.
  ASSERT_EQ(screen->currentFrame(), 7);
  ASSERT_FALSE(screen->playing());
  // Pressed three times so that a reaction to a repeated press would show too.
  for (int i = 0; i < 3; ++i) stage.press(*screen->child("btnT").get());
  EXPECT_FALSE(host().playing());
  EXPECT_EQ(screen->currentFrame(), 7);
  stage.press(*screen->child("btnP").get());
  EXPECT_TRUE(host().playing());
}

}  // namespace
}  // namespace zuvo
