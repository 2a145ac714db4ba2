// The bonus totals of items and mansion characters: not built yet. Each LATER routine records its call until its
// feature defines it in growth/bonus_totals.cpp and marks it R.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_BONUS_TOTALS(R, LATER)                                                   \
  LATER(setAb5Plus) LATER(setAb6Plus) LATER(setAb7Plus) LATER(setReCarMax) LATER(setBoxPlus)   \
  LATER(setItemCharaAb) LATER(setItemAb) LATER(cP)   \
  LATER(setCriPlus) LATER(setCashPlus) LATER(setGyPlus) LATER(setGy2Plus)
// clang-format on
