// The no-argument GameRoot routines defined in growth/bonus_totals.cpp: the
// totals of items and mansion characters, and the triple-coin draw.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_BONUS_TOTALS(R, LATER)                                                      \
  R(setAtPlus) R(setDfPlus) R(setAb0Plus) R(setAb1Plus) R(setAb2Plus) R(setAb3Plus) R(setAb4Plus)  \
  R(setAb5Plus) R(setAb6Plus) R(setAb7Plus) R(setBoxPlus) R(setCarPlus) R(setCriPlus)              \
  R(setCashPlus) R(setGyPlus) R(setGy2Plus) R(setReCarMax) R(setItemCharaAb) R(setItemAb)          \
  R(setAbLvUP) R(cP)
// clang-format on
