/*
 * Runs repeating callbacks from poll, on the caller's thread. Each timer's State is shared by the
 * handle given to the caller and the list that poll walks. Destroying the handle only marks the
 * State dead, and a later poll removes it.
 */
#include "platform/sdl/polled_timers.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace zuvo::platform::sdl {

struct PolledTimers::State {
  double delay;
  std::function<void()> onTick;
  bool running = false;
  bool alive = true;
  double due = 0;
};

class PolledTimers::Timer : public RepeatingTimer {
 public:
  Timer(std::shared_ptr<State> s, const std::function<double()>& now) : state_(std::move(s)), now_(now) {}
  ~Timer() override { state_->alive = false; }
  void start() override {
    // Starting a running timer again does not push back its due time.
    if (state_->running) return;
    state_->running = true;
    state_->due = now_() + state_->delay;
  }
  void stop() override { state_->running = false; }
  bool running() const override { return state_->running; }

 private:
  std::shared_ptr<State> state_;
  // Refers to the clock inside PolledTimers, so start must not be called after that object is
  // gone.
  const std::function<double()>& now_;
};

PolledTimers::PolledTimers(std::function<double()> nowMs) : now_(std::move(nowMs)) {
  if (!now_) {
    now_ = [] {
      using namespace std::chrono;
      return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
    };
  }
}

PolledTimers::~PolledTimers() = default;

std::unique_ptr<RepeatingTimer> PolledTimers::createRepeating(double delayMs, std::function<void()> onTick) {
  // Written as a negation so that NaN is refused too.
  if (!(delayMs > 0)) throw std::invalid_argument("a repeating timer needs a delay above 0");
  auto s = std::make_shared<State>(State{delayMs, std::move(onTick)});
  timers_.push_back(s);
  return std::make_unique<Timer>(s, now_);
}

void PolledTimers::poll() {
  std::erase_if(timers_, [](const auto& s) { return !s->alive; });
  // A tick may create or destroy timers: walk a copy, skip the ones gone.
  auto snapshot = timers_;
  double now = now_();
  for (auto& s : snapshot) {
    if (!s->alive || !s->running || now < s->due) continue;
    s->due += s->delay;
    // With a delay of 100 and due at 1000, a poll at 1050 sets 1100 and keeps the rhythm; a poll
    // at 1350 sets 1450. This is settled before the callback, so a tick that restarts its own
    // timer keeps the new due time.
    if (s->due <= now) s->due = now + s->delay;
    auto fn = s->onTick;
    if (fn) fn();
  }
}

}  // namespace zuvo::platform::sdl
