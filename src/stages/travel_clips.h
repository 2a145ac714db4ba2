// The clips of the roads into and out of a fight and of the scouter window,
// defined into the library by defineClipClasses.
#pragma once

#include <cstdint>

#include "platform/stage.h"

namespace zuvo {

class GameRoot;

void defineWorldMap(platform::Library& lib);          // stage_i, its stage buttons, the town's taxi and helicopter
void defineBattleBackground(platform::Library& lib);  // bg_b, its scroller and picture, the flight clips
void defineBattleExits(platform::Library& lib);       // the exit buttons of a fight and their dialogs
void defineScouter(platform::Library& lib);           // the scouter window sc and its parts

// The battle background's fever segment, the frames of a rush.
inline constexpr int kRushFirst = 2, kRushLast = 89;

// The trips out of a fight once no reward drop holds them back: the confirmed
// exits run them at once, a drop at its end.
void leaveByTaxi(GameRoot& g);
void leaveByHelicopter(GameRoot& g);

// Width of the scouter's car-repair bar: full while the car stands, else the
// share of the defeats counted towards its free rebuild.
double scouterRepairBar(std::int32_t carLevel, std::int32_t defeats, std::int32_t needed);

}  // namespace zuvo
