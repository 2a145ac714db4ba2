// The clips of the stage run and the treasure boxes, one definer per file;
// defineStageRunClips puts them all into the library.
#pragma once

#include "platform/stage.h"

namespace zuvo::stages {

void defineProgressBar(platform::Library& lib);      // navi_18, its marker, icons
void defineDefeatCounters(platform::Library& lib);   // d_c, d_r
void defineNextButton(platform::Library& lib);       // btnNextStage_175
void defineOpponentBar(platform::Library& lib);      // eHP_14
void defineTreasureBoxes(platform::Library& lib);    // the box clips
void defineRewardPopups(platform::Library& lib);     // g1, tm1..tm3

}  // namespace zuvo::stages
