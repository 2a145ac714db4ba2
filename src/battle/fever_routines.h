// The no-argument GameRoot routines defined in battle/fever.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_FEVER(R, LATER)                                          \
  R(gy2if) R(fed1) R(fed2) R(fed3) R(fed4) R(fed5) R(fT) R(fEnd) R(feverEnd)
// clang-format on
