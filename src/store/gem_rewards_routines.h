// The one-time gem rewards of the rating and the other apps' pages, defined in
// store/gem_rewards.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_GEM_REWARDS(R, LATER) \
  R(app0) R(app0_2) R(app1) R(app2)
// clang-format on
