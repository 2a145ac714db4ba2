// The no-argument GameRoot routines defined in battle/guard.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_GUARD(R, LATER)                                                                    \
  /* The guard state and the opponent's hits resolved against it. */                                     \
  R(h_df_r) R(eP1) R(eP2) R(eP3) R(eP4) R(eP5) R(eP6) R(eP7) R(eP8) R(eK1) R(eK2) R(eK3) R(eK4) R(eK5)   \
  R(eK6) R(eK7) R(eK8) R(eSP1) R(eSK1) R(cr_p1) R(cr_p2) R(cr_p3) R(cr_p4) R(cr_p5) R(cr_p6) R(cr_p7)    \
  R(cr_p8) R(cr_k1) R(cr_k2) R(cr_k3) R(cr_k4) R(cr_k5) R(cr_k6) R(cr_k7) R(cr_k8) R(cr_sp1) R(cr_sk1)   \
  R(df_p) R(df_p2) R(df_k) R(df_k2) R(df_sp) R(df_sp2) R(df_sk) R(df_sk2)
// clang-format on
