// The meals' side of the hero's growth. For now the experience threshold of
// the next level, which the start-up and every level gained set.
#include "core/game_root.h"

namespace zuvo {

// Worked as a number: a stored level below 0 gives a threshold below 0, not a wrapped one.
void GameRoot::set_expBar() { lv_up_exp = fastex + static_cast<double>(h_level) * nextex; }

}  // namespace zuvo
