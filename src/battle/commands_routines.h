// The no-argument GameRoot routines defined in battle/commands.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_COMMANDS(R, LATER)                                       \
  /* The command check of each tap and the recognizer's stages. */             \
  R(sPC) R(sKC) R(setctSp1) R(setctSp2) R(setctSp3) R(setctSp4) R(reSetCtSp)
// clang-format on
