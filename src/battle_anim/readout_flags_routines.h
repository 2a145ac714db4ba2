// The no-argument GameRoot routines defined in battle_anim/readout_flags.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_READOUT_FLAGS(R, LATER)\
  R(onB)                  \
  /* Scouter blanks. */   \
  R(noE) R(onE)
// clang-format on
