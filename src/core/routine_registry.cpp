// Every routine of the feature lists, by its name, for the headless driver.
#include "core/game_root.h"
#include "core/routine_lists.h"

namespace zuvo {

void registerRoutines(platform::Registry<GameRoot>& reg) {
#define ZUVO_REGISTER_ROUTINE(name) reg.routine(#name, &GameRoot::name);
  ZUVO_ALL_ROUTINES(ZUVO_REGISTER_ROUTINE, ZUVO_REGISTER_ROUTINE)
#undef ZUVO_REGISTER_ROUTINE
}

}  // namespace zuvo
