// The no-argument GameRoot routines defined in growth/food_shop.cpp: the meals,
// their experience and level-ups, the food menu's read-outs and the drinks.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_FOOD_SHOP(R, LATER)                                                            \
  R(eatFood1) R(eatFood2) R(eatFood3) R(eatFood4) R(eatFood5) R(eatFood6)                             \
  R(eatFood7) R(eatFood8) R(eatFood9) R(eatFood10) R(eatFood11) R(eatFood12)                          \
  R(add_food1) R(add_food2) R(add_food3) R(add_food4) R(add_food5) R(add_food6)                       \
  R(add_food7) R(add_food8) R(add_food9) R(add_food10) R(add_food11) R(add_food12)                    \
  R(eF1) R(eF2) R(eF3) R(eF4) R(eF5) R(eF6) R(eF7) R(eF8) R(eF9) R(eF10) R(eF11) R(eF12)              \
  R(animeEat) R(expLevlUp) R(levlUpAnime) R(setLv) R(setFoodBar)                                      \
  R(eatStamina1) R(eatStamina2) R(eatStamina3) R(eatStamina4) R(eatStamina5)                          \
  R(eatStamina6) R(eatStamina7) R(eatStamina8) R(eatStamina9) R(eatStamina10)
// clang-format on
