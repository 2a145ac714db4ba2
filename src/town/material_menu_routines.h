// The no-argument GameRoot routines defined in town/material_menu.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_MATERIAL_MENU(R, LATER)                                        \
  /* The panel's slides. */                                                         \
  R(materialMenuIn) R(materialMenuInRightOff) R(materialMenuOut)                     \
  /* Its three counters: the number, a gain's bounce and sound, a shortage. */       \
  R(setMt1) R(setMt2) R(setMt3) R(setMt) R(setMtAll)                                 \
  R(boundMt1) R(boundMt2) R(boundMt3) R(getMt1) R(getMt2) R(getMt3)                  \
  R(noMt1) R(noMt2) R(noMt3)
// clang-format on
