// The no-argument GameRoot routines defined in battle/car_smash.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_CAR_SMASH(R, LATER)                                                                \
  R(setCarHp)                                                                                            \
  /* One hit, the drop to the next level, the time-up and the free repair. */                            \
  R(dmgCar) R(car_shake) R(carDown) R(resetCar) R(btnFactOn) R(btnFactOff) R(set_bar_c1) R(set_bar_c2)   \
  R(set_bar_c3) R(set_bar_c4)
// clang-format on
