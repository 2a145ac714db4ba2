// The no-argument GameRoot routines defined in stages/weakness_chart.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_WEAKNESS_CHART(R, LATER)                           \
  R(setSc) /* the weakness chart's row of ty_e into etype and spDmg */
// clang-format on
