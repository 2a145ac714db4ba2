// The robot, defined in stages/map_figures.cpp beside the map's robot figure.
#pragma once

// clang-format off
#define ZUVO_ROUTINES_ROBOT(R, LATER)                                     \
  R(robot0)    /* the robot is used up */                                 \
  R(robot1)    /* the robot is built */                                   \
  R(roboCheck) /* the map's robot figure shows the robot's level */
// clang-format on
