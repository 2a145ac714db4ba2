// The no-argument GameRoot routines defined in town/dog.cpp and town/mixer.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_DOG(R, LATER)                                                \
  /* The dog's find, and the mixer's two steps up. */                               \
  R(dogGet) R(mix1) R(mix2)
// clang-format on
