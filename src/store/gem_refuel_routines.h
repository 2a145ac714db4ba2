// Refuelling with a gem pack bought from the refuel pop-up: not built yet. Each LATER routine records its call until its
// feature defines it in store/gem_refuel.cpp and marks it R.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_GEM_REFUEL(R, LATER)  \
  LATER(gemGet10_fuel) LATER(gemEnd_fuel)
// clang-format on
