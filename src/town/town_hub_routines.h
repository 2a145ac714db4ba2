// The town hub: not built yet. Each LATER routine records its call until its
// feature defines it in town/town_hub.cpp and marks it R.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_TOWN_HUB(R, LATER)                                     \
  LATER(setAllSt) /* every read-out of the status window */ LATER(heroOut)
// clang-format on
