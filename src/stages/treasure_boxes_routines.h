// The no-argument GameRoot routines defined in stages/treasure_boxes.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_TREASURE_BOXES(R, LATER)                                                               \
  /* Treasure boxes: the reward of an opened box, coins or a medicine. */                                    \
  R(add_b1) R(add_b2) R(add_b3) R(rdmt) R(cash_t1) R(cash_t2) R(cash_t3) R(add_medicine1) R(add_medicine2)   \
  R(add_medicine3) R(medicine1) R(medicine2) R(medicine3)
// clang-format on
