// The no-argument GameRoot routines defined in skills/command_skills.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_COMMAND_SKILLS(R, LATER)                                                      \
  R(skillOn) R(buy_skillP_0)                                                                        \
  /* The 31 paid scrolls. */                                                                        \
  R(buy_skillP_1) R(buy_skillP_2) R(buy_skillP_3) R(buy_skillP_4) R(buy_skillP_5) R(buy_skillP_6)   \
  R(buy_skillP_7) R(buy_skillP_8) R(buy_skillP_9) R(buy_skillP_10) R(buy_skillP_11)                 \
  R(buy_skillP_12) R(buy_skillP_13) R(buy_skillP_14) R(buy_skillP_15)                               \
  R(buy_skillK_0) R(buy_skillK_1) R(buy_skillK_2) R(buy_skillK_3) R(buy_skillK_4) R(buy_skillK_5)   \
  R(buy_skillK_6) R(buy_skillK_7) R(buy_skillK_8) R(buy_skillK_9) R(buy_skillK_10)                  \
  R(buy_skillK_11) R(buy_skillK_12) R(buy_skillK_13) R(buy_skillK_14) R(buy_skillK_15)              \
  /* The shelf's one open scroll. */                                                                \
  R(makimonoCheck)
// clang-format on
