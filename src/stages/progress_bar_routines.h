// The no-argument GameRoot routines defined in stages/progress_bar.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_PROGRESS_BAR(R, LATER)                                           \
  /* The progress bar: the hero marker, the icons, the replay's count and record. */   \
  R(nabiHeroMove) R(getBox) R(setNaviIcon)
// clang-format on
