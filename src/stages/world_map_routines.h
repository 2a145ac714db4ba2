// The no-argument GameRoot routines defined in stages/world_map.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_WORLD_MAP(R, LATER)\
  R(setMap)
// clang-format on
