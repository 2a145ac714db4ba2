// Meals, experience and the hero's level: not built yet. Each LATER routine records its call until its
// feature defines it in growth/meals.cpp and marks it R.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_MEALS(R, LATER)\
  LATER(set_expBar)
// clang-format on
