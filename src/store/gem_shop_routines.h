// The gem shop's board and boxes, defined in store/gem_shop.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_GEM_SHOP(R, LATER)                                        \
  R(gemOn) R(gemStore) R(box1Open) R(box2Open) R(box3Open) R(jemBoxCheck)
// clang-format on
