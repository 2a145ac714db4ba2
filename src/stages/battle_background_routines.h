// The no-argument GameRoot routines defined in stages/battle_background.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_BATTLE_BACKGROUND(R, LATER)\
  R(setBg)
// clang-format on
