// The look of the carpenters: the carpenter in a hard hat (waiting to be
// tapped, talking, hammering), the hero riding along, the talk with its tail,
// the carpenter's notes, the pointers at the carpenter and the sign of a
// building going up.
#pragma once

#include "look/painters.h"

namespace zuvo::look {

Painted paintCarpenter(const Paint& at);
Painted paintCarpenterTalking(const Paint& at);
Painted paintUpgradeCarpenter(const Paint& at);
Painted paintCarpenterHammering(const Paint& at);
Painted paintCarpenterHero(const Paint& at);
Painted paintCarpenterTalk(const Paint& at);
Painted paintCarpenterNote(const Paint& at);
Painted paintCarpenterPointer(const Paint& at);
Painted paintBuildingSign(const Paint& at);

// The hammer's swing, 0 raised to 1 down on a blow the loop's timeline marks.
double hammerSwing(const Clip& hammering);

}  // namespace zuvo::look
