// Deterministic stand-ins for every platform service: time moves, events fire
// and draws come out only when a test or the headless driver says so, and
// every call the game makes is recorded where a test can read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace zuvo::platform {

// ---- Time -------------------------------------------------------------

// A wall clock and its repeating timers, moved only by advanceBy and setTo.
// Timers count elapsed time, not wall-clock readings: setting the clock back
// moves the reading and leaves every timer's schedule as it was.
class ManualClock : public Clock, public Timers {
 public:
  explicit ManualClock(double startMs = 0) : wall_(startMs) {}
  ~ManualClock() override;

  double nowMs() const override { return wall_; }
  // Moved by advanceBy (and setTo forward) only: setting the reading back, or
  // by hand, passes no time.
  double elapsedMs() const override { return elapsed_; }
  // Throws std::invalid_argument for a delay that is not above 0.
  std::unique_ptr<RepeatingTimer> createRepeating(double delayMs, std::function<void()> onTick) override;

  // Moves time on, firing every due tick in time order (ties: the timer
  // started first). Each elapsed interval is one tick, and during a tick the
  // clock reads that tick's moment. Throws std::invalid_argument when ms < 0.
  void advanceBy(double ms);
  // Forward: as advanceBy. Backward: only the reading jumps back.
  void setTo(double ms);
  // The wall clock set by hand, either way: no time passes, no timer fires.
  void setReading(double ms) { wall_ = ms; }

  std::size_t runningTimers() const;

 private:
  struct TimerState;
  class Timer;

  double wall_;
  double elapsed_ = 0;
  std::uint64_t starts_ = 0;
  std::vector<std::shared_ptr<TimerState>> timers_;
};

// ---- Chance -----------------------------------------------------------

// Queued draws first, then a generator fixed by the seed.
class QueuedRandom : public Random {
 public:
  explicit QueuedRandom(std::uint64_t seed = 1) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }

  double next() override;
  // Throws std::invalid_argument for a value outside [0, 1) or NaN: a draw
  // the real source could never give would test nothing.
  void queue(double v);
  void queue(std::initializer_list<double> vs);
  std::size_t queued() const { return queue_.size(); }
  std::uint64_t draws() const { return draws_; }

 private:
  std::mt19937_64 gen_;
  std::deque<double> queue_;
  std::uint64_t draws_ = 0;
};

// ---- App lifecycle ------------------------------------------------------

class RecordingLifecycle : public Lifecycle {
 public:
  void onDeactivate(Listener l) override { deactivate_.push_back(std::move(l)); }
  void onActivate(Listener l) override { activate_.push_back(std::move(l)); }
  void onInvoke(Listener l) override { invoke_.push_back(std::move(l)); }
  void exitApp() override { ++exits_; }
  void setKeepAwake(bool on) override { keepAwake_ = on; }
  void requestGarbageCollection() override { ++gcRequests_; }

  void fireDeactivate() { fire(deactivate_); }
  void fireActivate() { fire(activate_); }
  void fireInvoke() { fire(invoke_); }

  int exitRequests() const { return exits_; }
  bool keepAwake() const { return keepAwake_; }
  int gcRequests() const { return gcRequests_; }

 private:
  static void fire(const std::vector<Listener>& ls);

  std::vector<Listener> deactivate_, activate_, invoke_;
  int exits_ = 0;
  bool keepAwake_ = false;
  int gcRequests_ = 0;
};

// ---- System -------------------------------------------------------------

struct SystemSettings {
  std::string os = "Android";
  std::string language = "en";
  double stageWidth = 480;
  double stageHeight = 320;
};

class StandInSystem : public System {
 public:
  // The code a phone's back key sends.
  static constexpr int kBackKey = 16777238;

  explicit StandInSystem(SystemSettings s = {}) : settings_(std::move(s)) {}

  std::string osName() const override { return settings_.os; }
  std::string language() const override { return settings_.language; }
  double stageWidth() const override { return settings_.stageWidth; }
  double stageHeight() const override { return settings_.stageHeight; }
  void onKeyDown(std::function<void(KeyEvent&)> l) override { keyListeners_.push_back(std::move(l)); }
  void setMultiTouch(bool on) override;
  bool multiTouch() const override { return multiTouch_; }
  void setAmbientAudio() override { ambientAudio_ = true; }
  void excludeStoreFromBackup() override { storeExcluded_ = true; }

  // Every listener sees the event; it comes back so a test can read what they
  // did to it. An event whose default was not prevented counts as a default
  // action of the system (on a phone, the back key leaves the app).
  KeyEvent fireKeyDown(int keyCode = kBackKey);
  int defaultActions() const { return defaultActions_; }

  bool ambientAudio() const { return ambientAudio_; }
  bool storeExcludedFromBackup() const { return storeExcluded_; }
  // Told of every multi-touch change, so the runtime stage can follow it.
  void onMultiTouchChange(std::function<void(bool)> fn) { multiTouchChanged_ = std::move(fn); }
  SystemSettings& settings() { return settings_; }

 private:
  SystemSettings settings_;
  std::vector<std::function<void(KeyEvent&)>> keyListeners_;
  std::function<void(bool)> multiTouchChanged_;
  bool multiTouch_ = false;
  bool ambientAudio_ = false;
  bool storeExcluded_ = false;
  int defaultActions_ = 0;
};

// ---- Network and links --------------------------------------------------

// Answers reachability from a queue, one answer a call, then a fixed answer.
// Where the query is not supported the answer is always false.
class ScriptedNetwork : public Network {
 public:
  explicit ScriptedNetwork(bool supported = true, bool reachable = true)
      : supported_(supported), reachable_(reachable) {}

  bool supported() const override { return supported_; }
  bool reachable() override;

  void setSupported(bool on) { supported_ = on; }
  void setReachable(bool on) { reachable_ = on; }
  void queue(std::initializer_list<bool> answers) { queue_.insert(queue_.end(), answers); }
  int queries() const { return queries_; }

 private:
  bool supported_;
  bool reachable_;
  std::deque<bool> queue_;
  int queries_ = 0;
};

class RecordingLinks : public Links {
 public:
  struct Opened {
    std::string url;
    bool ok;
  };
  bool open(const std::string& url) override;
  void setFailing(bool on) { failing_ = on; }
  const std::vector<Opened>& opened() const { return opened_; }
  std::vector<Opened> take() { return std::exchange(opened_, {}); }

 private:
  bool failing_ = false;
  std::vector<Opened> opened_;
};

// ---- Sound --------------------------------------------------------------

// Logs every call, one line each ("effect se_logo 0.3", "music bgm_town
// loops=999 volume=0.6 -> 1", "stop 1", "volume 1 0.2"). Effects overlap
// freely; each music start gets a channel of its own.
class RecordingSound : public Sound {
 public:
  struct Channel {
    std::string name;
    int loops = 0;
    double volume = 0;
    bool playing = true;
  };

  void playEffect(std::string_view name, double volume) override;
  ChannelId playMusic(std::string_view name, int loops, double volume) override;
  // A channel the game never got is logged as such and changes nothing.
  void stopChannel(ChannelId ch) override;
  void setChannelVolume(ChannelId ch, double volume) override;

  const std::vector<std::string>& log() const { return log_; }
  std::vector<std::string> takeLog() { return std::exchange(log_, {}); }
  const Channel* channel(ChannelId ch) const;
  int effectsPlayed(std::string_view name) const;

 private:
  std::vector<std::string> log_;
  std::map<ChannelId, Channel> channels_;
  std::map<std::string, int, std::less<>> effects_;
  ChannelId next_ = 1;
};

// ---- Key-value store ------------------------------------------------------

class MemoryStore : public KeyValueStore {
 public:
  using Image = std::map<std::string, StoreValue>;

  std::optional<StoreValue> get(const std::string& key) const override;
  void set(const std::string& key, StoreValue value) override { values_[key] = std::move(value); }
  bool holdsList(const std::string& key, const std::vector<std::int32_t>& list) const override;
  // Throws StoreError while failures are armed; otherwise the image becomes
  // a copy of everything held.
  void flush() override;
  std::vector<std::string> keys() const override;

  void failNextFlush(int count = 1) { failures_ += count; }
  // What the last successful flush wrote: the device's copy.
  const Image& flushedImage() const { return image_; }
  int flushes() const { return flushes_; }
  int failedFlushes() const { return failed_; }

 private:
  Image values_;
  Image image_;
  int failures_ = 0;
  int flushes_ = 0;
  int failed_ = 0;
};

// ---- In-app purchases ------------------------------------------------------

// Handlers by event and name, attached at most once each, in attach order.
class PurchaseHandlers {
 public:
  void attach(PurchaseEvent ev, std::string_view name, Purchases::Handler fn);
  void detach(PurchaseEvent ev, std::string_view name);
  bool attached(PurchaseEvent ev, std::string_view name) const;
  // Runs every handler attached to the event when it is delivered; a handler
  // detached by an earlier one in the same delivery does not run.
  void deliver(const PurchaseEventData& e);

 private:
  struct Entry {
    PurchaseEvent ev;
    std::string name;
    std::shared_ptr<Purchases::Handler> fn;
  };
  std::vector<Entry> entries_;
};

// A device without a billing service: not supported, and no call ever answers.
class UnsupportedPurchases : public Purchases {
 public:
  bool supported() const override { return false; }
  std::string implementationName() const override { return "none"; }
  void attach(PurchaseEvent ev, std::string_view handler, Handler fn) override {
    handlers_.attach(ev, handler, std::move(fn));
  }
  void detach(PurchaseEvent ev, std::string_view handler) override { handlers_.detach(ev, handler); }
  void setup(const std::string&) override { calls_.push_back("setup"); }
  void loadProducts(const std::vector<std::string>&, const std::vector<std::string>&) override {
    calls_.push_back("loadProducts");
  }
  void makePurchase(const std::string& id, int) override { calls_.push_back("makePurchase " + id); }
  void finishPurchase(const Purchase& p) override { calls_.push_back("finishPurchase " + p.productId); }
  void consumePurchase(const Purchase& p) override { calls_.push_back("consumePurchase " + p.productId); }
  std::vector<Purchase> pendingPurchases() override { return {}; }
  bool supportsOwnedPurchases() const override { return false; }
  void queryOwnedPurchases() override { calls_.push_back("queryOwnedPurchases"); }

  const std::vector<std::string>& calls() const { return calls_; }

 private:
  PurchaseHandlers handlers_;
  std::vector<std::string> calls_;
};

// A billing service that lives in memory: the tests and the headless driver
// decide what it answers and in what order its events reach the game. It
// never reaches a network; its records can be carried across a restart.
// Unsupported until a test or the driver switches it on.
class SimulatedPurchases : public Purchases {
 public:
  // How a call is answered: at once when events are delivered, with a
  // failure, or held back until `releaseLate`.
  enum class Answer { Ok, Fail, Late };
  enum class Catalogue { All, Some, None, Fail };

  struct Switches {
    bool supported = false;
    std::string name = "Android";
    Answer setup = Answer::Ok;
    Catalogue products = Catalogue::All;
    Answer finish = Answer::Ok;
    Answer consume = Answer::Ok;
  };

  // What the store's purchase screen ends with.
  struct Outcome {
    TransactionState state = TransactionState::Purchased;
    int records = 1;                            // several records in one update
    std::optional<PurchaseError> failure;       // a purchase-failed event instead of an update
  };

  struct Record {
    Purchase purchase;
    bool finished = false;
    bool consumed = false;
  };

  Switches switches;

  bool supported() const override { return switches.supported; }
  std::string implementationName() const override { return switches.name; }
  void attach(PurchaseEvent ev, std::string_view handler, Handler fn) override;
  void detach(PurchaseEvent ev, std::string_view handler) override;
  void setup(const std::string& publicKey) override;
  void loadProducts(const std::vector<std::string>& productIds,
                    const std::vector<std::string>& subscriptionIds) override;
  void makePurchase(const std::string& productId, int quantity) override;
  void finishPurchase(const Purchase& p) override;
  void consumePurchase(const Purchase& p) override;
  std::vector<Purchase> pendingPurchases() override;
  bool supportsOwnedPurchases() const override { return true; }
  void queryOwnedPurchases() override;

  // The outcomes of the coming purchase screens, in order; with none queued
  // a screen ends purchased.
  void queueOutcome(Outcome o) { outcomes_.push_back(o); }
  // An update nobody asked for (a purchase finished on another device, say).
  void unsolicited(const std::string& productId, TransactionState state = TransactionState::Purchased);
  // The same update once more, as a store may send it twice.
  bool repeatLastUpdate();

  // Events waiting for the game, oldest first, and what each one is.
  std::size_t waiting() const;
  std::vector<std::string> describeWaiting() const;
  // Delivers the waiting event at that place among those not held back.
  bool deliver(std::size_t index = 0);
  // Delivers until nothing is waiting that is not held back.
  int deliverAll();
  void releaseLate();

  // A new run of the game: its handlers and undelivered answers are gone,
  // the records stay.
  void restart();
  std::string saveState() const;
  // Takes the records of a saved state. Empty when the text was whole; else
  // what was wrong with it, and the lines that could be read are taken all
  // the same, with the counter moved past every token they hold.
  std::string loadState(const std::string& text);

  // A part of every token and order id that differs from launch to launch,
  // so a launch whose kept records were lost repeats no token of an earlier
  // one. Empty: "token-N".
  void setSeries(std::string series) { series_ = std::move(series); }
  // Called whenever what saveState writes changes: a new record before its
  // update reaches the game, a consumed one after its answer has.
  void onChange(std::function<void()> changed) { changed_ = std::move(changed); }

  const std::vector<Record>& records() const { return records_; }
  // The products the last catalogue request listed, with their prices.
  const std::vector<Product>& catalogue() const { return catalogue_; }
  const std::vector<std::string>& log() const { return log_; }
  // Purchases bought for real money: one per purchased record made.
  int paid(const std::string& productId) const;

 private:
  struct Waiting {
    std::string what;
    std::optional<PurchaseEventData> event;
    std::function<void()> effect;  // runs as it is delivered
    bool held = false;
  };
  Purchase makeRecord(const std::string& productId, TransactionState state);
  Record* owned(const std::string& productId);
  Record* byToken(const std::string& token);
  void post(Waiting w) { queue_.push_back(std::move(w)); }

  PurchaseHandlers handlers_;
  std::deque<Outcome> outcomes_;
  std::deque<Waiting> queue_;
  std::vector<Record> records_;
  std::vector<std::string> log_;
  std::optional<PurchaseEventData> lastUpdate_;
  long long next_ = 1;
  std::string series_;
  std::function<void()> changed_;
  std::vector<Product> catalogue_;
};

const char* stateName(TransactionState s);
std::optional<TransactionState> stateNamed(std::string_view name);
std::optional<PurchaseError> errorNamed(std::string_view name);

// The names the driver and the test store's file use.
const char* stateName(TransactionState s);
std::optional<TransactionState> stateNamed(std::string_view name);
std::optional<PurchaseError> errorNamed(std::string_view name);

// ---- All of them ------------------------------------------------------------

// One of each stand-in, as the game's tests and the headless driver use them.
struct StandIns {
  ManualClock clock;
  QueuedRandom random;
  RecordingLifecycle lifecycle;
  StandInSystem system;
  ScriptedNetwork network;
  RecordingLinks links;
  RecordingSound sound;
  MemoryStore memoryStore;
  SimulatedPurchases purchases;

  // The bundle for the game, on the memory store unless another is given.
  Services services(KeyValueStore* store = nullptr) {
    return Services{clock, clock, random, lifecycle, system, network, links, sound,
                    store ? *store : memoryStore, purchases};
  }
};

}  // namespace zuvo::platform
