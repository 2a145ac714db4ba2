// The no-argument GameRoot routines defined in growth/family_powers.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_FAMILY_POWERS(R, LATER)                                                   \
  R(setAbAll) R(setAp0) R(setAp1) R(setAp2) R(setAp3) R(setAp4) R(setAp5) R(setAp6) R(setAp7)
// clang-format on
