// The no-argument GameRoot routines defined in skills/coin_counters.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_COIN_COUNTERS(R, LATER)             \
  /* Coin and gem counters of the status panel. */        \
  R(setCion) R(boundCoin) R(noMoney) R(wakuG) R(wakuGj)   \
  /* Gem counter of the status panel. */                  \
  R(setJem) R(boundJem) R(noJem) R(wakuJ) R(wakuOff)
// clang-format on
