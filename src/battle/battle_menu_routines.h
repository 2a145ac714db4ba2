// The no-argument GameRoot routines defined in battle/battle_menu.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_BATTLE_MENU(R, LATER)                         \
  /* Battle menu: the windows its buttons open over the fight. */   \
  R(add_skill)
// clang-format on
