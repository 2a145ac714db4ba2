#include "app/desktop/test_store.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/sdl/event_router.h"

namespace zuvo::desktop {

using platform::Purchase;
using platform::PurchaseEvent;

TestStore::TestStore(std::filesystem::path stateFile) : file_(std::move(stateFile)) {
  store_.switches.supported = true;
  kept_ = store_.saveState();  // a store that sold nothing leaves no file
  if (file_.empty()) return;
  std::ifstream in(file_);
  if (!in) return;  // nothing sold yet
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  if (store_.loadState(text.str())) {
    kept_ = store_.saveState();
    return;
  }
  // Never written over: what it held stays where the player can find it.
  std::error_code ec;
  std::filesystem::path aside = file_;
  aside += ".corrupt";
  std::filesystem::rename(file_, aside, ec);
  std::fprintf(stderr, "zuvo: the test store's records in %s cannot be read; %s, and the store starts empty\n",
               file_.string().c_str(), ec ? "they stay as they are" : ("moved to " + aside.string()).c_str());
  if (ec) file_.clear();
}

TestStore::~TestStore() { keep(); }

std::filesystem::path TestStore::besideSave(const std::filesystem::path& save) {
  std::filesystem::path p = save;
  p += ".store-service";
  return p;
}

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
  keep();
}

void TestStore::betweenFrames(platform::sdl::EventRouter& router) {
  store_.deliverAll();
  router.cover(screen_.has_value());
  keep();
}

// Written whole to a file beside, then moved over the old one, so a run cut
// off while writing leaves the last records whole.
void TestStore::keep() {
  if (file_.empty()) return;
  std::string now = store_.saveState();
  if (now == kept_) return;
  std::filesystem::path next = file_;
  next += ".new";
  bool ok = false;
  {
    std::ofstream out(next, std::ios::trunc);
    out << now;
    out.close();
    ok = static_cast<bool>(out);
  }
  std::error_code ec;
  if (ok) std::filesystem::rename(next, file_, ec);
  if (ok && !ec) {
    kept_ = std::move(now);
    keepFailed_ = false;
    return;
  }
  if (!keepFailed_) std::fprintf(stderr, "zuvo: cannot keep the test store's records in %s\n", file_.string().c_str());
  keepFailed_ = true;
}

}  // namespace zuvo::desktop
