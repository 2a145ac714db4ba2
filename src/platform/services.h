// The game's only door to the device: one small interface per service.
// Each has a deterministic stand-in (stand_ins.h) and a real implementation.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zuvo::platform {

// ---- Time -------------------------------------------------------------

class Clock {
 public:
  virtual ~Clock() = default;
  // Wall-clock time in milliseconds since the epoch.
  virtual double nowMs() const = 0;
  // Milliseconds on a clock that nobody sets, from an origin of its own: only
  // the difference of two readings means anything (the time that passed).
  virtual double elapsedMs() const = 0;
};

// A repeating timer: after start() it fires every delay until stop().
class RepeatingTimer {
 public:
  virtual ~RepeatingTimer() = default;
  virtual void start() = 0;
  virtual void stop() = 0;
  virtual bool running() const = 0;
};

class Timers {
 public:
  virtual ~Timers() = default;
  // The timer is made stopped. It must not outlive this service.
  virtual std::unique_ptr<RepeatingTimer> createRepeating(double delayMs, std::function<void()> onTick) = 0;
};

// ---- Chance -----------------------------------------------------------

class Random {
 public:
  virtual ~Random() = default;
  // Uniform in [0, 1); never 1.0. Every draw of the game goes through here.
  virtual double next() = 0;
};

// 64 random bits to [0, 1), the same on every platform: the top 53 bits
// scaled by 2^-53, so 1.0 can never come out.
inline double unitFromBits(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

// ---- App lifecycle ------------------------------------------------------

class Lifecycle {
 public:
  virtual ~Lifecycle() = default;
  using Listener = std::function<void()>;
  virtual void onDeactivate(Listener l) = 0;
  virtual void onActivate(Listener l) = 0;
  virtual void onInvoke(Listener l) = 0;
  virtual void exitApp() = 0;
  virtual void setKeepAwake(bool on) = 0;
  virtual void requestGarbageCollection() = 0;
};

// ---- System queries and keys -------------------------------------------

struct KeyEvent {
  int keyCode = 0;
  bool defaultPrevented = false;
  bool propagationStopped = false;
  void preventDefault() { defaultPrevented = true; }
  void stopPropagation() { propagationStopped = true; }
};

class System {
 public:
  virtual ~System() = default;
  virtual std::string osName() const = 0;
  virtual std::string language() const = 0;
  virtual double stageWidth() const = 0;
  virtual double stageHeight() const = 0;
  // Key-down events of the application object (the back key on a phone).
  virtual void onKeyDown(std::function<void(KeyEvent&)> l) = 0;
  // Touches as mouse-style events (false) or one begin event per touch point (true).
  virtual void setMultiTouch(bool on) = 0;
  virtual bool multiTouch() const = 0;
  virtual void setAmbientAudio() = 0;
  virtual void excludeStoreFromBackup() = 0;
};

// ---- Network and links --------------------------------------------------

class Network {
 public:
  virtual ~Network() = default;
  virtual bool supported() const = 0;
  // Asked afresh at every call.
  virtual bool reachable() = 0;
};

class Links {
 public:
  virtual ~Links() = default;
  // Opens a page outside the app; false when the platform refused.
  virtual bool open(const std::string& url) = 0;
};

// ---- Sound --------------------------------------------------------------

using ChannelId = std::uint32_t;

class Sound {
 public:
  virtual ~Sound() = default;
  // A new playback from the start, overlapping any others; its volume is fixed.
  virtual void playEffect(std::string_view name, double volume) = 0;
  // Starts a music playback (loops = extra plays after the first) and returns its channel.
  virtual ChannelId playMusic(std::string_view name, int loops, double volume) = 0;
  virtual void stopChannel(ChannelId ch) = 0;
  virtual void setChannelVolume(ChannelId ch, double volume) = 0;
};

// ---- Key-value store ------------------------------------------------------

// A stored value: null (counts as missing), flag, int, uint, double or list of ints.
using StoreValue = std::variant<std::monostate, bool, std::int32_t, std::uint32_t, double, std::vector<std::int32_t>>;

// Whether a held value is just this list.
inline bool isList(const StoreValue& held, const std::vector<std::int32_t>& list) {
  const auto* l = std::get_if<std::vector<std::int32_t>>(&held);
  return l && *l == list;
}

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  // What the store holds in memory; nullopt when the key is absent.
  virtual std::optional<StoreValue> get(const std::string& key) const = 0;
  virtual void set(const std::string& key, StoreValue value) = 0;
  // Whether the key holds just this list: an unchanged list is told without a copy.
  virtual bool holdsList(const std::string& key, const std::vector<std::int32_t>& list) const {
    auto v = get(key);
    return v && isList(*v, list);
  }
  // Writes every key to the device at once; throws StoreError on failure.
  virtual void flush() = 0;
  virtual std::vector<std::string> keys() const = 0;
};

struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// ---- In-app purchases ------------------------------------------------------

enum class TransactionState { Purchasing, Deferred, Purchased, Cancelled, Failed, Refunded, Restored, Removed, NotAllowed };
enum class PurchaseError { ItemAlreadyOwned, UserCancelled, ResponseCancelled, Other };

struct Product {
  std::string id;
  std::string title;
  std::string price;  // as the store formats it
  std::string text;   // the record's text form; contains the product id
};

struct Purchase {
  std::string productId;
  int quantity = 1;
  TransactionState state = TransactionState::Purchased;
  std::string orderId;
  std::string token;
  std::string signedData;
  std::string signature;
  std::string text;  // the record's text form; contains the product id
};

enum class PurchaseEvent {
  SetupSucceeded,
  SetupFailed,
  ProductsLoaded,
  ProductsFailed,
  ProductInvalid,
  PurchasesUpdated,
  PurchaseFailed,
  ConsumeSucceeded,
  ConsumeFailed,
};

struct PurchaseEventData {
  PurchaseEvent type = PurchaseEvent::SetupFailed;
  std::vector<Product> products;    // ProductsLoaded
  // PurchasesUpdated, PurchaseFailed; for ConsumeSucceeded the copy the store
  // consumed, which it picks as it answers (it may have come after the request).
  std::vector<Purchase> purchases;
  PurchaseError error = PurchaseError::Other;  // PurchaseFailed
  std::string message;
};

// The platform store's billing service. Calls return at once; their outcomes
// arrive later, between frames, as events to the attached handlers.
class Purchases {
 public:
  using Handler = std::function<void(const PurchaseEventData&)>;

  virtual ~Purchases() = default;
  virtual bool supported() const = 0;
  virtual std::string implementationName() const = 0;

  // A handler is known by its name: attaching a name that is already attached
  // to that event changes nothing.
  virtual void attach(PurchaseEvent ev, std::string_view handler, Handler fn) = 0;
  virtual void detach(PurchaseEvent ev, std::string_view handler) = 0;

  virtual void setup(const std::string& publicKey) = 0;
  virtual void loadProducts(const std::vector<std::string>& productIds,
                            const std::vector<std::string>& subscriptionIds) = 0;
  virtual void makePurchase(const std::string& productId, int quantity) = 0;
  virtual void finishPurchase(const Purchase& p) = 0;
  virtual void consumePurchase(const Purchase& p) = 0;
  // Purchases of earlier runs that were never finished; answered at once.
  virtual std::vector<Purchase> pendingPurchases() = 0;
  virtual bool supportsOwnedPurchases() const = 0;
  virtual void queryOwnedPurchases() = 0;
};

}  // namespace zuvo::platform

namespace zuvo::platform {

// Everything the game is given by its platform, in one place. The game core
// keeps a reference to this bundle and never reaches a device any other way.
struct Services {
  Clock& clock;
  Timers& timers;
  Random& random;
  Lifecycle& lifecycle;
  System& system;
  Network& network;
  Links& links;
  Sound& sound;
  KeyValueStore& store;
  Purchases& purchases;
};

// What the headless driver needs of the state root: its fields and
// no-argument routines by name, in their printed form.
class Inspectable {
 public:
  virtual ~Inspectable() = default;
  virtual std::optional<std::string> getField(std::string_view name) const = 0;
  virtual bool setField(std::string_view name, std::string_view text) = 0;
  virtual bool setElement(std::string_view name, std::size_t index, std::string_view text) = 0;
  virtual bool callRoutine(std::string_view name) = 0;
};

}  // namespace zuvo::platform
