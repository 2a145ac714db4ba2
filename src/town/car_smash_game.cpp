// The factory's smash screen: the car's HP bar, the level drops and the
// materials they pay, the haul of the last smash and the top-three board.
#include "town/car_smash_game.h"

#include <cmath>
#include <string>

#include "core/checked.h"
#include "core/game_root.h"
#include "platform/numbers.h"

namespace zuvo {

namespace {

constexpr int kSegments = 8;
constexpr int kWhole = 8;

// The bundle of one index, as the pick-ups take it.
void takeBundle(GameRoot& g, std::int64_t index) {
  g.carGetMt1 = at(g.carMt1, index, 0);
  g.carGetMt2 = at(g.carMt2, index, 0);
  g.carGetMt3 = at(g.carMt3, index, 0);
}

void spawn(GameRoot& g, const char* className) { g.stage().spawn(className, g, g.start_point, 0); }

void placeIcon(GameRoot& g, int place) {
  g.stage_t.find("hero.car.carRank.r.iconR" + std::to_string(place)).gotoAndPlay("st");
}

void writeRank(GameRoot& g, int place) {
  platform::ClipRef r = g.stage_t.find("hero.car.carRank.r");
  if (r) r->text("r" + std::to_string(place)).text = std::to_string(at(g.cR, place, 0));
}

}  // namespace

// Segment k belongs to level 9 - k.
void setCarSegment(GameRoot& g, int k, double fraction) {
  if (platform::ClipRef seg = g.stage_t.find("bar_c.bar_c" + std::to_string(k))) {
    seg->width = fraction * g.bar_size_car;
  }
}

// A level of no HP draws an empty segment rather than divide by it.
double carHpLeft(const GameRoot& g) { return g.m_chp > 0 ? g.n_chp / g.m_chp : 0; }

std::int32_t pickUpAmount(double amount) {
  return std::isfinite(amount) && std::abs(amount) < 1e9 ? static_cast<std::int32_t>(amount) : 0;
}

bool factoryWaits(const GameRoot& g) { return g.stage_t && !g.stage_t->playing(); }

// ---- The bar ------------------------------------------------------------------------------------

void GameRoot::car() {
  if (carLv >= 1 && carLv <= kWhole) setCarSegment(*this, 9 - carLv, carHpLeft(*this));
}

#define ZUVO_CAR_BAR(k)                                                   \
  void GameRoot::set_bar_c##k() { setCarSegment(*this, k, carHpLeft(*this)); }  \
  void GameRoot::c##k##z() { setCarSegment(*this, k, 0); }                   \
  void GameRoot::c##k##f() { setCarSegment(*this, k, 1); }
ZUVO_CAR_BAR(5) ZUVO_CAR_BAR(6) ZUVO_CAR_BAR(7) ZUVO_CAR_BAR(8)
#undef ZUVO_CAR_BAR
#define ZUVO_CAR_BAR(k)                                  \
  void GameRoot::c##k##z() { setCarSegment(*this, k, 0); }  \
  void GameRoot::c##k##f() { setCarSegment(*this, k, 1); }
ZUVO_CAR_BAR(1) ZUVO_CAR_BAR(2) ZUVO_CAR_BAR(3) ZUVO_CAR_BAR(4)
#undef ZUVO_CAR_BAR

void GameRoot::set_bar_all() {
  platform::ClipRef body = stage_t.find("hero.car.car");
  if (carLv < 1 || carLv > kWhole) {
    stage_t.child("bar_c").gotoAndStop("zero");
    stage_t.find("hero.car").gotoAndPlay("clear2");
    body.gotoAndStop("s0");
    return;
  }
  const int current = 9 - carLv;
  for (int k = 1; k <= kSegments; ++k) setCarSegment(*this, k, k < current ? 0 : k == current ? carHpLeft(*this) : 1);
  // The untouched car rests on the body's first frame, also when a repair
  // finds the body on the wreck it showed as the factory opened.
  if (carLv == kWhole && n_chp == m_chp) {
    body.gotoAndStop(1);
  } else {
    body.gotoAndStop("s" + std::to_string(carLv));
  }
}

void GameRoot::inCarBar() {
  if (carLv != 0) stage_t.child("bar_c").gotoAndStop("hp");
}

void GameRoot::sets() { stage_t.find("hero.car.car").gotoAndStop("s" + std::to_string(carLv)); }

// ---- A level broken -----------------------------------------------------------------------------

void GameRoot::car_lv_down() {
  if (n_chp > 0 || carLv <= 0) return;
  n_chp = 0;
  car();
  carLv -= 1;
  setCarHp();
  stage_t.find("hero.car.car").gotoAndStop("c" + std::to_string(carLv));
  getMt();
}

// ---- The materials ---------------------------------------------------------------------------------

void GameRoot::setCarMt() { takeBundle(*this, std::int64_t{7} - carLv); }
void GameRoot::setCarLastMt() { takeBundle(*this, 0); }

void GameRoot::getMt() {
  setCarMt();
  add_mt1();
  add_mt2();
  add_mt3();
}

void GameRoot::getMt_2() {
  setCarLastMt();
  add_mt1_2();
  add_mt2_2();
  add_mt3_2();
}

void GameRoot::add_mt1() { spawn(*this, "get_mt1"); }
void GameRoot::add_mt2() { spawn(*this, "get_mt2"); }
void GameRoot::add_mt3() { spawn(*this, "get_mt3"); }
void GameRoot::add_mt1_2() { spawn(*this, "get_mt1_2"); }
void GameRoot::add_mt2_2() { spawn(*this, "get_mt2_2"); }
void GameRoot::add_mt3_2() { spawn(*this, "get_mt3_2"); }

// The end bundle, and every bundle of the levels broken: what the pick-ups paid.
void GameRoot::setCarResaltMt() {
  const double level = std::isfinite(carLastLv) ? carLastLv : kWhole;
  const int lastBroken = level >= kWhole ? -1 : level <= 0 ? kSegments - 1 : 7 - static_cast<int>(level);
  resaltMt1 = at(carMt1, 0, 0);
  resaltMt2 = at(carMt2, 0, 0);
  resaltMt3 = at(carMt3, 0, 0);
  for (int i = 0; i <= lastBroken; ++i) {
    resaltMt1 = addWrap(resaltMt1, at(carMt1, i, 0));
    resaltMt2 = addWrap(resaltMt2, at(carMt2, i, 0));
    resaltMt3 = addWrap(resaltMt3, at(carMt3, i, 0));
  }
}

// ---- The board ---------------------------------------------------------------------------------------

void GameRoot::countHit() {
  if (!cR.empty()) cR[0] = addWrap(cR[0], 1);
  hitC();
}

void GameRoot::hitC() { writeRank(*this, 0); }

void GameRoot::setRankNum() {
  for (int place = 1; place <= 3; ++place) writeRank(*this, place);
}

// A count equal to a place goes below it.
void GameRoot::setCarRanking() {
  hitC();
  if (cR.size() >= 4) {
    const std::int32_t n = cR[0];
    if (n > cR[1]) {
      cR[3] = cR[2];
      cR[2] = cR[1];
      cR[1] = n;
      for (int place = 1; place <= 3; ++place) writeRank(*this, place);
      placeIcon(*this, 1);
    } else if (n > cR[2]) {
      cR[3] = cR[2];
      cR[2] = n;
      writeRank(*this, 2);
      writeRank(*this, 3);
      placeIcon(*this, 2);
    } else if (n > cR[3]) {
      cR[3] = n;
      writeRank(*this, 3);
      placeIcon(*this, 3);
    }
  }
  savecR();
}

}  // namespace zuvo
