// The purchase service client, defined in store/purchases.cpp, and the gem
// shop's pack taps.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_PURCHASES(R, LATER)                                                   \
  R(start) R(purchase_1) R(purchase_2) R(purchase_3) R(networkFalse) R(gemMaskOn)         \
  R(gemMaskOff) R(jemBuyEf) R(gemEnd) R(re_start) R(finishPendingPurchase)                 \
  R(cleanupProductEventListeners) R(addPurchaseListeners) R(addConsumeListeners)          \
  R(gemGet10) R(gemGet60) R(gemGet600) R(loadGemLedger)
// clang-format on
