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

// Scouter blanks, stage run, fight damage and bars.
ZUVO_PENDING(noE)
ZUVO_PENDING(onE)
ZUVO_PENDING(down_e_Num)
ZUVO_PENDING(dmgE)
ZUVO_PENDING(setBar_h)
// Town, car, items and gem hooks run by the defeat steps.
ZUVO_PENDING(foodCt)
ZUVO_PENDING(countCarReNum)
ZUVO_PENDING(cP)
ZUVO_PENDING(setItemP)
ZUVO_PENDING(countGemGm)

// Fuel: the town hero leaves for the taxi; the refuel pop-up's gem pack.
ZUVO_PENDING(heroOut)
ZUVO_PENDING(gemGet10_fuel)
ZUVO_PENDING(gemEnd_fuel)
// The status panel, the network check, the purchase client and the ad hooks.
ZUVO_PENDING(netCheck)
ZUVO_PENDING(setJem)
ZUVO_PENDING(boundJem)
ZUVO_PENDING(noJem)
ZUVO_PENDING(wakuJ)
ZUVO_PENDING(wakuOff)
ZUVO_PENDING(start)
ZUVO_PENDING(AdBannerOn)
ZUVO_PENDING(AdBannerOff)

#undef ZUVO_PENDING

}  // namespace zuvo
