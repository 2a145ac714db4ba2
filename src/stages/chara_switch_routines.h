// The no-argument GameRoot routines defined in stages/chara_switch.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_CHARA_SWITCH(R, LATER)\
  R(charaSwitch)
// clang-format on
