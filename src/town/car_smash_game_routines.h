// The factory's car-smash screen: not built yet. Each LATER routine records its call until its
// feature defines it in town/car_smash_game.cpp and marks it R.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_CAR_SMASH_GAME(R, LATER)                                         \
  /* The factory screen's own: the bar, the level drop and the materials it pays. */   \
  LATER(car) LATER(car_lv_down) LATER(getMt_2)
// clang-format on
