#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/root_frames.h"
#include "platform/store_records_file.h"
#include "world/world.h"

namespace zuvo {
namespace {

using platform::PurchaseError;
using platform::SimulatedPurchases;
using platform::TransactionState;
using test::Start;
using test::World;

const std::string kId1 = GameRoot::TEST_PRODUCT_ID_1_ANDROID;
const std::string kId2 = GameRoot::TEST_PRODUCT_ID_2_ANDROID;
const std::string kId3 = GameRoot::TEST_PRODUCT_ID_3_ANDROID;

// What a run leaves for the next: the device's copy of the save and the store's records.
struct Device {
  platform::MemoryStore::Image save;
  std::string store;
};

// One run of the game on a loaded save, with the test store switched on and
// the town's purchase mask and pending pop-up in place.
struct GameRun {
  std::unique_ptr<World> w;
  GameRoot* g = nullptr;
  SimulatedPurchases* s = nullptr;

  explicit GameRun(const Device* from = nullptr, bool withScreens = true) {
    test::StoreSeed seed;
    if (from) {
      seed = [image = from->save](platform::MemoryStore& m) {
        for (const auto& [k, v] : image) m.set(k, v);
        m.flush();  // what the device held
      };
    }
    w = std::make_unique<World>(test::Options(Start::Loaded, seed));
    g = w->root.get();
    g->makeSounds();
    s = &w->si.purchases;
    s->switches.supported = true;
    if (from) {
      EXPECT_EQ(s->loadState(from->store), "");
    }
    // The town, where the purchase mask and the pending pop-up stand.
    if (withScreens) g->gotoAndStop(kTownFirst);
  }

  Device leave() const {
    return {w->si.memoryStore.flushedImage(), s->saveState()};
  }

  // Start-up's request, answered.
  void open() {
    g->start();
    s->deliverAll();
  }
  std::string mask() const { return g->stage_t.child("gemmask").currentLabel(); }
  std::string popupText() const {
    auto field = g->stage_t.find("pj.pj");
    const auto* t = field ? field->findText("jem") : nullptr;
    return t ? t->text : "";
  }
  int consumes(const std::string& id) const {
    const auto& log = s->log();
    return static_cast<int>(std::count(log.begin(), log.end(), "consumePurchase " + id));
  }
  int savedJem() const {
    const auto& image = w->si.memoryStore.flushedImage();
    auto it = image.find("s_jem");
    return it == image.end() ? -1 : std::get<std::int32_t>(it->second);
  }
};

TEST(PurchaseSetup, PricesFillTheirPacksSlotsAndOnlyAnAndroidStoreSells) {
  using C = SimulatedPurchases::Catalogue;
  const struct {
    const char* what;
    bool supported;
    std::string name;
    C catalogue;
    std::vector<std::string> prices;
  } cases[] = {
      {"all", true, "Android", C::All, {"$0.99", "$4.99", "$49.99"}},
      {"pack 2 alone", true, "Android", C::Some, {"", "$4.99"}},
      {"none", true, "Android", C::None, {}},
      {"failing", true, "Android", C::Fail, {}},
      {"another store", true, "iOS", C::All, {}},
      {"unsupported", false, "Android", C::All, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameRun r;
    r.s->switches.supported = c.supported;
    r.s->switches.name = c.name;
    r.s->switches.products = c.catalogue;
    r.open();
    EXPECT_EQ(r.g->priceStringArr, c.prices);
    EXPECT_EQ(r.g->_isSetup, c.supported);
    const auto& log = r.s->log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "setup"), c.supported ? 1 : 0);
    // Once set up, a later start loads nothing again, even after a failed load.
    r.open();
    EXPECT_EQ(std::count(log.begin(), log.end(), "setup"), c.supported ? 1 : 0);
    EXPECT_LE(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("loadProducts", 0) == 0; }),
              1);
  }
}

TEST(PurchaseSetup, AFailedSetupIsAskedForAgainAtTheNextStart) {
  GameRun r;
  r.s->switches.setup = SimulatedPurchases::Answer::Fail;
  r.open();
  EXPECT_FALSE(r.g->_isSetup);
  r.s->switches.setup = SimulatedPurchases::Answer::Ok;
  r.open();
  EXPECT_TRUE(r.g->_isSetup);
  EXPECT_EQ(r.g->priceStringArr.size(), 3u);
}

// The two orders in which the store's answer and the return to the game come.
TEST(GemShopPurchase, Pack2EndsCreditedOnceAndConsumedInEitherOrder) {
  for (bool updateFirst : {true, false}) {
    SCOPED_TRACE(updateFirst ? "update first" : "reactivation first");
    GameRun r;
    r.open();
    r.g->osAndroid = true;
    r.g->jem = 5;
    r.g->gemGet60();
    EXPECT_EQ(r.mask(), "on");
    r.s->deliver(0);  // the leftover consume finds no copy
    // The store's screen is up and the app away; its update and the return come in either order.
    auto back = [&] { r.g->appActivateHandler(); };
    if (updateFirst) {
      r.s->deliverAll();
      EXPECT_EQ(r.g->jem, 605);
      back();
    } else {
      back();
      r.w->ticks(10);
      r.s->deliverAll();
      EXPECT_EQ(r.g->jem, 605);
      r.w->ticks(40);
      EXPECT_EQ(r.mask(), "on");
      // Credited and waiting: the close button ends the wait, and the next try
      // at the pack consumes the copy before the player cancels it.
      ASSERT_TRUE(r.w->stage.tap(*r.g->stage_t.find("gemmask.btn.btn").get()));
      EXPECT_EQ(r.mask(), "off");
      r.s->queueOutcome({TransactionState::Purchased, 1, PurchaseError::UserCancelled});
      r.g->gemGet60();
      r.s->deliverAll();
      back();
    }
    r.w->ticks(200);
    r.s->deliverAll();
    r.w->ticks(200);
    EXPECT_EQ(r.mask(), "off");
    EXPECT_EQ(r.g->jem, 605);
    EXPECT_EQ(r.savedJem(), 605);
    EXPECT_TRUE(r.g->kakin);
    EXPECT_FALSE(r.g->buyCheck);
    EXPECT_EQ(r.consumes(kId2), 2);  // a leftover's that found none, and the bought copy's
    ASSERT_EQ(r.s->records().size(), 1u);
    EXPECT_TRUE(r.s->records()[0].consumed);
    EXPECT_TRUE(r.s->records()[0].finished);
  }
}

TEST(GemShopPurchase, EndedWithoutGemsTurnsTheMaskOffAndTellsTheRefuelPopUp) {
  for (TransactionState st : {TransactionState::Cancelled, TransactionState::Failed, TransactionState::NotAllowed}) {
    GameRun r;
    r.open();
    r.s->queueOutcome({st});
    r.g->gemGet600();
    r.s->deliverAll();
    EXPECT_EQ(r.mask(), "off");
    EXPECT_EQ(r.g->storeCeck, 0);
    EXPECT_TRUE(r.g->fuelChancelCheck);
    EXPECT_EQ(r.g->jem, 0);
  }
  GameRun r;
  r.open();
  r.s->queueOutcome({TransactionState::Purchased, 1, PurchaseError::UserCancelled});
  r.g->gemGet10();
  r.s->deliverAll();
  EXPECT_TRUE(r.g->fuelChancelCheck);
  EXPECT_EQ(r.mask(), "on");
}

TEST(GemShopPurchase, NoNetworkShowsTheNoticeAndAsksNothing) {
  GameRun r;
  r.open();
  r.w->si.network.setReachable(false);
  r.g->gemGet60();
  EXPECT_EQ(r.mask(), "wifi");
  EXPECT_TRUE(r.g->switchGem);
  EXPECT_EQ(r.g->storeCeck, 2);
  EXPECT_EQ(r.consumes(kId2), 0);
  r.w->ticks(70);
  EXPECT_EQ(r.mask(), "off");
}

// Each row: a road through the store's faults and restarts; the gems it must end with.
TEST(OnceOnly, EveryPaidRecordIsCreditedExactlyOnce) {
  const struct {
    const char* what;
    std::function<void(GameRun&)> road;
    int jem;
  } rows[] = {
      {"an update nobody asked for",
       [](GameRun& r) {
         r.s->unsolicited(kId3);
         r.s->deliverAll();
       },
       6000},
      {"several records in one update, each by its own pack",
       [](GameRun& r) {
         r.s->queueOutcome({TransactionState::Purchased, 2});
         r.g->gemGet10();
         r.s->deliverAll();
       },
       200},
      {"the same update twice",
       [](GameRun& r) {
         r.g->gemGet10();
         r.s->deliverAll();
         r.s->repeatLastUpdate();
         r.s->deliverAll();
       },
       100},
      {"an update, then the same record as pending",
       [](GameRun& r) {
         r.s->switches.finish = SimulatedPurchases::Answer::Fail;
         r.g->gemGet60();
         r.s->deliverAll();
         r.g->re_start();
         EXPECT_TRUE(r.g->pendingShows.empty());
       },
       600},
      {"a failed finish, then a restart: nothing added and the record finished",
       [](GameRun& r) {
         r.s->switches.finish = SimulatedPurchases::Answer::Fail;
         r.g->gemGet10();
         r.s->deliverAll();
         Device d = r.leave();
         r = GameRun(&d);
         r.open();
         EXPECT_TRUE(r.s->records()[0].finished);
       },
       100},
      {"a pending copy not credited yet is credited before the purchase consumes it",
       [](GameRun& r) {
         r.s->unsolicited(kId1);  // its update is still on its way
         r.g->gemGet10();
         EXPECT_EQ(r.g->jem, 100);
         r.s->deliverAll();  // the store still held the copy: "already owned"
         EXPECT_TRUE(r.s->records()[0].consumed);
       },
       100},
      {"a copy that came after the consume was asked for is the one consumed, and its update never comes",
       [](GameRun& r) {
         r.s->switches.consume = SimulatedPurchases::Answer::Late;
         r.g->gemGet10();      // its leftover consume finds nothing pending to credit first
         r.s->unsolicited(kId1);  // bought elsewhere; its update is still on its way
         r.s->releaseLate();
         r.s->deliver(0);      // the consume's answer takes that copy
         ASSERT_TRUE(r.s->records()[0].consumed);
         EXPECT_EQ(r.g->pendingShows, std::vector<std::int32_t>{100});
       },
       100},
      {"a failed flush at the credit: the next run credits it",
       [](GameRun& r) {
         r.w->si.memoryStore.failNextFlush(3);  // every flush of the credit, the buyer mark and the finish
         r.g->gemGet600();
         r.s->deliverAll();
         EXPECT_FALSE(r.s->records()[0].finished);
         Device d = r.leave();
         r = GameRun(&d);
         r.open();
         EXPECT_TRUE(r.s->records()[0].finished);
       },
       6000},
      {"the other error with a purchased record: credited, then finished",
       [](GameRun& r) {
         r.s->queueOutcome({TransactionState::Purchased, 1, PurchaseError::Other});
         r.g->gemGet10();
         r.s->deliverAll();
         EXPECT_TRUE(r.s->records()[0].finished);
       },
       100},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    GameRun r;
    r.open();
    row.road(r);
    EXPECT_EQ(r.g->jem, row.jem);
    EXPECT_EQ(r.savedJem(), row.jem);
    Device d = r.leave();
    GameRun next(&d);
    next.open();
    next.g->re_start();
    EXPECT_EQ(next.g->jem, row.jem) << "after a restart";
  }
}

// A ledger of another type, or with stray bytes, is read as far as it can be and written whole at the next credit.
TEST(OnceOnly, ALedgerOfTheWrongTypeStartsEmptyAndIsWrittenAnew) {
  for (platform::StoreValue bad : {platform::StoreValue(std::int32_t{5}), platform::StoreValue(IntList{-7, 300, 0, 0})}) {
    Device d{{{"s_gemLedger", bad}}, "zuvo-test-store 1 1\n"};
    GameRun r(&d);
    r.open();
    r.s->unsolicited(kId2);
    r.s->deliverAll();
    EXPECT_EQ(r.g->jem, 600);
    EXPECT_EQ(r.g->gemLedger, TextList{"token-1"});
    EXPECT_TRUE(std::holds_alternative<IntList>(r.w->si.memoryStore.flushedImage().at("s_gemLedger")));
  }
}

TEST(PendingPurchases, TwoPacksShowOneAtEachTownDisplay) {
  GameRun first;
  first.open();
  // Bought while the game was away: the updates never reached it.
  first.s->unsolicited(kId1);
  first.s->unsolicited(kId3);
  Device d = first.leave();
  GameRun r(&d);
  r.open();
  EXPECT_EQ(r.g->jem, 6100);  // credited as soon as the store is set up
  EXPECT_EQ(r.savedJem(), 6100);
  EXPECT_TRUE(r.g->kakin);
  r.g->re_start();
  EXPECT_EQ(r.popupText(), "+ 100");
  r.w->ticks(10);
  EXPECT_EQ(r.g->stage_t.child("pj").currentFrame(), 9);
  ASSERT_TRUE(r.w->stage.tap(*r.g->stage_t.find("pj.btn").get()));
  EXPECT_EQ(r.g->stage_t.child("pj").currentFrame(), 1);
  r.g->re_start();
  EXPECT_EQ(r.popupText(), "+ 6000");
  r.g->re_start();
  EXPECT_EQ(r.g->jem, 6100);
}

// A visit runs the town's resting frame twice (made, then the root's rest):
// the second run keeps the amount on screen, and the next waits for its own display.
TEST(PendingPurchases, AVisitShowsOneAmountAndKeepsIt) {
  GameRun first;
  first.open();
  first.s->unsolicited(kId1);
  first.s->unsolicited(kId3);
  Device d = first.leave();
  GameRun r(&d, false);
  r.open();
  r.g->gotoAndStop(kTownFirst);
  EXPECT_EQ(r.popupText(), "+ 100");
  r.w->ticks(4);
  r.g->gotoAndStop(286);  // the root's rest sends the town to "st" again
  EXPECT_EQ(r.popupText(), "+ 100");
  r.w->ticks(10);
  ASSERT_EQ(r.g->stage_t.child("pj").currentFrame(), 9);
  ASSERT_TRUE(r.w->stage.tap(*r.g->stage_t.find("pj.btn").get()));
  r.g->stage_t.gotoAndStop("st2");  // back from a place
  EXPECT_EQ(r.popupText(), "+ 6000");
  r.w->ticks(10);
  ASSERT_TRUE(r.w->stage.tap(*r.g->stage_t.find("pj.btn").get()));
  r.g->stage_t.gotoAndStop("st2");
  EXPECT_EQ(r.g->stage_t.child("pj").currentFrame(), 1) << "nothing shown twice";
  EXPECT_EQ(r.g->jem, 6100);
}

// A store that answers the setup at once answers before start-up has read the
// saved gems: the pending pack waits for the town, and no gem is lost.
TEST(PendingPurchases, ASetupAnsweredBeforeTheLoadsLosesNoGems) {
  GameRun first;
  first.open();
  first.s->unsolicited(kId2);
  Device d = first.leave();
  d.save["s_jem"] = std::int32_t{100};
  World w(test::Options(Start::Launch, [image = d.save](platform::MemoryStore& m) {
    for (const auto& [k, v] : image) m.set(k, v);
    test::seenOpening(m);
    m.flush();
  }));
  SimulatedPurchases& s = w.si.purchases;
  s.switches.supported = true;
  ASSERT_EQ(s.loadState(d.store), "");
  for (int i = 0; i < 10; ++i) {
    s.deliverAll();  // between every two frames, as the desktop's store
    w.ticks(1);
  }
  ASSERT_TRUE(w.root->_isSetup);
  ASSERT_TRUE(w.settle());
  EXPECT_EQ(w.root->jem, 700);
  const auto& image = w.si.memoryStore.flushedImage();
  EXPECT_EQ(std::get<std::int32_t>(image.at("s_jem")), 700);
  const platform::Clip* popup = w.root->stage_t.find("pj.pj").get();
  ASSERT_TRUE(popup && popup->findText("jem"));
  EXPECT_EQ(popup->findText("jem")->text, "+ 600");
  EXPECT_TRUE(s.pendingPurchases().empty());
}

TEST(PendingPurchases, NoScreenHoldsBackACredit) {
  GameRun first;
  first.open();
  first.s->unsolicited(kId2);
  Device d = first.leave();
  GameRun r(&d, false);
  r.open();
  r.g->re_start();
  r.g->jemBuyEf();
  r.g->gemMaskOn();
  EXPECT_EQ(r.g->jem, 600);
}

TEST(RefuelPack, CreditsAtTheUpdateAndRefreshesAtTheMasksEnd) {
  GameRun r;
  r.open();
  r.g->gemGet10_fuel();
  EXPECT_EQ(r.mask(), "off");
  r.s->deliverAll();
  EXPECT_EQ(r.g->jem, 100);
  EXPECT_EQ(r.mask(), "off");
  EXPECT_TRUE(r.g->buyCheck);
  const int before = r.consumes(kId1);
  r.g->gemEnd_fuel();
  EXPECT_EQ(r.consumes(kId1), before + 1);
  EXPECT_EQ(r.g->storeCeck, 0);
  r.s->deliverAll();
  EXPECT_FALSE(r.g->buyCheck);

  r.w->si.network.setReachable(false);
  r.g->gemGet10_fuel();
  EXPECT_TRUE(r.g->fuelNonetwork);
  EXPECT_EQ(r.mask(), "off");
}

// The dice of a soak and one purchase of it: the store's switches for it, a
// pack tap or a record bought elsewhere, and the store's answers delivered in
// a shuffled order, now and then letting late ones through, until none wait
// or `stop` says the run is over.
struct SoakDice {
  std::mt19937 rnd;
  bool chance(int percent) { return static_cast<int>(rnd() % 100) < percent; }
  SimulatedPurchases::Answer answer() {
    using A = SimulatedPurchases::Answer;
    return chance(70) ? A::Ok : (chance(50) ? A::Fail : A::Late);
  }

  void purchase(GameRoot& g, SimulatedPurchases& s, platform::MemoryStore& save, bool declines,
                const std::function<bool()>& stop = nullptr) {
    static const std::string ids[] = {kId1, kId2, kId3};
    s.switches.finish = answer();
    s.switches.consume = answer();
    save.failNextFlush(chance(5) ? 1 : 0);
    const int pack = static_cast<int>(rnd() % 3);
    if (chance(10)) {
      s.unsolicited(ids[pack]);
    } else {
      if (chance(10)) s.queueOutcome({TransactionState::Purchased, 2, std::nullopt});
      if (declines && chance(10)) s.queueOutcome({TransactionState::Purchased, 1, PurchaseError::UserCancelled});
      if (pack == 0) g.gemGet10();
      if (pack == 1) g.gemGet60();
      if (pack == 2) g.gemGet600();
    }
    if (chance(20)) s.repeatLastUpdate();
    while (s.waiting() > 0 && !(stop && stop())) {
      if (chance(20)) s.releaseLate();
      std::size_t free = 0;
      for (const auto& w : s.describeWaiting()) free += w.find("(late)") == std::string::npos;
      if (free == 0) {
        s.releaseLate();
        continue;
      }
      s.deliver(rnd() % free);
    }
  }
};

// A thousand purchases through every fault the store can make; at the end
// every paid record is in the gems once and in the ledger once.
TEST(PurchaseSoak, AThousandPurchasesWithFaultsCreditEachPaidRecordOnce) {
  SoakDice dice{std::mt19937(20261227)};
  auto chance = [&](int percent) { return dice.chance(percent); };
  using A = SimulatedPurchases::Answer;
  auto r = std::make_unique<GameRun>();
  r->open();
  const std::vector<std::string> ids = {kId1, kId2, kId3};
  const std::map<std::string, int> gems = {{kId1, 100}, {kId2, 600}, {kId3, 6000}};
  for (int i = 0; i < 1000; ++i) {
    GameRun& run = *r;
    dice.purchase(*run.g, *run.s, run.w->si.memoryStore, false);
    if (chance(30)) run.g->gemEnd();
    if (chance(20)) run.g->re_start();
    if (chance(3)) {
      Device d = run.leave();
      r = std::make_unique<GameRun>(&d);
      r->open();
    }
  }
  // A last calm run delivers whatever is still pending.
  r->s->switches.finish = A::Ok;
  Device d = r->leave();
  GameRun last(&d);
  last.open();
  last.g->loadGemLedger();
  long long paid = 0;
  for (const auto& id : ids) paid += static_cast<long long>(last.s->paid(id)) * gems.at(id);
  EXPECT_EQ(last.g->jem, paid);
  for (const auto& rec : last.s->records()) {
    EXPECT_EQ(std::count(last.g->gemLedger.begin(), last.g->gemLedger.end(), rec.purchase.token), 1)
        << rec.purchase.token;
  }
  EXPECT_EQ(last.g->gemLedger.size(), last.s->records().size());
}

// ---- The test store's file across kills and damage ----------------------------------

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The tokens of the ledger a save holds.
std::set<std::string> ledgerOf(const platform::MemoryStore::Image& save) {
  std::set<std::string> out;
  auto it = save.find("s_gemLedger");
  if (it == save.end()) return out;
  std::string cur;
  for (std::int32_t b : std::get<IntList>(it->second)) {
    if (b != 0) {
      cur.push_back(static_cast<char>(b));
    } else if (!cur.empty()) {
      out.insert(cur);
      cur.clear();
    }
  }
  return out;
}

// A launch of the game with the store's records in a file beside its save,
// as both programs keep them. It can be killed at a chosen moment inside the
// store's deliveries: before the game has an update or a consume's answer,
// or just after; what the device holds then is the launch's end.
struct FiledRun {
  fs::path file;
  std::unique_ptr<World> w;
  GameRoot* g = nullptr;
  SimulatedPurchases* s = nullptr;
  std::optional<platform::StoreRecordsFile> records;
  std::vector<std::string> said;
  int killIn = 0;  // the kill point at which the launch dies; 0 for none
  std::optional<Device> killed;

  FiledRun(fs::path at, const platform::MemoryStore::Image& save) : file(std::move(at)) {
    w = std::make_unique<World>(test::Options(Start::Loaded, [save](platform::MemoryStore& m) {
      for (const auto& [k, v] : save) m.set(k, v);
      m.flush();
    }));
    g = w->root.get();
    g->makeSounds();
    s = &w->si.purchases;
    s->switches.supported = true;
    records.emplace(file, *s, [this](const std::string& text) { said.push_back(text); });
    killPoint("kill_before");  // ahead of the game's handlers
    g->gotoAndStop(kTownFirst);
    g->start();
    s->deliverAll();
    killPoint("kill_after");
  }
  void killPoint(const char* name) {
    for (auto ev : {platform::PurchaseEvent::PurchasesUpdated, platform::PurchaseEvent::ConsumeSucceeded}) {
      s->attach(ev, name, [this](const platform::PurchaseEventData&) {
        if (killIn > 0 && --killIn == 0) killed = Device{w->si.memoryStore.flushedImage(), readFile(file)};
      });
    }
  }
  Device leave() const { return {w->si.memoryStore.flushedImage(), readFile(file)}; }
};

// Damage done to the records file between two launches. A line or a file is
// lost only where it holds nothing the player is owed (its record finished,
// consumed or credited): what is gone cannot come back, and the test is that
// nothing that is still there, or sold later, goes uncredited or twice.
std::string damage(const std::string& text, const std::set<std::string>& credited, std::mt19937& rnd) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  auto owedNothing = [&](const std::string& line) {
    std::istringstream f(line);
    std::string token, order, product;
    int finished = 0, consumed = 0;
    f >> token >> order >> product >> finished >> consumed;
    return finished || consumed || credited.count(token) > 0;
  };
  std::vector<std::size_t> safe;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (owedNothing(lines[i])) safe.push_back(i);
  }
  const bool allSafe = safe.size() + 1 == lines.size();
  auto join = [&] {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
  };
  switch (rnd() % 9) {
    case 1:
      if (!lines.empty()) lines.erase(lines.begin());
      return join();
    case 2:
      if (!lines.empty()) lines[0] = "zuvo-test-store 1 1";
      return join();
    case 3:
      if (!lines.empty()) lines[0] = "zuvo-test-store 1 9223372036854775807";
      return join();
    case 4:
      if (safe.empty()) break;
      lines[safe[rnd() % safe.size()]] += " x";
      return join();
    case 5:
      if (safe.empty() || safe.back() + 1 != lines.size()) break;
      return text.substr(0, text.size() - 1 - rnd() % lines.back().size());
    case 6:
      if (allSafe) return "";
      break;
    case 7:
      if (allSafe) return "\x01";  // read as a file removed, below
      break;
    case 8:
      if (allSafe) return "\x7f\x45\x4c\x46 not ours";
      break;
    default: break;
  }
  return text + "half a rec";
}

// Some hundreds of purchases over many launches on one save and one records
// file: kills inside the store's deliveries and between them, failed flushes,
// late and failed answers, and a damaged file at many of the launches. Every
// pack the store sold reaches the gems once, and no token is made twice.
TEST(PurchaseSoak, KillsAndDamagedRecordFilesLoseNoPackAndCreditNoneTwice) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-purchase-soak-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "save.db.store-service";
  SoakDice dice{std::mt19937(20270105)};
  auto chance = [&](int percent) { return dice.chance(percent); };
  const std::map<std::string, int> gems = {{kId1, 100}, {kId2, 600}, {kId3, 6000}};
  std::map<std::string, std::string> sold;  // every token the store made: its product
  int launches = 0, kills = 0, damaged = 0;
  auto note = [&](const std::vector<SimulatedPurchases::Record>& records) {
    for (const auto& r : records) {
      auto [at, fresh] = sold.emplace(r.purchase.token, r.purchase.productId);
      EXPECT_TRUE(fresh || at->second == r.purchase.productId) << r.purchase.token << " made twice";
    }
  };
  Device device;
  auto r = std::make_unique<FiledRun>(file, device.save);
  for (int i = 0; i < 500; ++i) {
    FiledRun& run = *r;
    if (chance(8)) run.killIn = 1 + static_cast<int>(dice.rnd() % 3);
    // Now and then killed between two answers, the rest never delivered.
    dice.purchase(*run.g, *run.s, run.w->si.memoryStore, true, [&] {
      if (!run.killed && chance(3)) run.killed = run.leave();
      return run.killed.has_value();
    });
    if (!run.killed && chance(30)) run.g->gemEnd();
    if (!run.killed && chance(20)) run.g->re_start();
    if (!run.killed) note(run.s->records());
    if (!run.killed && !chance(12)) continue;
    // The launch ends: killed inside a delivery, or at a moment between (every
    // change is on the device already, so a clean exit leaves the same).
    if (run.killed) {
      ++kills;
      device = *run.killed;
      SimulatedPurchases atKill;
      atKill.loadState(device.store);
      note(atKill.records());
    } else {
      device = run.leave();
    }
    r.reset();
    std::string text = device.store;
    if (chance(40)) {
      ++damaged;
      text = damage(text, ledgerOf(device.save), dice.rnd);
    }
    if (text == "\x01") {
      fs::remove(file);
    } else {
      std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    ++launches;
    r = std::make_unique<FiledRun>(file, device.save);
  }
  note(r->s->records());
  // A last calm launch delivers whatever is still pending.
  Device last = r->leave();
  r.reset();
  FiledRun calm(file, last.save);
  calm.s->deliverAll();
  calm.g->loadGemLedger();
  long long owed = 0;
  for (const auto& [token, product] : sold) owed += gems.at(product);
  EXPECT_EQ(calm.g->jem, owed);
  std::multiset<std::string> ledger(calm.g->gemLedger.begin(), calm.g->gemLedger.end());
  for (const auto& [token, product] : sold) EXPECT_EQ(ledger.count(token), 1u) << token;
  EXPECT_EQ(ledger.size(), sold.size());
  // The roads the soak is for were all taken.
  EXPECT_GT(kills, 10);
  EXPECT_GT(damaged, 10);
  EXPECT_GT(launches, 40);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zuvo
