// The no-argument GameRoot routines defined in battle/turn_flow.cpp.
#pragma once

#include "battle/flinches.h"
#include "core/macro_each.h"

#define ZUVO_FLINCH_ROUTINE(routine, label) , routine

// clang-format off
#define ZUVO_ROUTINES_TURN_FLOW(R, LATER)                                                            \
  /* The turn flow's calls from the stage run and the boxes. */                                      \
  R(heroStay) R(bgChange1) R(bgChange2) R(sp_end)                                                    \
  /* The battle-button cover. */                                                                     \
  R(btn_on) R(btn_off) R(btn_end) R(btn_crea)                                                        \
  /* Ends of the hero's attacks, of a counter or a special; the knock-out test. */                   \
  R(atk_end) R(nost_end) R(cr_end) R(hD)                                                             \
  /* The opponent's flinches (battle/flinches.h). */                                                 \
  ZUVO_EACH(R, ZUVO_FLINCHES(ZUVO_FLINCH_ROUTINE))                                                   \
  R(h_d1) R(h_d2) R(h_d3) R(h_d4) R(h_d5) R(h_d6)
// clang-format on
