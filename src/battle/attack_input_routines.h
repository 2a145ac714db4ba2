// The no-argument GameRoot routines defined in battle/attack_input.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_ATTACK_INPUT(R, LATER)                                   \
  R(reAtk) R(reA) R(reP) R(reK)                                                \
  /* Taps and the command input's reset; a press that may start a charge. */   \
  R(btnU) R(btnD) R(cdR)
// clang-format on
