// The carried item's points and levels: not built yet. Each LATER routine records its call until its
// feature defines it in growth/items.cpp and marks it R.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_ITEMS(R, LATER)\
  LATER(setItemP)
// clang-format on
