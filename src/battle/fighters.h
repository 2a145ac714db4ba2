// The two fighters on the battle stage, as the battle rules reach them.
#pragma once

#include "core/game_root.h"

namespace zuvo::battle {

inline platform::ClipRef heroClip(const GameRoot& g) { return g.find("s_b.mc_h.h"); }
inline platform::ClipRef opponentClip(const GameRoot& g) { return g.find("s_b.mc_e.e"); }

}  // namespace zuvo::battle
