// The no-argument GameRoot routines defined in town/car_smash_game.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_CAR_SMASH_GAME(R, LATER)                                                   \
  /* The car's bar, segment by segment and whole, and the car body's level. */                   \
  R(car) R(set_bar_c5) R(set_bar_c6) R(set_bar_c7) R(set_bar_c8)                                 \
  R(c1z) R(c2z) R(c3z) R(c4z) R(c5z) R(c6z) R(c7z) R(c8z)                                        \
  R(c1f) R(c2f) R(c3f) R(c4f) R(c5f) R(c6f) R(c7f) R(c8f)                                        \
  R(set_bar_all) R(inCarBar) R(sets)                                                             \
  /* A level broken, the materials it pays and the haul of the last smash. */                    \
  R(car_lv_down) R(setCarMt) R(setCarLastMt) R(getMt) R(getMt_2)                                 \
  R(add_mt1) R(add_mt2) R(add_mt3) R(add_mt1_2) R(add_mt2_2) R(add_mt3_2) R(setCarResaltMt)      \
  /* The strikes of this smash and the top three. */                                             \
  R(countHit) R(hitC) R(setRankNum) R(setCarRanking)
// clang-format on
