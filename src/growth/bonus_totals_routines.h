// The bonus totals of items and mansion characters. Each LATER routine records its call until
// growth/bonus_totals.cpp defines it and marks it R.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_BONUS_TOTALS(R, LATER)                                                   \
  LATER(setAb5Plus) LATER(setAb6Plus) LATER(setAb7Plus) R(setCarPlus) R(setReCarMax)           \
  LATER(setBoxPlus) LATER(setItemCharaAb) LATER(setItemAb) LATER(cP)                           \
  LATER(setCriPlus) LATER(setCashPlus) LATER(setGyPlus) LATER(setGy2Plus)
// clang-format on
