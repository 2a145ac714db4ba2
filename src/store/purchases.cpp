// The purchase service client: prices, buying a pack, crediting its gems
// exactly once, and the packs an earlier run left behind.
//
// A record's gems go to `jem` by its own product, and its token goes into the
// ledger in the same flush; a token in the ledger is never credited again, and
// a record is finished only once that flush has gone through, so a record the
// store still holds is either credited already or will be at the next chance.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "core/clip_script.h"
#include "core/game_root.h"
#include "core/save_store.h"

namespace zuvo {

namespace {

using platform::ClipRef;
using platform::Purchase;
using platform::PurchaseEvent;
using platform::PurchaseEventData;
using platform::TransactionState;

constexpr const char* kLedgerKey = "s_gemLedger";

constexpr std::array<const char*, 3> kIds = {GameRoot::TEST_PRODUCT_ID_1_ANDROID, GameRoot::TEST_PRODUCT_ID_2_ANDROID,
                                             GameRoot::TEST_PRODUCT_ID_3_ANDROID};
constexpr std::array<std::int32_t, 3> kGems = {GameRoot::gem_01, GameRoot::gem_02, GameRoot::gem_03};

bool mentions(const std::string& text, int pack) { return text.find(kIds[pack - 1]) != std::string::npos; }

// The pack of a record: its product id, else the first id its text names,
// the largest pack first; 0 for none of ours.
int packOf(const Purchase& p) {
  for (int pack = 1; pack <= 3; ++pack) {
    if (p.productId == kIds[pack - 1]) return pack;
  }
  if (!p.productId.empty()) return 0;
  for (int pack = 3; pack >= 1; --pack) {
    if (mentions(p.text, pack)) return pack;
  }
  return 0;
}

std::string ledgerKeyOf(const Purchase& p) {
  if (!p.token.empty()) return p.token;
  if (!p.orderId.empty()) return p.orderId;
  return p.text;
}

// The ledger is stored as its tokens' bytes, each token ended by a 0.
IntList encodeLedger(const TextList& tokens) {
  IntList out;
  for (const std::string& t : tokens) {
    for (unsigned char c : t) out.push_back(c);
    out.push_back(0);
  }
  return out;
}

TextList decodeLedger(const IntList& bytes) {
  TextList out;
  std::string cur;
  for (std::int32_t b : bytes) {
    if (b == 0) {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else if (b > 0 && b < 256) {
      cur.push_back(static_cast<char>(b));
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

Purchase recordOf(int pack) {
  Purchase p;
  p.productId = kIds[pack - 1];
  p.text = p.productId;
  return p;
}

// The purchase screens' clips are absent outside the town (and the hero
// outside the gem shop); the client works on without them.
ClipRef townClip(const GameRoot& g, std::initializer_list<const char*> path) {
  ClipRef at = g.stage_t;
  for (const char* name : path) {
    if (!at) return {};
    ClipRef next;
    for (const auto& c : at->children()) {
      if (c->name() == name && !c->removed()) next = ClipRef(c);
    }
    at = next;
  }
  return at;
}

ClipRef gemMask(const GameRoot& g) { return townClip(g, {"gemmask"}); }

// A pack button: what the purchase under way adds and where it was started (4: the refuel pop-up).
void tapPack(GameRoot& g, int pack, std::int32_t startedFrom) {
  constexpr std::array<void (GameRoot::*)(), 3> buy = {&GameRoot::purchase_1, &GameRoot::purchase_2,
                                                       &GameRoot::purchase_3};
  g.getJem = kGems[pack - 1];
  g.storeCeck = startedFrom;
  (g.*buy[pack - 1])();
}

}  // namespace

// ---- Setup and prices ------------------------------------------------------------

void GameRoot::start() {
  setup([this] { getProducts(nullptr); });
}

void GameRoot::setup(std::function<void()> onSuccess) {
  _setup_onSuccess = std::move(onSuccess);
  if (_isSetup) return;
  platform::Purchases& service = services().purchases;
  _productIds.clear();
  if (service.implementationName() == "Android") _productIds.assign(kIds.begin(), kIds.end());
  _subscriptionIds.clear();
  if (!service.supported()) return;
  service.attach(PurchaseEvent::SetupSucceeded, "setup_successHandler",
                 [this](const PurchaseEventData& e) { setup_successHandler(e); });
  service.attach(PurchaseEvent::SetupFailed, "setup_failureHandler",
                 [this](const PurchaseEventData& e) { setup_failureHandler(e); });
  service.attach(PurchaseEvent::PurchasesUpdated, "purchases_updatedHandler",
                 [this](const PurchaseEventData& e) { purchases_updatedHandler(e); });
  // Never detached: a copy consumed after the shop's listeners are gone must still be credited.
  service.attach(PurchaseEvent::ConsumeSucceeded, "consumePurchase_creditHandler",
                 [this](const PurchaseEventData& e) { creditConsumed(e); });
  service.setup(GOOGLE_PLAY_INAPP_BILLING_KEY);
}

void GameRoot::setup_successHandler(const PurchaseEventData&) {
  // A second answer to a repeated request loads nothing twice.
  if (_isSetup) return;
  _isSetup = true;
  if (_setup_onSuccess) _setup_onSuccess();
  // What an earlier run bought is credited now, whatever screen is up.
  deliverPending(0);
}

void GameRoot::setup_failureHandler(const PurchaseEventData&) {}

void GameRoot::getProducts(std::function<void()> onSuccess) {
  if (!_isSetup) return;
  _getProducts_onSuccess = std::move(onSuccess);
  cleanupProductEventListeners();
  platform::Purchases& service = services().purchases;
  service.attach(PurchaseEvent::ProductsLoaded, "products_loadedHandler",
                 [this](const PurchaseEventData& e) { products_loadedHandler(e); });
  service.attach(PurchaseEvent::ProductsFailed, "products_failedHandler", [](const PurchaseEventData&) {});
  service.attach(PurchaseEvent::ProductInvalid, "product_invalidHandler", [](const PurchaseEventData&) {});
  service.loadProducts(_productIds, _subscriptionIds);
}

void GameRoot::cleanupProductEventListeners() {
  platform::Purchases& service = services().purchases;
  service.detach(PurchaseEvent::ProductsLoaded, "products_loadedHandler");
  service.detach(PurchaseEvent::ProductsFailed, "products_failedHandler");
  service.detach(PurchaseEvent::ProductInvalid, "product_invalidHandler");
}

void GameRoot::products_loadedHandler(const PurchaseEventData& e) {
  // Indexed by pack: the list is as long as the largest pack priced.
  auto put = [this](std::size_t slot, const std::string& price) {
    if (priceStringArr.size() <= slot) priceStringArr.resize(slot + 1);
    priceStringArr[slot] = price;
  };
  for (const platform::Product& p : e.products) {
    const bool has1 = mentions(p.text, 1), has2 = mentions(p.text, 2), has3 = mentions(p.text, 3);
    if (!has2 && !has3) put(0, p.price);
    if (!has1 && !has2) put(2, p.price);
    if (!has1 && !has3) put(1, p.price);
  }
  _products = e.products;
  if (_getProducts_onSuccess) _getProducts_onSuccess();
}

// ---- Buying -------------------------------------------------------------------------

void GameRoot::purchase_1() { purchasePack(1); }
void GameRoot::purchase_2() { purchasePack(2); }
void GameRoot::purchase_3() { purchasePack(3); }

void GameRoot::purchasePack(int pack) {
  switchGem = true;
  netCheck();
  if (!netWork) {
    networkFalse();
    return;
  }
  // A copy an earlier purchase left unconsumed would keep the store from selling the pack again.
  addConsumeListeners();
  consumePack(pack);
  if (!_products) return;
  if (pack != 1 || storeCeck != 4) gemMask(*this).gotoAndStop("on");
  if (static_cast<std::size_t>(pack) <= _productIds.size()) makePurchaseByProductId(_productIds[pack - 1]);
}

void GameRoot::makePurchaseByProductId(const std::string& productId) {
  if (!_isSetup) return;
  addPurchaseListeners();
  services().purchases.makePurchase(productId, 1);
}

void GameRoot::addPurchaseListeners() {
  platform::Purchases& service = services().purchases;
  service.attach(PurchaseEvent::PurchasesUpdated, "purchases_updatedHandler",
                 [this](const PurchaseEventData& e) { purchases_updatedHandler(e); });
  service.attach(PurchaseEvent::PurchaseFailed, "purchase_failedHandler",
                 [this](const PurchaseEventData& e) { purchase_failedHandler(e); });
}

void GameRoot::gemGet10() { tapPack(*this, 1, 1); }
void GameRoot::gemGet60() { tapPack(*this, 2, 2); }
void GameRoot::gemGet600() { tapPack(*this, 3, 3); }
void GameRoot::gemGet10_fuel() { tapPack(*this, 1, 4); }

void GameRoot::networkFalse() {
  if (storeCeck == 4) {
    fuelNonetwork = true;
  } else {
    gemMask(*this).gotoAndPlay("wifi");
  }
}

void GameRoot::gemMaskOn() {
  gemmaskonboo = true;
  gemMask(*this).gotoAndStop("on");
}

void GameRoot::gemMaskOff() {
  if (storeCeck < 4) gemMask(*this).gotoAndStop("off");
}

void GameRoot::jemBuyEf() { townClip(*this, {"shop", "hero", "hito"}).gotoAndPlay("buy"); }

// ---- The store's answers ----------------------------------------------------------------

void GameRoot::purchases_updatedHandler(const PurchaseEventData& e) {
  if (storeCeck != 4) gemMaskOn();
  for (const Purchase& p : e.purchases) {
    switch (p.state) {
      case TransactionState::Purchasing:
      case TransactionState::Deferred: break;
      case TransactionState::Purchased:
        // Before start-up has read the gems the record waits with the store, unfinished.
        if (!savedFieldsLoaded_) break;
        // A record sent again, or delivered as pending already, adds nothing.
        if (creditRecord(p) > 0) {
          se_play_register();
          if (storeCeck != 4) jemBuyEf();
          buyCheck = true;
        }
        getJem = 0;
        settleRecord(p);
        break;
      default:
        services().purchases.finishPurchase(p);
        gemMaskOff();
        storeCeck = 0;
        fuelChancelCheck = true;
        break;
    }
  }
}

void GameRoot::purchase_failedHandler(const PurchaseEventData& e) {
  platform::Purchases& service = services().purchases;
  switch (e.error) {
    case platform::PurchaseError::ItemAlreadyOwned:
      // The owned copy is consumed by the next attempt at that pack.
      if (_isSetup && service.supportsOwnedPurchases()) service.queryOwnedPurchases();
      break;
    case platform::PurchaseError::UserCancelled:
    case platform::PurchaseError::ResponseCancelled: fuelChancelCheck = true; break;
    case platform::PurchaseError::Other: {
      if (e.purchases.empty()) break;
      const Purchase& first = e.purchases.front();
      if (first.state != TransactionState::Purchased) {
        service.finishPurchase(first);
        break;
      }
      if (!savedFieldsLoaded_) break;
      // Paid for after all: its gems come before it is let go.
      if (creditRecord(first) > 0) buyCheck = true;
      getJem = 0;
      settleRecord(first);
      break;
    }
  }
}

// ---- The end of a credited purchase ----------------------------------------------------

void GameRoot::addConsumeListeners() {
  platform::Purchases& service = services().purchases;
  service.attach(PurchaseEvent::ConsumeSucceeded, "consumePurchase_successHandler",
                 [this](const PurchaseEventData& e) { consumePurchase_successHandler(e); });
  service.attach(PurchaseEvent::ConsumeFailed, "consumePurchase_failedHandler",
                 [this](const PurchaseEventData& e) { consumePurchase_failedHandler(e); });
}

void GameRoot::consumePack(int pack) {
  // A consume takes the store's copy: any copy not credited yet is credited first.
  deliverPending(pack);
  services().purchases.consumePurchase(recordOf(pack));
}

void GameRoot::gemEnd() {
  ClipRef mask = gemMask(*this);
  if (!buyCheck) {
    mask.gotoAndStop("off");
    return;
  }
  mask.gotoAndPlay("on_lp");
  addConsumeListeners();
  switch (storeCeck) {
    case 1:
    case 4:
      consumePack(1);
      storeCeck = 0;
      break;
    case 2:
    case 3:
      consumePack(storeCeck);
      savekakin();
      storeCeck = 0;
      break;
    default: gemMaskOff(); break;
  }
}

void GameRoot::gemEnd_fuel() {
  if (!buyCheck) return;
  se_play_jem();
  setJem();
  boundJem();
  addConsumeListeners();
  consumePack(1);
  storeCeck = 0;
}

void GameRoot::consumePurchase_successHandler(const PurchaseEventData&) {
  buyCheck = false;
  gemMaskOff();
  platform::Purchases& service = services().purchases;
  service.detach(PurchaseEvent::ConsumeSucceeded, "consumePurchase_successHandler");
  service.detach(PurchaseEvent::ConsumeFailed, "consumePurchase_failedHandler");
}

void GameRoot::consumePurchase_failedHandler(const PurchaseEventData&) {}

// The store picks the copy it consumes when it answers, so a record that came
// after the consume was asked for may be the one taken, and it is never
// pending again: it is credited here unless its token is in the ledger.
void GameRoot::creditConsumed(const PurchaseEventData& e) {
  if (!savedFieldsLoaded_) return;
  for (const Purchase& p : e.purchases) {
    if (p.state != TransactionState::Purchased) continue;
    if (const int gems = creditRecord(p); gems > 0) pendingShows.push_back(gems);
  }
}

// ---- Packs an earlier run left behind -----------------------------------------------------

void GameRoot::re_start() { finishPendingPurchase(); }

void GameRoot::finishPendingPurchase() {
  if (!_isSetup) return;
  deliverPending(0);
  ClipRef popup = townClip(*this, {"pj"});
  if (pendingShows.empty() || !popup) return;
  // A visit shows the town's resting frame more than once: an amount on
  // screen is never replaced, the next waits for a display after its tap.
  // The gems are saved already.
  if (popup->currentFrame() != 1) return;
  const std::int32_t amount = pendingShows.front();
  pendingShows.erase(pendingShows.begin());
  popup.gotoAndPlay(2);
  if (ClipRef field = townClip(*this, {"pj", "pj"})) field->text("jem").text = "+ " + std::to_string(amount);
}

void GameRoot::deliverPending(int onlyPack) {
  // A setup answered before start-up has read the gems: the next town display delivers.
  if (!savedFieldsLoaded_) return;
  for (const Purchase& p : services().purchases.pendingPurchases()) {
    const int pack = packOf(p);
    if (onlyPack != 0 && pack != onlyPack) continue;
    if (const int gems = creditRecord(p); gems > 0) pendingShows.push_back(gems);
    settleRecord(p);
  }
}

// ---- The ledger ---------------------------------------------------------------------------

void GameRoot::loadGemLedger() {
  if (gemLedgerLoaded_) return;
  gemLedgerLoaded_ = true;
  // A value of another type holds no token we could trust: the ledger starts empty.
  auto v = saveStore_.stored(kLedgerKey);
  const IntList* bytes = v ? std::get_if<IntList>(&*v) : nullptr;
  gemLedger = bytes ? decodeLedger(*bytes) : TextList{};
}

int GameRoot::creditRecord(const Purchase& p) {
  loadGemLedger();
  const int pack = packOf(p);
  const std::string key = ledgerKeyOf(p);
  if (pack == 0 || key.empty()) return 0;
  if (std::find(gemLedger.begin(), gemLedger.end(), key) != gemLedger.end()) return 0;
  const std::int32_t gems = kGems[pack - 1];
  jem = addCapped(jem, gems);
  gemLedger.push_back(key);
  saveStore_.put("s_jem", jem);
  saveStore_.put(kLedgerKey, encodeLedger(gemLedger));
  gemLedgerUnsaved_ = !saveStore_.flush(*this);
  // A large pack marks the player as a buyer however its purchase ends.
  if (pack >= 2) savekakin();
  return gems;
}

// Finishes a record once its credit is safely stored; until then the store keeps it pending.
bool GameRoot::settleRecord(const Purchase& p) {
  if (gemLedgerUnsaved_) gemLedgerUnsaved_ = !saveStore_.flush(*this);
  if (gemLedgerUnsaved_) return false;
  services().purchases.finishPurchase(p);
  return true;
}

}  // namespace zuvo
