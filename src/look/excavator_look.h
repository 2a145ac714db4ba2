// The look of the map's clearing work: the excavators digging beside their
// rubble (parked once an area is cleared), the rubble and the ground it
// leaves, the robot lab, and the order block's backdrop with its digger.
#pragma once

#include "look/painters.h"

namespace zuvo::look {

Painted paintExcavator(const Paint& at);
Painted paintParkedExcavator(const Paint& at);
Painted paintRubble(const Paint& at);
Painted paintClearedGround(const Paint& at);
Painted paintRobotLab(const Paint& at);
Painted paintOrderBackdrop(const Paint& at);

}  // namespace zuvo::look
