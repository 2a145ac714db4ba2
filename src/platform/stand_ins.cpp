/*
 * Implements services that act only when told to: the clock fires timers as it is advanced, random
 * draws and network answers come from a queue before their fallback, and sound and link calls are
 * written down. The classes work independently of one another. Where callbacks can change the
 * lists they are run from, the code fixes beforehand which ones are due, so late additions wait
 * for the next event.
 */
#include "platform/stand_ins.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/registry.h"

namespace zuvo::platform {

// ---- ManualClock ----------------------------------------------------------

struct ManualClock::TimerState {
  double delay;
  std::function<void()> onTick;
  bool running = false;
  // Cleared when the Timer is destroyed; the clock drops such states at the next createRepeating.
  bool alive = true;
  // Counted in elapsed time, so changing the wall reading does not shift it.
  double due = 0;
  // Renewed at each start, so a restarted timer goes behind others due at the same moment.
  std::uint64_t startOrder = 0;
};

// The handle given to the caller. It shares its state with the clock's list and refers to the
// clock itself, so the clock must still exist when start is called.
class ManualClock::Timer : public RepeatingTimer {
 public:
  Timer(ManualClock& clock, std::shared_ptr<TimerState> s) : clock_(clock), s_(std::move(s)) {}
  ~Timer() override {
    s_->alive = false;
    s_->running = false;
  }
  void start() override {
    // Starting a running timer changes nothing. After a stop the full delay counts anew: delay 100
    // started at elapsed 250 is due at 350.
    if (s_->running) return;
    s_->running = true;
    s_->due = clock_.elapsed_ + s_->delay;
    s_->startOrder = ++clock_.starts_;
  }
  void stop() override { s_->running = false; }
  bool running() const override { return s_->running; }

 private:
  ManualClock& clock_;
  std::shared_ptr<TimerState> s_;
};

ManualClock::~ManualClock() = default;

std::unique_ptr<RepeatingTimer> ManualClock::createRepeating(double delayMs, std::function<void()> onTick) {
  // Written as a negation so that NaN is refused too. With a delay of 0 the due time would never
  // pass the target and advanceBy would loop forever.
  if (!(delayMs > 0)) throw std::invalid_argument("a repeating timer needs a delay above 0 ms");
  std::erase_if(timers_, [](const auto& t) { return !t->alive; });
  auto s = std::make_shared<TimerState>();
  s->delay = delayMs;
  s->onTick = std::move(onTick);
  timers_.push_back(s);
  return std::make_unique<Timer>(*this, s);
}

void ManualClock::advanceBy(double ms) {
  if (!(ms >= 0)) throw std::invalid_argument("the clock only moves forward by a positive amount");
  const double target = elapsed_ + ms;
  // The earliest due timer is looked up afresh each round, because a tick may start, stop or
  // create timers. Delays of 40 and 100 advanced by 100 fire at 40, 80 and 100.
  for (;;) {
    std::shared_ptr<TimerState> next;
    for (const auto& t : timers_) {
      if (!t->running || t->due > target) continue;
      if (!next || t->due < next->due || (t->due == next->due && t->startOrder < next->startOrder)) next = t;
    }
    if (!next) break;
    // Moved by the difference, not set, so a reading changed by hand keeps its offset from elapsed
    // time.
    wall_ += next->due - elapsed_;
    elapsed_ = next->due;
    // Rescheduled before the tick runs, so a tick that stops and restarts its timer keeps the new
    // due time.
    next->due += next->delay;
    // `next` keeps the state alive should the tick destroy its own timer.
    next->onTick();
  }
  wall_ += target - elapsed_;
  elapsed_ = target;
}

void ManualClock::setTo(double ms) {
  // From a reading of 1000, 1500 advances by 500 and fires what falls due; 400 changes the reading
  // alone.
  if (ms >= wall_) {
    advanceBy(ms - wall_);
  } else {
    wall_ = ms;
  }
}

std::size_t ManualClock::runningTimers() const {
  return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->running; }));
}

// ---- QueuedRandom -----------------------------------------------------------

double QueuedRandom::next() {
  // Queued draws count too. They do not advance the generator, whose sequence goes on where it
  // stopped once the queue is empty.
  ++draws_;
  if (!queue_.empty()) {
    double v = queue_.front();
    queue_.pop_front();
    return v;
  }
  return unitFromBits(gen_());
}

void QueuedRandom::queue(double v) {
  // The negated test also catches NaN, which fails every comparison.
  if (!(v >= 0 && v < 1)) {
    throw std::invalid_argument("a queued draw must lie in [0, 1), not " + valuetext::number(v));
  }
  queue_.push_back(v);
}

void QueuedRandom::queue(std::initializer_list<double> vs) {
  // Values before a bad one stay queued: 0.1, 2, 0.3 throws at 2 with 0.1 already in.
  for (double v : vs) queue(v);
}

// ---- RecordingLifecycle ---------------------------------------------------

void RecordingLifecycle::fire(const std::vector<Listener>& ls) {
  // A listener may attach another; that one waits for the next event.
  const std::size_t n = ls.size();
  for (std::size_t i = 0; i < n; ++i) ls[i]();
}

// ---- StandInSystem ----------------------------------------------------------

void StandInSystem::setMultiTouch(bool on) {
  multiTouch_ = on;
  // Told after the flag is set, and also when the value did not change.
  if (multiTouchChanged_) multiTouchChanged_(on);
}

KeyEvent StandInSystem::fireKeyDown(int keyCode) {
  KeyEvent e;
  e.keyCode = keyCode;
  const std::size_t n = keyListeners_.size();
  for (std::size_t i = 0; i < n; ++i) keyListeners_[i](e);
  if (!e.defaultPrevented) ++defaultActions_;
  return e;
}

// ---- Network and links ----------------------------------------------------

bool ScriptedNetwork::reachable() {
  ++queries_;
  // Returns before the queue is touched, so queued answers wait until support is switched on,
  // though the query is counted.
  if (!supported_) return false;
  if (!queue_.empty()) {
    bool v = queue_.front();
    queue_.pop_front();
    return v;
  }
  return reachable_;
}

bool RecordingLinks::open(const std::string& url) {
  // A refused link is recorded as well, with ok false.
  opened_.push_back({url, !failing_});
  return !failing_;
}

// ---- RecordingSound -----------------------------------------------------------

void RecordingSound::playEffect(std::string_view name, double volume) {
  ++effects_[std::string(name)];
  log_.push_back("effect " + std::string(name) + " " + valuetext::number(volume));
}

ChannelId RecordingSound::playMusic(std::string_view name, int loops, double volume) {
  // Numbers are never reused, so a stopped channel's entry can still be read under its own.
  ChannelId ch = next_++;
  channels_[ch] = Channel{std::string(name), loops, volume, true};
  log_.push_back("music " + std::string(name) + " loops=" + std::to_string(loops) +
                 " volume=" + valuetext::number(volume) + " -> " + std::to_string(ch));
  return ch;
}

void RecordingSound::stopChannel(ChannelId ch) {
  auto it = channels_.find(ch);
  if (it == channels_.end()) {
    log_.push_back("stop " + std::to_string(ch) + " (no such channel)");
    return;
  }
  it->second.playing = false;
  log_.push_back("stop " + std::to_string(ch));
}

void RecordingSound::setChannelVolume(ChannelId ch, double volume) {
  auto it = channels_.find(ch);
  if (it == channels_.end()) {
    log_.push_back("volume " + std::to_string(ch) + " " + valuetext::number(volume) + " (no such channel)");
    return;
  }
  it->second.volume = volume;
  log_.push_back("volume " + std::to_string(ch) + " " + valuetext::number(volume));
}

// The pointer stays good while more music starts, since map entries do not move and none is erased
// here.
const RecordingSound::Channel* RecordingSound::channel(ChannelId ch) const {
  auto it = channels_.find(ch);
  return it == channels_.end() ? nullptr : &it->second;
}

int RecordingSound::effectsPlayed(std::string_view name) const {
  auto it = effects_.find(name);
  return it == effects_.end() ? 0 : it->second;
}

// ---- MemoryStore ------------------------------------------------------------

std::optional<StoreValue> MemoryStore::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

// Compares in place, sparing the copy that get would make. A missing key is false, even for an
// empty list.
bool MemoryStore::holdsList(const std::string& key, const std::vector<std::int32_t>& list) const {
  auto it = values_.find(key);
  return it != values_.end() && isList(it->second, list);
}

void MemoryStore::flush() {
  if (failures_ > 0) {
    // The image keeps its last written state on a failure. After failNextFlush(2) two flushes
    // throw and the third writes everything held, the changes of the failed ones included.
    --failures_;
    ++failed_;
    throw StoreError("the store could not be written (a failure the test asked for)");
  }
  image_ = values_;
  ++flushes_;
}

// Lists the held values in key order, whether flushed or not.
std::vector<std::string> MemoryStore::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& [k, v] : values_) out.push_back(k);
  return out;
}

// ---- PurchaseHandlers -------------------------------------------------------

void PurchaseHandlers::attach(PurchaseEvent ev, std::string_view name, Purchases::Handler fn) {
  // The first handler under an event and name stays; a second attach is dropped, not swapped in.
  if (attached(ev, name)) return;
  entries_.push_back({ev, std::string(name), std::make_shared<Purchases::Handler>(std::move(fn))});
}

void PurchaseHandlers::detach(PurchaseEvent ev, std::string_view name) {
  std::erase_if(entries_, [&](const Entry& e) { return e.ev == ev && e.name == name; });
}

bool PurchaseHandlers::attached(PurchaseEvent ev, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.ev == ev && e.name == name; });
}

void PurchaseHandlers::deliver(const PurchaseEventData& e) {
  // The copies share ownership of the handlers, so one that detaches itself is not destroyed while
  // it runs.
  std::vector<Entry> due;
  for (const auto& entry : entries_) {
    if (entry.ev == e.type) due.push_back(entry);
  }
  for (const auto& entry : due) {
    // Matched by pointer rather than name: a handler detached and attached again during this
    // delivery is a new attachment and waits for the next event.
    auto still = std::find_if(entries_.begin(), entries_.end(),
                              [&](const Entry& x) { return x.fn == entry.fn; });
    if (still != entries_.end()) (*entry.fn)(e);
  }
}

}  // namespace zuvo::platform
