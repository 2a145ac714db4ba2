/*
 * Puts a purchase screen between the game and a simulated store. An accepted makePurchase() just
 * records the product in screen_; the purchase itself is made in answer(), once the player has
 * chosen Buy or Decline. The screen has two stages, told apart by delivered_: the offer, then the
 * notice that the pack arrived. betweenFrames() passes on waiting events and covers the game while
 * screen_ is set.
 */
#include "app/desktop/test_store.h"

#include <cstdio>
#include <utility>

#include "core/game_root.h"
#include "platform/sdl/event_router.h"

namespace zuvo::desktop {

using platform::Purchase;
using platform::PurchaseEvent;

namespace {

// The gems of each pack the game sells, as its shop names them.
constexpr std::pair<const char*, int> kPacks[] = {{GameRoot::TEST_PRODUCT_ID_1_ANDROID, GameRoot::gem_01},
                                                  {GameRoot::TEST_PRODUCT_ID_2_ANDROID, GameRoot::gem_02},
                                                  {GameRoot::TEST_PRODUCT_ID_3_ANDROID, GameRoot::gem_03}};

}  // namespace

TestStore::TestStore(const std::filesystem::path& stateFile) {
  store_.switches.supported = true;
  if (stateFile.empty()) return;
  // file_ is given store_ and is declared after it in the class, so it is destroyed first.
  file_.emplace(stateFile, store_, [](const std::string& text) { std::fprintf(stderr, "zuvo: %s\n", text.c_str()); });
}

TestStore::~TestStore() = default;

void TestStore::attach(PurchaseEvent ev, std::string_view handler, Handler fn) {
  store_.attach(ev, handler, std::move(fn));
}
void TestStore::detach(PurchaseEvent ev, std::string_view handler) { store_.detach(ev, handler); }
void TestStore::setup(const std::string& publicKey) { store_.setup(publicKey); }
void TestStore::loadProducts(const std::vector<std::string>& productIds,
                             const std::vector<std::string>& subscriptionIds) {
  store_.loadProducts(productIds, subscriptionIds);
}
void TestStore::finishPurchase(const Purchase& p) { store_.finishPurchase(p); }
void TestStore::consumePurchase(const Purchase& p) { store_.consumePurchase(p); }
std::vector<Purchase> TestStore::pendingPurchases() { return store_.pendingPurchases(); }
void TestStore::queryOwnedPurchases() { store_.queryOwnedPurchases(); }

void TestStore::makePurchase(const std::string& productId, int quantity) {
  // One screen at a time, and one of a pack: anything else the store refuses at once.
  if (screen_ || quantity != 1) {
    // The outcome has to be queued ahead of the purchase it is meant for.
    platform::SimulatedPurchases::Outcome refused;
    refused.failure = platform::PurchaseError::Other;
    refused.records = 0;
    store_.queueOutcome(refused);
    store_.makePurchase(productId, quantity);
    return;
  }
  screen_ = productId;
}

std::optional<std::string> TestStore::screen() const { return screen_; }

std::optional<TestStore::Offer> TestStore::offer() const {
  if (!screen_) return std::nullopt;
  Offer o;
  o.productId = *screen_;
  o.pack = *screen_;
  for (const auto& [id, gems] : kPacks) {
    if (*screen_ == id) o.pack = std::to_string(gems) + " gems";
  }
  for (const platform::Product& p : store_.catalogue()) {
    if (p.id == *screen_) o.price = p.price;
  }
  o.delivered = delivered_;
  return o;
}

// During both deliverAll() calls screen_ stays set, so a handler that asks for another purchase
// from there is refused and does not replace this one.
void TestStore::answer(Answer a) {
  if (!screen_) return;
  if (delivered_) {
    if (a == Answer::Buy) return;
    screen_.reset();
    delivered_ = false;
    return;
  }
  if (a == Answer::Ok) return;
  platform::SimulatedPurchases::Outcome o;
  if (a == Answer::Decline) o.failure = platform::PurchaseError::UserCancelled;
  store_.queueOutcome(o);
  // An earlier consume, still on its way, goes first: the pack is then free to buy again.
  store_.deliverAll();
  // Counted after the earlier events are out and just before the purchase, so growth means this
  // pack was recorded: 2 then 3 keeps the screen up as delivered, 2 then 2 closes it.
  const std::size_t before = store_.records().size();
  store_.makePurchase(*screen_, 1);
  store_.deliverAll();
  delivered_ = store_.records().size() > before;
  if (!delivered_) screen_.reset();
}

void TestStore::betweenFrames(platform::sdl::EventRouter& router) {
  store_.deliverAll();
  router.cover(screen_.has_value());
}

}  // namespace zuvo::desktop
