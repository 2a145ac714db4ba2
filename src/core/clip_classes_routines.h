// The no-argument GameRoot routines defined in core/clip_classes.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_CLIP_CLASSES(R, LATER)                                              \
  /* Ties the handles above to the containers placed on the root (start-up frame 2). */   \
  R(connectContainers)
// clang-format on
