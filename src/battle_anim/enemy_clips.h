// The battle stage and the opponent's side of it: the enemy timeline in its
// five paces, the 37 opponents drawn on it, and the holder that puts them on stage.
#pragma once

#include <string>
#include <string_view>

#include "platform/stage.h"

namespace zuvo::battle_anim {

// The five timing variants of the enemy timeline and the 37 opponent classes.
void defineEnemyClips(platform::Library& lib);
// mc_enemy_32: one segment per opponent, each placing that opponent as `e`.
void defineEnemyHolder(platform::Library& lib);
// s_b_17 with its hero holder.
void defineBattleStage(platform::Library& lib);

// The class of the opponent a holder label puts on stage ("e_7", "boss4"), or
// empty for a label with no enemy or boss.
std::string opponentClass(std::string_view holderLabel);

}  // namespace zuvo::battle_anim
