// The no-argument GameRoot routines defined in stages/defeat_steps.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_DEFEAT_STEPS(R, LATER)                             \
  /* Defeat steps, run on three consecutive frames of every defeat. */   \
  R(dE1) R(dE2) R(dE3)
// clang-format on
