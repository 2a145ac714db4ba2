// The food shop's restock counters, the food menu's slides and a drink's point of stamina: not built yet.
// Each LATER routine records its call until its feature defines it in town/food_counters.cpp and marks it R.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_FOOD_COUNTERS(R, LATER)                                      \
  /* The gem meals' cool-down counters and the food menu's slides. */             \
  LATER(foodCt) LATER(foodRe) LATER(foodReset1) LATER(foodReset2) LATER(foodReset3) \
  LATER(foodMenuIn) LATER(foodMenuOut)                                             \
  /* One point of stamina from a drink, and the hero drinking it. */              \
  LATER(add_stamina) LATER(animeStamina)
// clang-format on
