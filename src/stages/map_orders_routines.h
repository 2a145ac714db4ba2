// The no-argument GameRoot routines defined in stages/map_orders.cpp.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_MAP_ORDERS(R, LATER)                                                              \
  /* The excavator order screen: a block opened by an excavator or the robot lab, and its orders. */    \
  R(mapOrder1) R(mapOrder2) R(mapOrder3) R(mapOrder4) R(mapOrder5) R(mapOrder6) R(mapOrder7)            \
  R(mapOrder8) R(mapOrder9) R(mapOrder10) R(mapOrder11) R(mapOrder12) R(mapOrderRobot)                  \
  R(mapOrderRobotNon)                                                                                   \
  R(mapLvUp1) R(mapLvUp2) R(mapLvUp3) R(mapLvUp4) R(mapLvUp5) R(mapLvUp6) R(mapLvUp7) R(mapLvUp8)       \
  R(mapLvUp9) R(mapLvUp10) R(mapLvUp11) R(mapLvUp12) R(mapLvUpRobot)                                    \
  R(citycoinget1) R(citycoinget2) R(citycoinget3) R(citycoinget4) R(citycoinget5) R(citycoinget6)       \
  R(citycoinget7) R(citycoinget8) R(citycoinget9) R(citycoinget10) R(citycoinget11) R(citycoinget12)
// clang-format on
