// The look of the cut-ins' captions: a ribbon banner with gold edges, and
// confetti falling over it while the scene plays.
#pragma once

#include "look/painters.h"

namespace zuvo::look {

Painted paintCutInBanner(const Paint& at);

}  // namespace zuvo::look
