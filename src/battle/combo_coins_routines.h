// The no-argument GameRoot routines defined in battle/combo_coins.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_COMBO_COINS(R, LATER)                    \
  /* Combo coins. */                                           \
  R(cob5) R(cob6) R(cob7) R(cob8) R(cob9) R(cob10) R(bash_p)
// clang-format on
