// The no-argument GameRoot routines defined in growth/meals.cpp: the meals
// themselves come later; the level threshold is here already.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_MEALS(R, LATER)\
  R(set_expBar)
// clang-format on
