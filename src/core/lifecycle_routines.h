// The no-argument GameRoot routines defined in core/lifecycle.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_LIFECYCLE(R, LATER)                                              \
  R(appDeactivateHandler) R(appActivateHandler) R(appInvokeEventHandler) R(startHph)   \
  R(add_hph) /* the pop-up a_hph that collects the offer */ R(setHph) R(maxHp)
// clang-format on
