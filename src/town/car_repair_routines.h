// The car repair: not built yet. Each LATER routine records its call until its
// feature defines it in town/car_repair.cpp and marks it R.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_CAR_REPAIR(R, LATER)  \
  LATER(countCarReNum) LATER(reCar_false)
// clang-format on
