// The cut-in scenes: not built yet. Each LATER routine records its call until its
// feature defines it in town/cut_ins.cpp and marks it R.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_CUT_INS(R, LATER)                \
  LATER(ssPlay) /* the cut-in at the label in ssn */
// clang-format on
