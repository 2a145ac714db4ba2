// The factory's smash screen: the clips of the car, its bar, the clock and
// the pick-ups, and what the rules of a hit share with them.
#pragma once

#include <cstdint>

#include "core/game_root.h"
#include "platform/stage.h"

namespace zuvo {

// Segment k of the car's bar at a fraction of its full width.
void setCarSegment(GameRoot& g, int k, double fraction);
// What is left of the current level, 0 for a level of no HP.
double carHpLeft(const GameRoot& g);
// A pick-up's amount as it reads it: nothing for a number that is none.
std::int32_t pickUpAmount(double amount);
// The town rests on the factory's stop frame: its screen's buttons answer
// only then, not while the player walks in or out.
bool factoryWaits(const GameRoot& g);

void defineCarSmashClips(platform::Library& lib);
void defineCarRepairClips(platform::Library& lib);

}  // namespace zuvo
