// The no-argument GameRoot routines defined in stages/hero_stats.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_HERO_STATS(R, LATER)                                             \
  /* Hero stats from the level, and what the current opponent takes off the hero. */   \
  R(setStatus) R(dmgH) R(dmg_h_hp) R(dmg_h_hp1) R(dmg_h_hp2) R(dmg_h_b)
// clang-format on
