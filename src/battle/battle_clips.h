// The battle rules' own clip classes.
#pragma once

#include "platform/stage.h"

namespace zuvo::battle {

void defineGaugeClips(platform::Library& lib);      // pBar, kBar, their icons, the special buttons
void defineGuardButtons(platform::Library& lib);    // high and low guard
void defineChanceButtons(platform::Library& lib);   // fever and final-blow buttons, the fever zones

}  // namespace zuvo::battle
