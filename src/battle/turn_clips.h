// The clips of the hero's attack input and of the battle-button cover.
#pragma once

#include "platform/stage.h"

namespace zuvo::battle {

// The class of the battle stage's button cover `btn_mask`.
inline constexpr const char* kButtonCover = "btn_mask_cover";

// btnATK_MC_90, btn_p_2_146, btn_k_2_145, mc_combo_4 and the cover.
void defineAttackClips(platform::Library& lib);

}  // namespace zuvo::battle
