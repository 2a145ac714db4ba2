// The no-argument GameRoot routines defined in stages/defeat_record.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_DEFEAT_RECORD(R, LATER)\
  R(StartDown) R(down_e_Num) R(downRank)
// clang-format on
