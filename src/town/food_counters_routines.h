// The food shop's restock counters: not built yet. Each LATER routine records its call until its
// feature defines it in town/food_counters.cpp and marks it R.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_FOOD_COUNTERS(R, LATER)\
  LATER(foodCt)
// clang-format on
