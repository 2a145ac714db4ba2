// The no-argument GameRoot routines defined in battle/tints.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_TINTS(R, LATER)                                                        \
  /* Tints of the opponent clip. */                                                          \
  R(colorReset) R(colorSp2) R(colorSp3) R(colorSp4) R(ColorUpdate) R(colorSk3) R(colorSk4)
// clang-format on
