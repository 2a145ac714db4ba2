// The real clock and chance source of a desktop or phone build.
#pragma once

#include <random>

#include "platform/services.h"

namespace zuvo::platform {

// The system's wall clock, as the device shows it: it can jump when the user
// sets the time, and the game copes with that.
class SystemClock : public Clock {
 public:
  double nowMs() const override;
  double elapsedMs() const override;
};

class DeviceRandom : public Random {
 public:
  DeviceRandom();
  double next() override { return unitFromBits(gen_()); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace zuvo::platform
