// The no-argument GameRoot routines defined in stages/attack_pickers.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_ATTACK_PICKERS(R, LATER)                                                          \
  /* Attack pickers, one per opponent, chosen by ccc. */                                                \
  R(eAtk) R(eAtk1) R(eAtk2) R(eAtk3) R(eAtk4) R(eAtk5) R(eAtk6) R(eAtk7) R(eAtk8) R(eAtk9) R(eAtk10)    \
  R(eAtk11) R(eAtk12) R(eAtk13) R(eAtk14) R(eAtk15) R(eAtk16) R(eAtk17) R(eAtk18) R(eAtk19) R(eAtk20)   \
  R(eAtk21) R(eAtk22) R(eAtk23) R(eAtk24) R(eAtk25) R(eAtk26) R(eAtk27) R(eAtk28) R(bAtk2) R(bAtk3)     \
  R(bAtk4) R(bAtk5) R(bAtk6) R(bAtk7) R(bAtk8) R(bAtk9)
// clang-format on
