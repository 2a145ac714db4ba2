// The no-argument GameRoot routines defined in battle_anim/move_gauges.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_MOVE_GAUGES(R, LATER)\
  R(countU) R(countD) R(setP) R(setK)
// clang-format on
