// The look of the cut-ins' captions: a ribbon banner with gold edges, and
// confetti falling over it while the scene plays.
#pragma once

#include "platform/sdl/painters.h"

namespace zuvo::platform::sdl::look {

Painted paintCutInBanner(const Paint& at);

}  // namespace zuvo::platform::sdl::look
