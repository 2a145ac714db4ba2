// The no-argument GameRoot routines defined in stages/encounters.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_ENCOUNTERS(R, LATER)                                                       \
  /* Encounter draw of the stage's table. */                                                     \
  R(setEneStage) R(setEnemy1) R(setEnemy2) R(setEnemy3) R(setEnemy4) R(setEnemy5) R(setEnemy6)   \
  R(setEnemy7) R(setEnemy8) R(setEnemy9) R(setEnemy11)
// clang-format on
