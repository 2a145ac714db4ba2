// The no-argument GameRoot routines defined in battle/charge.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_CHARGE(R, LATER)                                                                      \
  R(chargeU) R(chargeD)                                                                                     \
  /* The charge offered on a full gauge, and the specials it launches. */                                   \
  R(btnP_LongPress) R(btnK_LongPress) R(resetAtkBtnP) R(resetAtkBtnK) R(sp_p1) R(sp_p2) R(sp_p3) R(sp_p4)   \
  R(sp_k1) R(sp_k2) R(sp_k3) R(sp_k4) R(icP_at) R(icK_at) R(icPK_at) R(icPK_df) R(icP_sp) R(icK_sp)         \
  R(reSpBar)
// clang-format on
