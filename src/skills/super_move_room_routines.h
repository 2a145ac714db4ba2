// The no-argument GameRoot routines defined in skills/super_move_room.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_SUPER_MOVE_ROOM(R, LATER)                                                \
  R(add_sp_panel)                                                                              \
  /* The eight super moves, for gems. */                                                       \
  R(buy_sp_1) R(buy_sp_2) R(buy_sp_3) R(buy_sp_4) R(buy_sp_5) R(buy_sp_6) R(buy_sp_7) R(buy_sp_8)
// clang-format on
