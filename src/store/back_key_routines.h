// The no-argument GameRoot routines defined in store/back_key.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_BACK_KEY(R, LATER)                                                                \
  R(add_AppClose) /* the quit dialog mcapp */ R(closeKeyChange) /* its cancel re-arms the back key */
// clang-format on
