// The no-argument GameRoot routines defined in stages/scouter.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_SCOUTER(R, LATER)\
  R(add_scouter)
// clang-format on
