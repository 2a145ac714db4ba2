// The no-argument GameRoot routines defined in town/construction.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_CONSTRUCTION(R, LATER)                                                       \
  /* The main carpenter's orders, one per building, and the levels they raise. */                 \
  R(btn_c_shop_h) R(btn_c_shop_f) R(btn_c_shop_d) R(btn_c_shop_j) R(btn_c_shop_m) R(btn_c_shop_l) \
  R(setShop_h_up) R(setShop_f_up) R(setShop_d_up) R(setShop_j_up) R(setShop_m_up) R(setShop_l_up) \
  /* The order panel's counts and costs. */                                                       \
  R(setMtText_f) R(setMtText_d) R(setMtText_j) R(setMtText_m) R(setMtText_l)                      \
  /* The battle menu's unlocks, and the closing of every open town panel. */                      \
  R(setBtnBt2) R(setBtnBt3) R(setBtnBt4) R(checkC)
// clang-format on
