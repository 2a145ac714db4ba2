// Repeating timers for a program with one thread: the main loop polls them
// between frames, so a tick never runs in the middle of a frame script.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/services.h"

namespace zuvo::platform::sdl {

class PolledTimers : public Timers {
 public:
  // `nowMs` reads a clock that never steps back; a steady one by default.
  explicit PolledTimers(std::function<double()> nowMs = {});
  ~PolledTimers() override;

  // Throws std::invalid_argument for a delay that is not above 0.
  std::unique_ptr<RepeatingTimer> createRepeating(double delayMs, std::function<void()> onTick) override;

  // Fires every due timer once. A timer that fell behind (the program was
  // stopped, the machine slept) fires once and resumes a delay from now, as
  // the phone's timers do: the game catches up on time away by itself.
  void poll();

 private:
  struct State;
  class Timer;

  std::function<double()> now_;
  std::vector<std::shared_ptr<State>> timers_;
};

}  // namespace zuvo::platform::sdl
