// Buying the 100-gem pack from the refuel pop-up (store/purchases.cpp).
#pragma once

// clang-format off
#define ZUVO_ROUTINES_GEM_REFUEL(R, LATER)  \
  R(gemGet10_fuel) R(gemEnd_fuel)
// clang-format on
