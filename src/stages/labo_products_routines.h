// The no-argument GameRoot routines defined in stages/labo_products.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_LABO_PRODUCTS(R, LATER)                         \
  R(buy_laboProduct_18) R(buy_laboProduct_19) R(buy_laboProduct_20)
// clang-format on
