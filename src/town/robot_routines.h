// The robot: not built yet. Each LATER routine records its call until its
// feature defines it in town/robot.cpp and marks it R.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_ROBOT(R, LATER)                                     \
  LATER(robot0)    /* the robot is used up */                             \
  LATER(roboCheck) /* the map's robot figure shows the robot's level */
// clang-format on
