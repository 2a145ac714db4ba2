// The fever rush as the battle background times it.
#pragma once

#include "platform/clip.h"

namespace zuvo::battle {

// The first frame of the background's fever run: every finger counts.
platform::Script feverRushStart();
// Its frame 89: back to one touch, the rush is paid, the run rests on frame 1.
platform::Script feverRushEnd();

}  // namespace zuvo::battle
