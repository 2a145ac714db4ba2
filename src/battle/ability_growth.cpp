// Ability growth: each performance of a family's long command or charged
// special gathers points; at the threshold the family gains a level.
#include <cstddef>
#include <string>

#include "core/checked.h"
#include "core/game_root.h"

namespace zuvo {

namespace {

constexpr std::size_t kPunchFamilies = 4;

void perform(GameRoot& g, std::size_t family) {
  const std::int32_t points = addWrap(at(g.abP, family, 0), g.nowStage);
  setAt(g.abP, family, points);
  if (!inside(g.abUp.size(), family) || g.abUp[family] > points) return;
  // Points above the threshold are dropped.
  setAt(g.abP, family, 0);
  const std::int32_t level = addWrap(at(g.abLv, family, 0), 1);
  setAt(g.abLv, family, level);
  g.saveabLv();
  g.lvab = "ab" + std::to_string(family);
  if (family < kPunchFamilies) {
    g.add_lvP();
  } else {
    g.add_lvK();
  }
  setAt(g.abUp, family, mulWrap(level, static_cast<std::int32_t>(GameRoot::abEx)));
  g.saveabUp();
}

void setThreshold(GameRoot& g, std::size_t family) {
  if (at(g.abUp, family, -1) != 0) return;
  setAt(g.abUp, family, mulWrap(at(g.abLv, family, 0), static_cast<std::int32_t>(GameRoot::abEx)));
  g.saveabUp();
}

}  // namespace

#define ZUVO_FAMILY(n)                                           \
  void GameRoot::abAtk##n() { perform(*this, (n) - 1); }         \
  void GameRoot::setAbUpP##n() { setThreshold(*this, (n) - 1); }
ZUVO_FAMILY(1) ZUVO_FAMILY(2) ZUVO_FAMILY(3) ZUVO_FAMILY(4) ZUVO_FAMILY(5) ZUVO_FAMILY(6) ZUVO_FAMILY(7) ZUVO_FAMILY(8)
#undef ZUVO_FAMILY

void GameRoot::allSetabup() {
  setAbUpP1();
  setAbUpP2();
  setAbUpP3();
  setAbUpP4();
  setAbUpP5();
  setAbUpP6();
  setAbUpP7();
  setAbUpP8();
}

}  // namespace zuvo
