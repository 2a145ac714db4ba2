// The no-argument GameRoot routines defined in core/opening.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_OPENING(R, LATER)\
  R(add_op)
// clang-format on
