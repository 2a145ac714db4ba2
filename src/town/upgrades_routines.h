// The no-argument GameRoot routines defined in town/upgrades.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_UPGRADES(R, LATER)                                                           \
  /* Whether each building's own carpenter waits with an offer. */                                 \
  R(setDojoC) R(setLaboC) R(setFoodC)                                                              \
  /* The upgrade orders, named after the level each starts from. */                                \
  R(btn_c_shop_d2) R(btn_c_shop_d3) R(btn_c_shop_d4) R(btn_c_shop_d5) R(btn_c_shop_d6)             \
  R(btn_c_shop_d7) R(btn_c_shop_d8)                                                                \
  R(btn_c_shop_l2) R(btn_c_shop_l3) R(btn_c_shop_l4) R(btn_c_shop_l5)                              \
  R(btn_c_shop_f2) R(btn_c_shop_f3) R(btn_c_shop_f4) R(btn_c_shop_f5) R(btn_c_shop_f6)             \
  R(btn_c_shop_f7) R(btn_c_shop_f8) R(btn_c_shop_f9) R(btn_c_shop_f10) R(btn_c_shop_f11)
// clang-format on
