// The no-argument GameRoot routines defined in growth/items.cpp: the equipped
// item's points and levels.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_ITEMS(R, LATER)\
  R(setItemP) R(setItemExp)
// clang-format on
