// The no-argument GameRoot routines defined in growth/mansion.cpp: buying and
// choosing the mansion's characters.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_MANSION(R, LATER)                                                         \
  R(charaBuy1) R(charaBuy2) R(charaBuy3) R(charaBuy4) R(charaBuy5) R(charaBuy6)                  \
  R(charaSet) R(mansionCheck)
// clang-format on
