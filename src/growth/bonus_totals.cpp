// The bonus totals of items and mansion characters.
#include <cstdint>

#include "core/checked.h"
#include "core/game_root.h"

namespace zuvo {

namespace {

bool owned(const IntList& flags, int index) { return at(flags, index, 0) == 1; }

// A stored level of any size stays a whole number of defeats.
std::int32_t clampInt(std::int64_t v) {
  return static_cast<std::int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
}

}  // namespace

// Fewer defeats before a wrecked car comes back: the Car item (3) from its
// level 0, and the car character (room 4).
void GameRoot::setCarPlus() {
  std::int64_t saved = 0;
  if (owned(itemArr, 3)) saved += std::int64_t{at(itemLv, 3, 0)} + START_CAR;
  if (owned(roomArr, 4)) saved += at(charaP, 3, 0);
  carPlus = clampInt(std::int64_t{CARMAX} - saved);
}

void GameRoot::setReCarMax() {
  setCarPlus();
  carReMax = carPlus;
}

}  // namespace zuvo
