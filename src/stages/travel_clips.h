// The clips of the roads into and out of a fight and of the scouter window,
// defined into the library by defineClipClasses.
#pragma once

#include <cstdint>

#include "platform/stage.h"

namespace zuvo {

void defineWorldMap(platform::Library& lib);          // stage_i, its stage buttons, the town's taxi and helicopter
void defineBattleBackground(platform::Library& lib);  // bg_b, its scroller and picture, the flight clips
void defineBattleExits(platform::Library& lib);       // the exit buttons of a fight and their dialogs
void defineScouter(platform::Library& lib);           // the scouter window sc and its parts

// Width of the scouter's car-repair bar: full while the car stands, else the
// share of the defeats counted towards its free rebuild.
double scouterRepairBar(std::int32_t carLevel, std::int32_t defeats, std::int32_t needed);

}  // namespace zuvo
