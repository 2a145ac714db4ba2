// What the damage, combo-coin and growth routines share with the pop-ups.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_root.h"

namespace zuvo::battle {

// The digits of a whole number filled on the left with "a" to five
// characters; five or more digits stay as they are.
std::string numberString(std::int64_t value);

// Creates a library clip and puts it on top of the root at (x, y).
void popUp(GameRoot& g, std::string_view className, double x, double y);

}  // namespace zuvo::battle
