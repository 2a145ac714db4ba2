// The car in the factory: eight levels with their own HP, one fixed damage a
// hit, and a time-up that always leaves the car wrecked until it is repaired.
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/game_root.h"
#include "town/car_smash_game.h"

namespace zuvo {

namespace {

// HP by carLv 0 to 8: the whole car (8) has 10, the last level (1) 300,
// 750 in all. A stored level outside the table counts as wrecked.
const std::vector<double> kHpByLevel = {0, 300, 200, 100, 50, 40, 30, 20, 10};

}  // namespace

void GameRoot::setCarHp() {
  m_chp = at(kHpByLevel, carLv, 0.0);
  n_chp = m_chp;
}

// Damage beyond the level's HP is lost: the drop gives the next level its full HP.
void GameRoot::dmgCar() {
  n_chp -= cDmg;
  car_lv_down();
}

void GameRoot::car_shake() {
  car();
  stage_t.find("hero.car.car.car").gotoAndPlay("dmg");
}

void GameRoot::carDown() {
  carLastLv = carLv;
  getMt_2();
  // Below 0 only when the car was wrecked in this bout and hit again.
  if (n_chp >= 0) {
    setReCarMax();
    n_chp = 0;
  }
  // Saved with the haul, by the last pick-up of the end: the wreck and the
  // materials reach the store together or not at all.
  carLv = 0;
  stage_t.find("hero.car.car").gotoAndStop("c_end");
  stage_t.find("hero.car").gotoAndPlay("clear");
  stage_t.child("bar_c").gotoAndPlay("end");
}

void GameRoot::resetCar() {
  if (carLv != 0 || carReMax > carReNum) return;
  carLv = 8;
  savecarLv();
  setCarHp();
  carReNum = 0;
  savecarReNum();
  reCar_false();
}

void GameRoot::btnFactOn() { stage_t.child("btn_fct").gotoAndPlay("on"); }
void GameRoot::btnFactOff() { stage_t.child("btn_fct").gotoAndPlay("off"); }

#define ZUVO_CAR_BAR(k) \
  void GameRoot::set_bar_c##k() { setCarSegment(*this, k, carHpLeft(*this)); }
ZUVO_CAR_BAR(1) ZUVO_CAR_BAR(2) ZUVO_CAR_BAR(3) ZUVO_CAR_BAR(4)
#undef ZUVO_CAR_BAR

}  // namespace zuvo
