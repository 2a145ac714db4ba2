// The no-argument GameRoot routines defined in town/car_repair.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_CAR_REPAIR(R, LATER)                                            \
  /* The free repair's count and the paid repairs' flag. */                          \
  R(countCarReNum) R(reCar_true) R(reCar_false)                                      \
  /* The repair window and the two paid repairs. */                                  \
  R(reCarIn) R(reCarEndIn) R(reCar) R(reCarFast)
// clang-format on
