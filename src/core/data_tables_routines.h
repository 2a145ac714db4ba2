// The no-argument GameRoot routines defined in core/data_tables.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_DATA_TABLES(R, LATER)                                   \
  /* Filled once by fillTables (start-up frame 6), read only afterwards. */   \
  R(fillTables)
// clang-format on
