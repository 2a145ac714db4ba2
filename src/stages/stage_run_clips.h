// What the stage run's files share: the kind of sortie, and the definers of
// its clips and the treasure boxes' (defineStageRunClips calls them all).
#pragma once

#include "core/game_root.h"
#include "platform/stage.h"

namespace zuvo::stages {

// A trip to stage 10 always meets the final boss alone, also after it was
// beaten (maxStage 12), as the battle-entry frames set it up.
inline bool finalBossSortie(const GameRoot& g) { return g.nowStage == 10; }

void defineProgressBar(platform::Library& lib);      // navi_18, its marker, icons
void defineDefeatCounters(platform::Library& lib);   // d_c, d_r
void defineNextButton(platform::Library& lib);       // btnNextStage_175
void defineOpponentBar(platform::Library& lib);      // eHP_14
void defineTreasureBoxes(platform::Library& lib);    // the box clips
void defineRewardPopups(platform::Library& lib);     // g1, tm1..tm3

}  // namespace zuvo::stages
