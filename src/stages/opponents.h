// What the opponent set-ups share inside the stages folder.
#pragma once

#include <cstdint>

#include "core/game_root.h"

namespace zuvo::stages {

// Regular enemy 1 to 28 from its record, scaled by stage and depth; any
// other number sets up nothing.
void setUpEnemy(GameRoot& g, std::int32_t number);

// The enemy holder of the battle stage, and the opponent clip it shows.
inline platform::ClipRef opponentHolder(const GameRoot& g) { return g.find("s_b.mc_e"); }
inline platform::ClipRef opponentClip(const GameRoot& g) { return g.find("s_b.mc_e.e"); }

}  // namespace zuvo::stages
