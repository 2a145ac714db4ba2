// The food shop's meal table, read by its sales and by its buttons.
#pragma once

#include <array>
#include <string>

#include "core/game_root.h"

namespace zuvo::growth {

// One meal's sale as a chain: a tap on the button calls buy, which calls addEffect, whose pop-up
// calls apply. An entry's position is its number less one, and the routines it names must carry
// that same number, as they look the entry up again by it.
struct Meal {
  IntList GameRoot::* table;  // [HP percent, experience, price]
  const char* button;         // the button's clip class
  void (GameRoot::*buy)();
  void (GameRoot::*addEffect)();
  void (GameRoot::*apply)();
  // Also chooses the purse: 0 and up means gems and a sold-out frame on the button, -1 means coins
  // and no such frame.
  int restock = -1;  // the gem meals' entry of fdCt; -1 for a coin meal
  // Called without a null test once a gem meal is sold, so an entry with a restock index must set
  // it.
  void (GameRoot::*resetCounter)() = nullptr;
};

// clang-format off
inline const std::array<Meal, 12> kMeals = {{
    {&GameRoot::food1,  "btn_food_1_539",  &GameRoot::eatFood1,  &GameRoot::add_food1,  &GameRoot::eF1},
    {&GameRoot::food2,  "btn_food_2_564",  &GameRoot::eatFood2,  &GameRoot::add_food2,  &GameRoot::eF2},
    {&GameRoot::food3,  "btn_food_3_567",  &GameRoot::eatFood3,  &GameRoot::add_food3,  &GameRoot::eF3},
    {&GameRoot::food4,  "btn_food_4_570",  &GameRoot::eatFood4,  &GameRoot::add_food4,  &GameRoot::eF4,  0, &GameRoot::foodReset1},
    {&GameRoot::food5,  "btn_food_5_573",  &GameRoot::eatFood5,  &GameRoot::add_food5,  &GameRoot::eF5},
    {&GameRoot::food6,  "btn_food_6_576",  &GameRoot::eatFood6,  &GameRoot::add_food6,  &GameRoot::eF6},
    {&GameRoot::food7,  "btn_food_7_579",  &GameRoot::eatFood7,  &GameRoot::add_food7,  &GameRoot::eF7},
    {&GameRoot::food8,  "btn_food_8_582",  &GameRoot::eatFood8,  &GameRoot::add_food8,  &GameRoot::eF8,  1, &GameRoot::foodReset2},
    {&GameRoot::food9,  "btn_food_9_585",  &GameRoot::eatFood9,  &GameRoot::add_food9,  &GameRoot::eF9},
    {&GameRoot::food10, "btn_food_10_588", &GameRoot::eatFood10, &GameRoot::add_food10, &GameRoot::eF10},
    {&GameRoot::food11, "btn_food_11_591", &GameRoot::eatFood11, &GameRoot::add_food11, &GameRoot::eF11},
    {&GameRoot::food12, "btn_food_12_594", &GameRoot::eatFood12, &GameRoot::add_food12, &GameRoot::eF12, 2, &GameRoot::foodReset3},
}};

// A drink's price and bought mark are not held here but in StaminaPr and fStamina, under the same
// index as its entry.
struct Drink {
  const char* button;
  const char* sign;
  void (GameRoot::*buy)();
};

// The order matters twice: eatStamina1 works on index 0, and the shop shows entry k - 1 only at
// level k + 1. Drink 1 is therefore on offer at level 2 and drink 10 at level 11, while levels 1
// and 12 have none.
inline const std::array<Drink, 10> kDrinks = {{
    {"btn_food_stamina_566",   "food_stamina1_565",  &GameRoot::eatStamina1},
    {"btn_food_stamina2_569",  "food_stamina2_568",  &GameRoot::eatStamina2},
    {"btn_food_stamina3_572",  "food_stamina3_571",  &GameRoot::eatStamina3},
    {"btn_food_stamina4_575",  "food_stamina4_574",  &GameRoot::eatStamina4},
    {"btn_food_stamina5_578",  "food_stamina5_577",  &GameRoot::eatStamina5},
    {"btn_food_stamina6_581",  "food_stamina6_580",  &GameRoot::eatStamina6},
    {"btn_food_stamina7_584",  "food_stamina7_583",  &GameRoot::eatStamina7},
    {"btn_food_stamina8_587",  "food_stamina8_586",  &GameRoot::eatStamina8},
    {"btn_food_stamina9_590",  "food_stamina9_589",  &GameRoot::eatStamina9},
    {"btn_food_stamina10_593", "food_stamina10_592", &GameRoot::eatStamina10},
}};
// clang-format on

inline std::string effectClass(int meal) { return "f" + std::to_string(meal); }

}  // namespace zuvo::growth
