// The no-argument GameRoot routines defined in stages/enemy_records.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_ENEMY_RECORDS(R, LATER)                                                            \
  /* Opponent set-ups: regular enemies by record, the stage boss, the boxes. */                          \
  R(setE1) R(setE2) R(setE3) R(setE4) R(setE5) R(setE6) R(setE7) R(setE8) R(setE9) R(setE10) R(setE11)   \
  R(setE12) R(setE13) R(setE14) R(setE15) R(setE16) R(setE17) R(setE18) R(setE19) R(setE20) R(setE21)    \
  R(setE22) R(setE23) R(setE24) R(setE25) R(setE26) R(setE27) R(setE28) R(strongly) R(setB) R(setT1)     \
  R(setT2) R(setT3) R(setBash) R(hp_e_set)                                                               \
  R(fillEnemyTables) /* enemy records and scaling rows; defined with the opponents */
// clang-format on
