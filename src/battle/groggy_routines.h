// The no-argument GameRoot routines defined in battle/groggy.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_GROGGY(R, LATER)                                          \
  /* The groggy window and its final blows; the fever window and its rush. */   \
  R(judge) R(setGy) R(gy1if) R(s_w) R(s_e)
// clang-format on
