// Routines that frames and buttons already call but whose feature comes
// later. Each stub only records the call; the feature that builds the routine
// deletes its line here in the same change.
#include "core/game_root.h"
#include "platform/stage.h"

namespace zuvo {

void GameRoot::pending(const char* routine) {
  pendingCalls.emplace_back(routine);
  stage().trace(std::string("pending: ") + routine);
}

#define ZUVO_PENDING(name) \
  void GameRoot::name() { pending(#name); }

// Enemy records and scaling rows (opponents).
void GameRoot::fillEnemyTables() {}

#undef ZUVO_PENDING

}  // namespace zuvo
