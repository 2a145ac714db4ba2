// The no-argument GameRoot routines defined in battle/ability_growth.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_ABILITY_GROWTH(R, LATER)                                                              \
  R(allSetabup) R(abAtk1) R(abAtk2) R(abAtk3) R(abAtk4) R(abAtk5) R(abAtk6) R(abAtk7) R(abAtk8)             \
  R(setAbUpP1) R(setAbUpP2) R(setAbUpP3) R(setAbUpP4) R(setAbUpP5) R(setAbUpP6) R(setAbUpP7) R(setAbUpP8)
// clang-format on
