// What stands on the map picture besides its stage buttons and marker: the
// twelve areas' excavators and rubble piles and the robot lab with its spot;
// and the order screen those open over the map.
#pragma once

#include "platform/clip.h"
#include "platform/stage.h"

namespace zuvo {

class GameRoot;

inline constexpr int kMapAreas = 12;

// The map takes the player's taps only while the root rests on it.
bool mapWaits(const GameRoot& g);

// The figures of one frame of the map picture, made afresh with that frame.
void placeMapFigures(platform::TimelineBuilder& picture, int frame);

void defineMapFigures(platform::Library& lib);   // e1..e12, rubble, the robot lab and its spots
void defineOrderScreen(platform::Library& lib);  // order, its blocks, panel and buttons

}  // namespace zuvo
