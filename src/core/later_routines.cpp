// The routines that frames and buttons already call but whose feature comes
// later (the LATER entries of the feature lists). Each only records the call;
// the feature that builds one marks it R in its list and defines it.
#include "core/game_root.h"
#include "core/routine_lists.h"
#include "platform/stage.h"

namespace zuvo {

void GameRoot::pending(const char* routine) {
  pendingCalls.emplace_back(routine);
  stage().trace(std::string("pending: ") + routine);
}

#define ZUVO_BUILT(name)
#define ZUVO_LATER(name) \
  void GameRoot::name() { pending(#name); }
ZUVO_ALL_ROUTINES(ZUVO_BUILT, ZUVO_LATER)
#undef ZUVO_BUILT
#undef ZUVO_LATER

}  // namespace zuvo
