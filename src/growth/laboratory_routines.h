// The no-argument GameRoot routines defined in growth/laboratory.cpp: the
// purchases of the twenty products.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_LABORATORY(R, LATER)                                                         \
  R(buy_laboProduct_1) R(buy_laboProduct_2) R(buy_laboProduct_3) R(buy_laboProduct_4)               \
  R(buy_laboProduct_5) R(buy_laboProduct_6) R(buy_laboProduct_7) R(buy_laboProduct_8)               \
  R(buy_laboProduct_9) R(buy_laboProduct_10) R(buy_laboProduct_11) R(buy_laboProduct_12)            \
  R(buy_laboProduct_13) R(buy_laboProduct_14) R(buy_laboProduct_15) R(buy_laboProduct_16)           \
  R(buy_laboProduct_17) R(buy_laboProduct_18) R(buy_laboProduct_19) R(buy_laboProduct_20)
// clang-format on
