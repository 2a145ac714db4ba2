// The no-argument GameRoot routines defined in town/food_counters.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_FOOD_COUNTERS(R, LATER)                                      \
  /* The gem meals' cool-down counters and the food menu's slides. */             \
  R(foodCt) R(foodRe) R(foodReset1) R(foodReset2) R(foodReset3)                    \
  R(foodMenuIn) R(foodMenuOut)                                                     \
  /* One point of stamina from a drink, and the hero drinking it. */              \
  R(add_stamina) R(animeStamina)
// clang-format on
