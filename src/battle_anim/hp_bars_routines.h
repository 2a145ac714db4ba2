// The no-argument GameRoot routines defined in battle_anim/hp_bars.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_HP_BARS(R, LATER)\
  R(setBar_e) R(setBar_h)
// clang-format on
