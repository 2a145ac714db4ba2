/*
 * Plays the part of a purchase store inside the process. Requests are logged and their answers
 * wait in queue_, each holding an event, an effect to run, or both kinds of field with one empty;
 * deliver hands them to the attached handlers in an order the caller picks. The switches and the
 * queued outcomes decide how requests turn out, and answers marked late stay held until
 * releaseLate. Purchased records live in records_ and outlast restart, and saveState and loadState
 * carry them and the counter next_ as text between runs.
 */
#include "platform/stand_ins.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace zuvo::platform {

namespace {

// Indexed by the value of TransactionState in both directions, so the order here must match the
// enum's.
constexpr std::array<const char*, 9> kStateNames = {"purchasing", "deferred", "purchased", "cancelled", "failed",
                                                    "refunded",   "restored", "removed",   "not_allowed"};

// Prices go by position in the request, not by product: the fourth id and all after it cost $9.99.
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

// Only Fail gives a failure; Late is a success that waits held until releaseLate.
void SimulatedPurchases::setup(const std::string&) {
  log_.push_back("setup");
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
    // None still ends in ProductsLoaded, with an empty list, which a game must tell apart from
    // ProductsFailed.
    if (switches.products == Catalogue::None) break;
    // "some": the second pack alone, as a store that lists one product of three.
    if (switches.products == Catalogue::Some && i != 1) continue;
    Product p{ids[i], "Gems " + std::to_string(i + 1), priceOf(i), ""};
    p.text = "Product{id=" + p.id + ", price=" + p.price + "}";
    e.products.push_back(std::move(p));
  }
  // Set at the request, before the event is delivered; a failed load returns earlier and leaves
  // the former catalogue in place.
  catalogue_ = e.products;
  post({"products loaded (" + std::to_string(e.products.size()) + ")", std::move(e), nullptr});
}

Purchase SimulatedPurchases::makeRecord(const std::string& productId, TransactionState state) {
  Purchase p;
  p.productId = productId;
  p.state = state;
  // Every record takes a number, whatever its state, so tokens do not repeat. With series_ "A" and
  // next_ at 7 the token is "token-A-7" and next_ becomes 8.
  const std::string n = (series_.empty() ? "" : series_ + "-") + std::to_string(next_++);
  p.orderId = "GPA.test-" + n;
  p.token = "token-" + n;
  p.text = "Purchase{product=" + productId + ", order=" + p.orderId + ", state=" + stateName(state) + "}";
  // Other states reach the game only as the returned copy: owned, pendingPurchases and paid never
  // see them. The change is still announced below, because next_ has moved and is part of the
  // saved state.
  if (state == TransactionState::Purchased) records_.push_back({p});
  // Kept before the game hears of it: a credit never outlives its record.
  if (changed_) changed_();
  return p;
}

// Finishing a purchase does not free its product; only consuming does. The pointer leads into
// records_, so it must not be kept across a makeRecord, which may move the records.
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
  // A refused request leaves the queue of outcomes alone, so the next scripted outcome still goes
  // to the next request that passes.
  if (quantity != 1 || owned(productId)) {
    PurchaseEventData e = eventOf(PurchaseEvent::PurchaseFailed);
    e.error = quantity != 1 ? PurchaseError::Other : PurchaseError::ItemAlreadyOwned;
    post({"purchase failed", std::move(e), nullptr});
    return;
  }
  // With no outcome queued, the defaults of Outcome apply.
  Outcome o;
  if (!outcomes_.empty()) {
    o = outcomes_.front();
    outcomes_.pop_front();
  }
  // The records come into being as the store's screen closes, not when it opens.
  const std::string what = o.failure ? "purchase failed" : std::string("purchases updated (") + stateName(o.state) + ")";
  // The outcome is captured by value and carried out on delivery. If restart clears the queue
  // first, no record was made and nothing was bought.
  post({what, std::nullopt, [this, productId, o] {
          if (o.failure) {
            PurchaseEventData e = eventOf(PurchaseEvent::PurchaseFailed);
            e.error = *o.failure;
            // Only an Other failure can carry a purchase, and then a single one, however many
            // records the outcome asks for.
            if (*o.failure == PurchaseError::Other && o.records > 0) e.purchases.push_back(makeRecord(productId, o.state));
            handlers_.deliver(e);
            return;
          }
          PurchaseEventData e = eventOf(PurchaseEvent::PurchasesUpdated);
          // An outcome with zero records still yields one, so an update from here is never empty.
          for (int i = 0; i < std::max(o.records, 1); ++i) e.purchases.push_back(makeRecord(productId, o.state));
          lastUpdate_ = e;
          handlers_.deliver(e);
        }});
}

// Unlike makePurchase, the record exists at once, before the event is delivered, so a restart in
// between loses the event but keeps a purchased record.
void SimulatedPurchases::unsolicited(const std::string& productId, TransactionState state) {
  PurchaseEventData e = eventOf(PurchaseEvent::PurchasesUpdated);
  e.purchases.push_back(makeRecord(productId, state));
  lastUpdate_ = e;
  post({std::string("purchases updated (") + stateName(state) + ")", std::move(e), nullptr});
}

// Sends the same orders and tokens again and makes no new record. Returns false if there has been
// no update since the start or the last restart.
bool SimulatedPurchases::repeatLastUpdate() {
  if (!lastUpdate_) return false;
  post({"purchases updated (again)", *lastUpdate_, nullptr});
  return true;
}

void SimulatedPurchases::finishPurchase(const Purchase& p) {
  log_.push_back("finishPurchase " + p.productId);
  // A failed finish tells the game nothing; the purchase simply stays in pendingPurchases.
  if (switches.finish == Answer::Fail) return;
  const std::string token = p.token;
  // Looks the record up by token when it runs, since a late finish may run after records_ has
  // changed. An unknown or already finished token changes nothing and announces nothing.
  auto finish = [this, token] {
    Record* r = byToken(token);
    if (!r || r->finished) return;
    r->finished = true;
    if (changed_) changed_();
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
  // Failure is settled at the request, so changing the switch later does not alter an answer
  // already waiting.
  const bool fails = switches.consume == Answer::Fail;
  // The copy is taken when the answer comes, so a late answer sees what is owned then.
  auto answer = [this, id, fails] {
    Record* r = fails ? nullptr : owned(id);
    PurchaseEventData e = eventOf(r ? PurchaseEvent::ConsumeSucceeded : PurchaseEvent::ConsumeFailed);
    if (r) {
      r->consumed = true;
      e.purchases.push_back(r->purchase);
    }
    // From here r is only tested for null, not followed: a handler may have added records and
    // moved the one it points to.
    handlers_.deliver(e);
    // Kept only once the game has had the consumed copy: a run cut off
    // before finds it still owned, not gone uncredited.
    if (r && changed_) changed_();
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

// The index counts only answers that are not held. With a held A, then B and C, deliver(1) gives
// C. Returns false when too few are free.
bool SimulatedPurchases::deliver(std::size_t index) {
  for (auto it = queue_.begin(); it != queue_.end(); ++it) {
    if (it->held) continue;
    if (index-- != 0) continue;
    // Taken out of the queue before it runs, because the effect or a handler may post new answers
    // and invalidate the iterator.
    Waiting w = std::move(*it);
    queue_.erase(it);
    if (w.effect) w.effect();
    if (w.event) handlers_.deliver(*w.event);
    return true;
  }
  return false;
}

// Also delivers what handlers post along the way, so it ends only once they stop asking for more.
// Held answers stay.
int SimulatedPurchases::deliverAll() {
  int n = 0;
  while (deliver(0)) ++n;
  return n;
}

void SimulatedPurchases::releaseLate() {
  for (auto& w : queue_) w.held = false;
}

// Records, the counter, switches and scripted outcomes remain. A late finish still in the queue is
// lost, so its purchase is pending again in the next run.
void SimulatedPurchases::restart() {
  handlers_ = PurchaseHandlers();
  queue_.clear();
  lastUpdate_.reset();
}

// Counts consumed records too: it tells how often the product was bought, not whether it is owned.
int SimulatedPurchases::paid(const std::string& productId) const {
  return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                         [&](const Record& r) { return r.purchase.productId == productId; }));
}

// One record a line: token, order, product, finished, consumed.
std::string SimulatedPurchases::saveState() const {
  std::ostringstream out;
  out << "zuvo-test-store 1 " << next_ << '\n';
  for (const auto& r : records_) {
    // Fields are split on whitespace when read back, so none may be empty or contain a space.
    out << r.purchase.token << ' ' << r.purchase.orderId << ' ' << r.purchase.productId << ' ' << r.finished << ' '
        << r.consumed << '\n';
  }
  return out.str();
}

namespace {

// A counter far below the top of its type: no run of purchases reaches it,
// and a file that claims more is damaged.
constexpr long long kCounterTop = 1LL << 53;

// The number a token ends in ("token-7", "token-SERIES-7"), if below the top.
std::optional<long long> tokenNumber(const std::string& token) {
  const auto dash = token.rfind('-');
  if (dash == std::string::npos || dash + 1 == token.size()) return std::nullopt;
  long long n = 0;
  for (std::size_t i = dash + 1; i < token.size(); ++i) {
    const char c = token[i];
    // Checked before multiplying, so n stays below kCounterTop and cannot overflow, however many
    // digits follow.
    if (c < '0' || c > '9' || n >= kCounterTop / 10) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

bool flag(const std::string& word, bool& out) {
  if (word != "0" && word != "1") return false;
  out = word == "1";
  return true;
}

}  // namespace

// Keeps every sound line even when others are damaged. Returns the reasons joined by commas, or an
// empty string if nothing was wrong.
std::string SimulatedPurchases::loadState(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  std::vector<std::string> damage;
  long long next = 0;
  std::getline(in, line);
  bool headerIsRecord = false;
  {
    std::istringstream header(line);
    std::string magic, rest;
    int version = 0;
    if (!(header >> magic >> version >> next) || magic != "zuvo-test-store" || version != 1 || (header >> rest)) {
      damage.push_back("no header of ours");
      // Zero marks the counter as unknown: the comparison with the tokens is skipped and next_
      // comes from them alone.
      next = 0;
      headerIsRecord = true;  // the header lost, its first line may be a record
    } else if (next < 1 || next >= kCounterTop) {
      damage.push_back("a counter out of range");
      next = 0;
    }
  }
  std::vector<Record> records;
  int dropped = 0;
  long long past = 1;  // the least counter that repeats no token read
  // After a lost header the first pass reuses the line already read instead of fetching another.
  for (bool again = headerIsRecord; again || std::getline(in, line); again = false) {
    std::istringstream fields(line);
    Record r;
    std::string finished, consumed, extra;
    const bool whole = static_cast<bool>(fields >> r.purchase.token >> r.purchase.orderId >> r.purchase.productId >>
                                         finished >> consumed) &&
                       !(fields >> extra) && flag(finished, r.finished) && flag(consumed, r.consumed);
    // Tokens identify records in byToken, so the first line with a token wins and a repeat counts
    // as dropped.
    const bool repeated = whole && std::any_of(records.begin(), records.end(), [&](const Record& o) {
                            return o.purchase.token == r.purchase.token;
                          });
    if (!whole || repeated) {
      // A first line that is neither header nor record is told as the header lost.
      if (!again && line.find_first_not_of(" \t\r") != std::string::npos) ++dropped;
      continue;
    }
    // The state is not in the file; it need not be, as makeRecord keeps only purchased records.
    r.purchase.state = TransactionState::Purchased;
    r.purchase.text = "Purchase{product=" + r.purchase.productId + ", order=" + r.purchase.orderId + ", state=purchased}";
    for (const std::string* id : {&r.purchase.token, &r.purchase.orderId}) {
      if (auto n = tokenNumber(*id)) past = std::max(past, *n + 1);
    }
    records.push_back(std::move(r));
  }
  if (dropped > 0) damage.push_back(std::to_string(dropped) + (dropped == 1 ? " line" : " lines") + " not of ours");
  if (next != 0 && next < past) damage.push_back("a counter below its tokens");
  records_ = std::move(records);
  // Takes the higher of the two, so new tokens cannot repeat loaded ones. A header counter of 5
  // with a "token-7" gives 8, and the mismatch is reported.
  next_ = std::max(next, past);
  std::string why;
  for (const auto& d : damage) why += (why.empty() ? "" : ", ") + d;
  return why;
}

}  // namespace zuvo::platform
