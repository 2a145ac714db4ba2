// The powers of the eight command families: booster bonus plus ability level.
// The boosters pair crosswise: punch family k takes booster 2(k-1), kick
// family k booster 2k-1.
#include <cstddef>
#include <utility>

#include "core/checked.h"
#include "core/game_root.h"

namespace zuvo {

namespace {

void setPower(GameRoot& g, std::int32_t GameRoot::* power, std::int32_t GameRoot::* booster, std::size_t family) {
  g.*power = addWrap(g.*booster, at(g.abLv, family, 0));
}

}  // namespace

void GameRoot::setAp0() { setPower(*this, &GameRoot::ap0, &GameRoot::ab0Plus, 0); }
void GameRoot::setAp1() { setPower(*this, &GameRoot::ap1, &GameRoot::ab2Plus, 1); }
void GameRoot::setAp2() { setPower(*this, &GameRoot::ap2, &GameRoot::ab4Plus, 2); }
void GameRoot::setAp3() { setPower(*this, &GameRoot::ap3, &GameRoot::ab6Plus, 3); }
void GameRoot::setAp4() { setPower(*this, &GameRoot::ap4, &GameRoot::ab1Plus, 4); }
void GameRoot::setAp5() { setPower(*this, &GameRoot::ap5, &GameRoot::ab3Plus, 5); }
void GameRoot::setAp6() { setPower(*this, &GameRoot::ap6, &GameRoot::ab5Plus, 6); }
void GameRoot::setAp7() { setPower(*this, &GameRoot::ap7, &GameRoot::ab7Plus, 7); }

void GameRoot::setAbAll() {
  setAp0();
  setAp1();
  setAp2();
  setAp3();
  setAp4();
  setAp5();
  setAp6();
  setAp7();
}

}  // namespace zuvo
