// Stand-in until the enemy records and their scaling rows arrive; that work
// replaces this file with its own definition of fillEnemyTables.
#include "core/game_root.h"

namespace zuvo {

void GameRoot::fillEnemyTables() {}

}  // namespace zuvo
