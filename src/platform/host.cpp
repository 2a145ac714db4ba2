/*
 * Takes wall time from system_clock in whole milliseconds and elapsed time from steady_clock,
 * which never runs backwards, with fractions, and seeds the generator from four random_device
 * draws.
 */
#include "platform/host.h"

#include <chrono>

namespace zuvo::platform {

double SystemClock::nowMs() const {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

double SystemClock::elapsedMs() const {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

DeviceRandom::DeviceRandom() {
  std::random_device rd;
  std::seed_seq seq{rd(), rd(), rd(), rd()};
  gen_.seed(seq);
}

}  // namespace zuvo::platform
