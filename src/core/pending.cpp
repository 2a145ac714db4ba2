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

// Town, car, items and gem hooks run by the defeat steps.
ZUVO_PENDING(foodCt)
ZUVO_PENDING(countCarReNum)
ZUVO_PENDING(cP)
ZUVO_PENDING(setItemP)

// Fuel: the town hero leaves for the taxi; the refuel pop-up's gem pack.
ZUVO_PENDING(heroOut)
ZUVO_PENDING(gemGet10_fuel)
ZUVO_PENDING(gemEnd_fuel)
// The purchase client.
ZUVO_PENDING(start)

// The status window's refresh (town).
ZUVO_PENDING(setAllSt)
// Start-up and scene calls: stage run, map, fight and growth.
ZUVO_PENDING(set_expBar)
ZUVO_PENDING(skillOn)
ZUVO_PENDING(setReCarMax)
ZUVO_PENDING(setItemCharaAb)
ZUVO_PENDING(setItemAb)

// The factory screen's bar, level drop and material pay-outs.
ZUVO_PENDING(car)
ZUVO_PENDING(car_lv_down)
ZUVO_PENDING(getMt_2)
ZUVO_PENDING(reCar_false)
// Item bonuses of the last laboratory products.
ZUVO_PENDING(setAb5Plus)
ZUVO_PENDING(setAb6Plus)
ZUVO_PENDING(setAb7Plus)

// The box bonus.
ZUVO_PENDING(setBoxPlus)

// The exits of a fight: the battle cover, the fever's end, the robot, the cut-ins.
ZUVO_PENDING(robot0)
ZUVO_PENDING(ssPlay)

#undef ZUVO_PENDING

}  // namespace zuvo
