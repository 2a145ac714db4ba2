// The no-argument GameRoot routines defined in town/cut_ins.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_CUT_INS(R, LATER)                            \
  /* The cut-in at the label in ssn, and the overlays over the root. */ \
  R(add_ss) R(ssPlay) R(add_dvd1) R(add_dvd2) R(add_dvd3)
// clang-format on
