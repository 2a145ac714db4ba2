// The four exit buttons act on the clip that carries them: the first plays
// it on from its stop, the others from their labels.
#include <gtest/gtest.h>

#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

TEST(ExitButtons, EachPlaysItsCarrierOnOrFromItsLabel) {
  const struct {
    const char* exit;
    int frame;  // where the carrier shows after the tap and one tick
  } cases[] = {{"mc_btn_out_1_596", 3}, {"mc_btn_out_2_1232", 5}, {"mc_btn_out_3_1234", 7}, {"mc_btn_out_5_1236", 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exit);
    test::World w(test::Start::Loaded);
    platform::TimelineBuilder host(std::string("carrier_") + c.exit);
    host.frames(10).label("g1", 4).label("g2", 6).label("g4", 8);
    host.frame(2, platform::scripts::stop()).child("out", c.exit, 1, 10);
    w.library.define(host.build());
    platform::Clip& carrier = *w.stage.spawn(std::string("carrier_") + c.exit, *w.root, 0, 0).get();
    w.ticks(1);
    ASSERT_EQ(carrier.currentFrame(), 2);
    ASSERT_TRUE(w.tap(carrier.find("out.btn")));
    w.ticks(1);
    EXPECT_EQ(carrier.currentFrame(), c.frame);
    EXPECT_EQ(carrier.find("out").currentFrame(), 1);
  }
}

}  // namespace
}  // namespace zuvo
