/*
 * Stands in for a store's billing service, in memory. Calls write to a log and queue their
 * answers, which reach the attached handlers once deliver or deliverAll takes them from the queue.
 * A queued entry carries a ready event, or an effect that changes the records on delivery and may
 * send its own event. The switches and scripted outcomes are read when the call is made, while
 * ownership for a consume is looked up on delivery. Purchase records outlast restart, and
 * saveState and loadState carry them as text.
 */
#include "platform/stand_ins.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace zuvo::platform {

namespace {

// Indexed by the enum's value, so the order must follow TransactionState: Purchased is 2 and reads
// "purchased". stateNamed turns the index back into a state.
constexpr std::array<const char*, 9> kStateNames = {"purchasing", "deferred", "purchased", "cancelled", "failed",
                                                    "refunded",   "restored", "removed",   "not_allowed"};

const char* priceOf(std::size_t i) {
  static constexpr std::array<const char*, 3> prices = {"$0.99", "$4.99", "$49.99"};
  return i < prices.size() ? prices[i] : "$9.99";
}

PurchaseEventData eventOf(PurchaseEvent type) {
  PurchaseEventData e;
  e.type = type;
  return e;
}

}  // namespace

const char* stateName(TransactionState s) { return kStateNames[static_cast<std::size_t>(s)]; }

std::optional<TransactionState> stateNamed(std::string_view name) {
  for (std::size_t i = 0; i < kStateNames.size(); ++i) {
    if (name == kStateNames[i]) return static_cast<TransactionState>(i);
  }
  return std::nullopt;
}

std::optional<PurchaseError> errorNamed(std::string_view name) {
  if (name == "owned") return PurchaseError::ItemAlreadyOwned;
  if (name == "user_cancelled") return PurchaseError::UserCancelled;
  if (name == "response_cancelled") return PurchaseError::ResponseCancelled;
  if (name == "other") return PurchaseError::Other;
  return std::nullopt;
}

void SimulatedPurchases::attach(PurchaseEvent ev, std::string_view handler, Handler fn) {
  handlers_.attach(ev, handler, std::move(fn));
}

void SimulatedPurchases::detach(PurchaseEvent ev, std::string_view handler) { handlers_.detach(ev, handler); }

void SimulatedPurchases::setup(const std::string&) {
  log_.push_back("setup");
  // A late setup still succeeds; its answer is merely held until releaseLate.
  const bool ok = switches.setup != Answer::Fail;
  post({ok ? "setup succeeded" : "setup failed",
        eventOf(ok ? PurchaseEvent::SetupSucceeded : PurchaseEvent::SetupFailed), nullptr,
        switches.setup == Answer::Late});
}

void SimulatedPurchases::loadProducts(const std::vector<std::string>& ids, const std::vector<std::string>&) {
  log_.push_back("loadProducts " + std::to_string(ids.size()));
  if (switches.products == Catalogue::Fail) {
    post({"products failed", eventOf(PurchaseEvent::ProductsFailed), nullptr});
    return;
  }
  PurchaseEventData e = eventOf(PurchaseEvent::ProductsLoaded);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // None still answers with ProductsLoaded, holding an empty list.
    if (switches.products == Catalogue::None) break;
    // "some": the second pack alone, as a store that lists one product of three.
    if (switches.products == Catalogue::Some && i != 1) continue;
    // Title and price follow the place in the request, not the id: the second id becomes "Gems 2"
    // at $4.99, and a fourth would cost $9.99.
    Product p{ids[i], "Gems " + std::to_string(i + 1), priceOf(i), ""};
    p.text = "Product{id=" + p.id + ", price=" + p.price + "}";
    e.products.push_back(std::move(p));
  }
  post({"products loaded (" + std::to_string(e.products.size()) + ")", std::move(e), nullptr});
}

Purchase SimulatedPurchases::makeRecord(const std::string& productId, TransactionState state) {
  Purchase p;
  p.productId = productId;
  p.state = state;
  // Each record takes a number, whatever its state, and saveState keeps the counter, so tokens
  // stay distinct after a reload. With next_ at 7 this gives "GPA.test-7" and "token-7".
  const std::string n = std::to_string(next_++);
  p.orderId = "GPA.test-" + n;
  p.token = "token-" + n;
  p.text = "Purchase{product=" + productId + ", order=" + p.orderId + ", state=" + stateName(state) + "}";
  // Other states exist only in their event: they never count as owned, pending or paid.
  if (state == TransactionState::Purchased) records_.push_back({p});
  return p;
}

// Finishing does not matter here: a product stays owned until consumed. The pointer leads into
// records_, so use it before another record is added.
SimulatedPurchases::Record* SimulatedPurchases::owned(const std::string& productId) {
  for (auto& r : records_) {
    if (r.purchase.productId == productId && !r.consumed) return &r;
  }
  return nullptr;
}

SimulatedPurchases::Record* SimulatedPurchases::byToken(const std::string& token) {
  for (auto& r : records_) {
    if (r.purchase.token == token) return &r;
  }
  return nullptr;
}

void SimulatedPurchases::makePurchase(const std::string& productId, int quantity) {
  log_.push_back("makePurchase " + productId);
  // Refused before a scripted outcome is taken, so that outcome waits for the next purchase. A
  // quantity of 2 gives Other even when the product is owned.
  if (quantity != 1 || owned(productId)) {
    PurchaseEventData e = eventOf(PurchaseEvent::PurchaseFailed);
    e.error = quantity != 1 ? PurchaseError::Other : PurchaseError::ItemAlreadyOwned;
    post({"purchase failed", std::move(e), nullptr});
    return;
  }
  Outcome o;
  if (!outcomes_.empty()) {
    o = outcomes_.front();
    outcomes_.pop_front();
  }
  // The records come into being as the store's screen closes, not when it opens.
  const std::string what = o.failure ? "purchase failed" : std::string("purchases updated (") + stateName(o.state) + ")";
  post({what, std::nullopt, [this, productId, o] {
          if (o.failure) {
            PurchaseEventData e = eventOf(PurchaseEvent::PurchaseFailed);
            e.error = *o.failure;
            // A failure carries at most one record, even when o.records is 3.
            if (*o.failure == PurchaseError::Other && o.records > 0) e.purchases.push_back(makeRecord(productId, o.state));
            handlers_.deliver(e);
            return;
          }
          PurchaseEventData e = eventOf(PurchaseEvent::PurchasesUpdated);
          // A count of 0 still makes one record; a count of 2 puts two, with different tokens,
          // into one event.
          for (int i = 0; i < std::max(o.records, 1); ++i) e.purchases.push_back(makeRecord(productId, o.state));
          // Kept before the handlers run, so a handler may already ask for a repeat.
          lastUpdate_ = e;
          handlers_.deliver(e);
        }});
}

void SimulatedPurchases::unsolicited(const std::string& productId, TransactionState state) {
  PurchaseEventData e = eventOf(PurchaseEvent::PurchasesUpdated);
  // Made now rather than on delivery, so a purchased record is owned and pending while its event
  // still waits.
  e.purchases.push_back(makeRecord(productId, state));
  lastUpdate_ = e;
  post({std::string("purchases updated (") + stateName(state) + ")", std::move(e), nullptr});
}

bool SimulatedPurchases::repeatLastUpdate() {
  if (!lastUpdate_) return false;
  // The same records with the same tokens go out again; none is added.
  post({"purchases updated (again)", *lastUpdate_, nullptr});
  return true;
}

void SimulatedPurchases::finishPurchase(const Purchase& p) {
  log_.push_back("finishPurchase " + p.productId);
  // The record stays unfinished, so pendingPurchases keeps listing it.
  if (switches.finish == Answer::Fail) return;
  const std::string token = p.token;
  auto finish = [this, token] {
    // Found by token because one product may have several records; a token without a record
    // changes nothing.
    if (Record* r = byToken(token)) r->finished = true;
  };
  if (switches.finish == Answer::Late) {
    post({"finish " + p.productId, std::nullopt, finish, true});
  } else {
    finish();
  }
}

void SimulatedPurchases::consumePurchase(const Purchase& p) {
  log_.push_back("consumePurchase " + p.productId);
  const std::string id = p.productId;
  const bool fails = switches.consume == Answer::Fail;
  // The copy is taken when the answer comes, so a late answer sees what is owned then.
  auto answer = [this, id, fails] {
    // Matched by product id, not token: the first unconsumed record is taken, and none at all
    // means ConsumeFailed.
    Record* r = fails ? nullptr : owned(id);
    PurchaseEventData e = eventOf(r ? PurchaseEvent::ConsumeSucceeded : PurchaseEvent::ConsumeFailed);
    if (r) {
      r->consumed = true;
      e.purchases.push_back(r->purchase);
    }
    handlers_.deliver(e);
  };
  post({"consume " + id, std::nullopt, answer, switches.consume == Answer::Late});
}

std::vector<Purchase> SimulatedPurchases::pendingPurchases() {
  log_.push_back("pendingPurchases");
  std::vector<Purchase> out;
  for (const auto& r : records_) {
    if (!r.finished && !r.consumed) out.push_back(r.purchase);
  }
  return out;
}

void SimulatedPurchases::queryOwnedPurchases() { log_.push_back("queryOwnedPurchases"); }

std::size_t SimulatedPurchases::waiting() const { return queue_.size(); }

std::vector<std::string> SimulatedPurchases::describeWaiting() const {
  std::vector<std::string> out;
  for (const auto& w : queue_) out.push_back(w.what + (w.held ? " (late)" : ""));
  return out;
}

bool SimulatedPurchases::deliver(std::size_t index) {
  for (auto it = queue_.begin(); it != queue_.end(); ++it) {
    if (it->held) continue;
    // The index counts only entries that are not held: with a late one, A and B waiting, index 1
    // delivers B.
    if (index-- != 0) continue;
    Waiting w = std::move(*it);
    // Removed before anything runs, because a handler may post to the queue or clear it; the
    // iterator is not used again.
    queue_.erase(it);
    if (w.effect) w.effect();
    if (w.event) handlers_.deliver(*w.event);
    return true;
  }
  return false;
}

// Answers that handlers post along the way are delivered in the same run; held ones stay.
int SimulatedPurchases::deliverAll() {
  int n = 0;
  while (deliver(0)) ++n;
  return n;
}

void SimulatedPurchases::releaseLate() {
  // Frees only what waits now, without delivering it; later late answers are held again.
  for (auto& w : queue_) w.held = false;
}

void SimulatedPurchases::restart() {
  handlers_ = PurchaseHandlers();
  // A purchase still waiting here is lost and leaves no record, since its records are made on
  // delivery.
  queue_.clear();
  lastUpdate_.reset();
}

// Counts consumed records too.
int SimulatedPurchases::paid(const std::string& productId) const {
  return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                         [&](const Record& r) { return r.purchase.productId == productId; }));
}

// One record a line: token, order, product, finished, consumed.
std::string SimulatedPurchases::saveState() const {
  std::ostringstream out;
  out << "zuvo-test-store 1 " << next_ << '\n';
  for (const auto& r : records_) {
    // Reads like "token-1 GPA.test-1 gems 1 0". loadState splits on whitespace, so a product id
    // must contain none.
    out << r.purchase.token << ' ' << r.purchase.orderId << ' ' << r.purchase.productId << ' ' << r.finished << ' '
        << r.consumed << '\n';
  }
  return out.str();
}

bool SimulatedPurchases::loadState(const std::string& text) {
  std::istringstream in(text);
  std::string magic;
  int version = 0;
  long long next = 0;
  if (!(in >> magic >> version >> next) || magic != "zuvo-test-store" || version != 1 || next < 1) return false;
  // Filled aside, so a refused text leaves the present records and counter untouched.
  std::vector<Record> records;
  Record r;
  int finished = 0;
  int consumed = 0;
  while (in >> r.purchase.token >> r.purchase.orderId >> r.purchase.productId >> finished >> consumed) {
    // The state is not in the text, because makeRecord keeps only purchased records.
    r.purchase.state = TransactionState::Purchased;
    r.purchase.text = "Purchase{product=" + r.purchase.productId + ", order=" + r.purchase.orderId + ", state=purchased}";
    r.finished = finished != 0;
    r.consumed = consumed != 0;
    records.push_back(r);
  }
  // A word where a flag belongs, such as "yes", stops the loop before the end of the text, and the
  // whole load is refused.
  if (!in.eof()) return false;
  records_ = std::move(records);
  next_ = next;
  return true;
}

}  // namespace zuvo::platform
