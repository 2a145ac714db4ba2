// The no-argument GameRoot routines defined in stages/battle_exits.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_BATTLE_EXITS(R, LATER)                             \
  /* The exits of a fight: the dialogs, and the trips they confirm. */   \
  R(add_taxi) R(add_heri) R(taxi_town) R(heri_map)
// clang-format on
