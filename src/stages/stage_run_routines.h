// The no-argument GameRoot routines defined in stages/stage_run.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_STAGE_RUN(R, LATER)                                                                \
  R(setBoss)                                                                                             \
  /* One sortie: its counters at entry, a step per tap on the next button, and the box or boss that */   \
  /* ends each stretch. */                                                                               \
  R(stageJudg) R(eneBoxBossJudg) R(stageNumCount) R(setBox1) R(setBox2) R(setBox3)
// clang-format on
