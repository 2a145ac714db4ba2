// The no-argument GameRoot routines defined in battle/damage.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_DAMAGE(R, LATER)                                                                      \
  R(rd) R(rNum)                                                                                             \
  /* The damage table of one opponent, built at its set-up. */                                              \
  R(dmgE) R(setTmD) R(setDmgSML) R(tmD0) R(tmD1) R(tmD2) R(tmD3) R(tmD4) R(tmD5) R(tmD6) R(tmD7) R(tmD8)    \
  R(tmD9) R(tmD10) R(tmD11) R(tmDc)                                                                         \
  /* Hits on the opponent. */                                                                               \
  R(dgp) R(dgk) R(dmgp1) R(dmgp2) R(dmgp3) R(dmgp4) R(dmgp5) R(dmgp6) R(dmgk1) R(dmgk2) R(dmgk3) R(dmgk4)   \
  R(dmgk5) R(dmgk6) R(dmgb) R(dmg_sp1_e_hp) R(dmg_sp2_e_hp) R(dmg_sp3_e_hp) R(dmg_sp4_e_hp)                 \
  R(dmg_sk1_e_hp) R(dmg_sk2_e_hp) R(dmg_sk3_e_hp) R(dmg_sk4_e_hp)
// clang-format on
