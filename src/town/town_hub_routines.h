// The no-argument GameRoot routines defined in town/town_hub.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_TOWN_HUB(R, LATER)                                                           \
  /* The town's pictures: the buildings, the place's interior, the carpenter and the taxi. */    \
  R(setShop) R(set_f_shop) R(set_d_shop) R(set_l_shop) R(set_j_shop) R(set_h_shop) R(set_m_shop)   \
  R(setCt) R(setCar)                                                                               \
  /* The hero figure, the food shop's cat and every read-out of the status window. */             \
  R(heroIn) R(heroOut) R(catSurprised) R(setAllSt)
// clang-format on
