// The purchase service client: not built yet. Each LATER routine records its call until its
// feature defines it in store/purchases.cpp and marks it R.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_PURCHASES(R, LATER)\
  LATER(start)
// clang-format on
