// The purchase service client: not built yet. Each LATER routine records its call until its
// feature defines it in store/purchases.cpp and marks it R.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_PURCHASES(R, LATER)                                                  \
  LATER(start)                                                                             \
  /* The town's resting frames deliver a pending purchase; the gem shop asks for prices. */ \
  LATER(re_start) LATER(gemOn)
// clang-format on
