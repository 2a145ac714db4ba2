// The no-argument GameRoot routines defined in battle_anim/stamina_bar.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_STAMINA_BAR(R, LATER)                                        \
  /* Stamina bar and its dimming. */                                               \
  R(setStamina) R(combo) R(combo_re) R(setComboBg) R(cst) R(alphaOn) R(alphaOff)
// clang-format on
