// The no-argument GameRoot routines defined in battle/popups.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_POPUPS(R, LATER)                                                                    \
  /* Number strings for the next number pop-up. */                                                        \
  R(dmg_h_play) R(dmg_h_play1) R(dmg_h_play2) R(dmg_h_playb) R(dmg_e_play) R(dmg_e_p) R(dmg_sp1_e_play)   \
  R(dmg_sp2_e_play) R(dmg_sp3_e_play) R(dmg_sp4_e_play) R(dmg_sp5_e_play) R(dmg_sp6_e_play)               \
  R(dmg_sp7_e_play) R(dmg_sp8_e_play) R(coin_p)                                                           \
  /* Pop-up creators: each puts its clip on top of the root. */                                           \
  R(add_d_h) R(add_d_h1) R(add_d_h2) R(add_d_b) R(add_d_e) R(add_critical) R(addd) R(add_spp1_d_e)        \
  R(add_spp2_d_e) R(add_spp3_d_e) R(add_spp4_d_e) R(add_spk1_d_e) R(add_spk2_d_e) R(add_spk3_d_e)         \
  R(add_spk4_d_e) R(add_coin_n) R(add_nc) R(add_gb5) R(add_gb6) R(add_gb7) R(add_gb8) R(add_gb9)          \
  R(add_gb10) R(add_coin_f) R(add_coin_f2) R(add_coin_f3) R(add_coin_f4) R(add_lv) R(add_lvItem)          \
  R(add_lvP) R(add_lvK) R(add_coin)
// clang-format on
