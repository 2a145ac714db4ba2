#include <gtest/gtest.h>

#include "world/world.h"

namespace zuvo {
namespace {

TEST(SpecialPowers, EachFamilyTakesItsOwnBoosterAndLevel) {
  test::World game{test::Start::Bare};
  GameRoot& g = *game.root;
  g.abLv = {1, 2, 3, 4, 5, 6, 7, 8};
  // Boosters by item order: Sp1 Sk1 Sp2 Sk2 Sp3 Sk3 Sp4 Sk4.
  g.ab0Plus = 10;
  g.ab1Plus = 20;
  g.ab2Plus = 30;
  g.ab3Plus = 40;
  g.ab4Plus = 50;
  g.ab5Plus = 60;
  g.ab6Plus = 0;
  g.ab7Plus = 10;
  g.setAbAll();
  EXPECT_EQ((IntList{g.ap0, g.ap1, g.ap2, g.ap3, g.ap4, g.ap5, g.ap6, g.ap7}),
            (IntList{11, 32, 53, 4, 25, 46, 67, 18}));
}

}  // namespace
}  // namespace zuvo
