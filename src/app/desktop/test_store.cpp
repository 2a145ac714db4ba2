#include "app/desktop/test_store.h"

#include <cstdio>

#include "platform/sdl/event_router.h"

namespace zuvo::desktop {

using platform::Purchase;
using platform::PurchaseEvent;

TestStore::TestStore(const std::filesystem::path& stateFile) {
  store_.switches.supported = true;
  if (stateFile.empty()) return;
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
    platform::SimulatedPurchases::Outcome refused;
    refused.failure = platform::PurchaseError::Other;
    refused.records = 0;
    store_.queueOutcome(refused);
    store_.makePurchase(productId, quantity);
    return;
  }
  screen_ = productId;
}

void TestStore::answer(Answer a) {
  if (!screen_) return;
  platform::SimulatedPurchases::Outcome o;
  if (a == Answer::Decline) o.failure = platform::PurchaseError::UserCancelled;
  store_.queueOutcome(o);
  // An earlier consume, still on its way, goes first: the pack is then free to buy again.
  store_.deliverAll();
  store_.makePurchase(*screen_, 1);
  screen_.reset();
  store_.deliverAll();
}

void TestStore::betweenFrames(platform::sdl::EventRouter& router) {
  store_.deliverAll();
  router.cover(screen_.has_value());
}

}  // namespace zuvo::desktop
