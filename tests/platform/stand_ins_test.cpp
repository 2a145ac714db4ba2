#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/stand_ins.h"
#include "platform/store_value.h"

namespace zuvo::platform {
namespace {

TEST(RecordingLifecycle, FiresEachEventToItsListenersInOrder) {
  RecordingLifecycle life;
  std::vector<std::string> seen;
  life.onDeactivate([&] { seen.push_back("deactivate 1"); });
  life.onDeactivate([&] { seen.push_back("deactivate 2"); });
  life.onActivate([&] { seen.push_back("activate"); });
  life.onInvoke([&] {
    seen.push_back("invoke");
    life.onInvoke([&] { seen.push_back("late invoke"); });  // waits for the next event
  });
  life.fireInvoke();
  life.fireDeactivate();
  life.fireActivate();
  life.fireInvoke();
  // The first invoke adds the late listener but does not run it, so "late invoke" appears once,
  // after the second "invoke". That second event adds another late listener, which no later event
  // reaches.
  EXPECT_EQ(seen, (std::vector<std::string>{"invoke", "deactivate 1", "deactivate 2", "activate", "invoke",
                                            "late invoke"}));

  life.setKeepAwake(true);
  life.requestGarbageCollection();
  life.exitApp();
  EXPECT_TRUE(life.keepAwake());
  EXPECT_EQ(life.gcRequests(), 1);
  EXPECT_EQ(life.exitRequests(), 1);
}

TEST(StandInSystem, KeyDownsShowWhatTheListenersDid) {
  StandInSystem sys;
  EXPECT_EQ(sys.stageWidth(), 480);
  EXPECT_EQ(sys.stageHeight(), 320);
  bool withhold = true;
  int heard = 0;
  sys.onKeyDown([&](KeyEvent& e) {
    if (withhold) {
      e.preventDefault();
      e.stopPropagation();
    }
  });
  sys.onKeyDown([&](KeyEvent&) { ++heard; });

  KeyEvent e = sys.fireKeyDown();
  EXPECT_EQ(e.keyCode, StandInSystem::kBackKey);
  EXPECT_TRUE(e.defaultPrevented);
  EXPECT_TRUE(e.propagationStopped);
  // The default action is counted only when no listener prevented it, so the withheld key leaves
  // this at 0.
  EXPECT_EQ(sys.defaultActions(), 0);

  withhold = false;
  e = sys.fireKeyDown(65);
  EXPECT_FALSE(e.defaultPrevented);
  EXPECT_EQ(sys.defaultActions(), 1) << "a key-down nobody withheld reaches the system";
  // The second listener heard both keys, even the one whose propagation was stopped. Stopping sets
  // a flag for the caller to see but does not skip the listeners that remain.
  EXPECT_EQ(heard, 2);

  bool stageTouch = false;
  sys.onMultiTouchChange([&](bool on) { stageTouch = on; });
  sys.setMultiTouch(true);
  EXPECT_TRUE(sys.multiTouch());
  EXPECT_TRUE(stageTouch);
}

TEST(ScriptedNetwork, AnswersPerCallThenTheFixedAnswer) {
  ScriptedNetwork net(true, false);
  net.queue({true, false, true});
  std::vector<bool> answers;
  for (int i = 0; i < 5; ++i) answers.push_back(net.reachable());
  // The three queued answers come first, then the fixed false from the constructor fills the last
  // two calls.
  EXPECT_EQ(answers, (std::vector<bool>{true, false, true, false, false}));

  ScriptedNetwork unsupported(false, true);
  unsupported.queue({true});
  // Missing support outweighs both the queued true and the fixed true, yet the query is still
  // counted.
  EXPECT_FALSE(unsupported.reachable()) << "no query support means no network";
  EXPECT_EQ(unsupported.queries(), 1);
}

TEST(RecordingLinks, RecordsEveryAttemptAndCanRefuse) {
  RecordingLinks links;
  EXPECT_TRUE(links.open("https://a"));
  links.setFailing(true);
  EXPECT_FALSE(links.open("https://b"));
  // `take` hands over the record and empties it, as the last check shows. The refused link is in
  // it too, marked as not ok.
  auto opened = links.take();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_TRUE(opened[0].ok);
  EXPECT_EQ(opened[1].url, "https://b");
  EXPECT_FALSE(opened[1].ok);
  EXPECT_TRUE(links.opened().empty());
}

TEST(RecordingSound, LogsEveryCallWithOverlappingEffectsAndOneChannelPerTrack) {
  RecordingSound sound;
  sound.playEffect("se_logo", 0.3);
  sound.playEffect("se_logo", 0.3);
  ChannelId town = sound.playMusic("bgm_town", 999, 0.6);
  sound.setChannelVolume(town, 0.2);
  sound.stopChannel(town);
  ChannelId fight = sound.playMusic("bgm_fight", 999, 0.2);
  // No channel has this number. The call must do no harm and still show up in the log.
  sound.stopChannel(77);
  EXPECT_NE(town, fight);
  EXPECT_EQ(sound.effectsPlayed("se_logo"), 2);
  // A stopped channel can still be looked up and keeps its last volume.
  EXPECT_FALSE(sound.channel(town)->playing);
  EXPECT_EQ(sound.channel(town)->volume, 0.2);
  EXPECT_TRUE(sound.channel(fight)->playing);
  EXPECT_EQ(sound.takeLog(), (std::vector<std::string>{"effect se_logo 0.3", "effect se_logo 0.3",
                                                       "music bgm_town loops=999 volume=0.6 -> 1", "volume 1 0.2",
                                                       "stop 1", "music bgm_fight loops=999 volume=0.2 -> 2",
                                                       "stop 77 (no such channel)"}));
  EXPECT_TRUE(sound.log().empty());
}

// How every save routine of the game treats the store: write, flush, and
// carry on whatever the flush did.
bool saveQuietly(KeyValueStore& store, const std::string& key, StoreValue v) {
  // The value is set before the flush, so it stays in memory when the flush fails. Only a
  // `StoreError` becomes false; other exceptions pass through.
  store.set(key, std::move(v));
  try {
    store.flush();
    return true;
  } catch (const StoreError&) {
    return false;
  }
}

TEST(MemoryStore, AFailedFlushKeepsTheValueForTheNextOne) {
  MemoryStore store;
  ASSERT_TRUE(saveQuietly(store, "s_coin", std::int32_t{5}));
  store.failNextFlush();
  EXPECT_FALSE(saveQuietly(store, "s_coin", std::int32_t{6}));
  EXPECT_EQ(store.get("s_coin"), StoreValue{std::int32_t{6}}) << "memory keeps the new value";
  EXPECT_EQ(store.flushedImage().at("s_coin"), StoreValue{std::int32_t{5}}) << "the device keeps the old one";

  ASSERT_TRUE(saveQuietly(store, "s_jem", std::uint32_t{1}));
  // The save of "s_jem" also carries the 6 that the failed flush left behind, so a routine need
  // not repeat its own failed save.
  EXPECT_EQ(store.flushedImage(),
            (MemoryStore::Image{{"s_coin", std::int32_t{6}}, {"s_jem", std::uint32_t{1}}}))
      << "any later flush writes every key";
  // Only flushes that succeeded are counted here: the first and the last of the three.
  EXPECT_EQ(store.flushes(), 2);
  EXPECT_EQ(store.failedFlushes(), 1);
  EXPECT_FALSE(store.get("missing"));
}

TEST(StoreValueText, PrintsAndReadsEveryKind) {
  struct Case {
    const char* type;
    const char* text;
    StoreValue value;
  };
  const Case cases[] = {
      {"null", "null", StoreValue{}},
      {"flag", "true", true},
      {"int", "-2147483648", std::int32_t{-2147483647 - 1}},
      {"uint", "4294967295", std::uint32_t{4294967295u}},
      {"double", "0.30000000000000004", 0.1 + 0.2},
      {"list", "[1, -2, 3]", std::vector<std::int32_t>{1, -2, 3}},
      {"list", "[]", std::vector<std::int32_t>{}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(storeValueText(c.value), c.text);
    EXPECT_EQ(storeTypeName(c.value), c.type);
    EXPECT_EQ(parseStoreValue(c.type, c.text), c.value) << c.text;
  }
  // NaN is checked apart from the table, because it never equals itself and the comparison after
  // parsing would fail.
  EXPECT_EQ(storeValueText(std::nan("")), "NaN");
  // Each pair breaks one rule: one above the int range, below zero for a uint, a fraction in an
  // int, a bad list entry, a flag that is not a known word, and an unknown type.
  for (auto [type, text] : {std::pair{"int", "2147483648"}, {"uint", "-1"}, {"int", "1.5"}, {"list", "[1, x]"},
                            {"flag", "yes"}, {"word", "1"}}) {
    EXPECT_FALSE(parseStoreValue(type, text)) << type << " " << text;
  }
}

TEST(PurchaseHandlers, AttachesEachNameOnceAndHonoursDetachDuringDelivery) {
  PurchaseHandlers hub;
  std::vector<std::string> ran;
  hub.attach(PurchaseEvent::ConsumeSucceeded, "success", [&](const PurchaseEventData&) {
    ran.push_back("success");
    // "later" is attached after this handler, so the first delivery has not reached it yet and
    // must skip it. The second delivery detaches a name that is already gone, which changes
    // nothing.
    hub.detach(PurchaseEvent::ConsumeSucceeded, "later");
  });
  // The name is already taken for this event, so the first handler stays and "twice" never runs.
  hub.attach(PurchaseEvent::ConsumeSucceeded, "success", [&](const PurchaseEventData&) { ran.push_back("twice"); });
  hub.attach(PurchaseEvent::ConsumeSucceeded, "later", [&](const PurchaseEventData&) { ran.push_back("later"); });
  hub.attach(PurchaseEvent::ConsumeFailed, "failed", [&](const PurchaseEventData&) { ran.push_back("failed"); });

  PurchaseEventData e;
  e.type = PurchaseEvent::ConsumeSucceeded;
  hub.deliver(e);
  hub.deliver(e);
  EXPECT_EQ(ran, (std::vector<std::string>{"success", "success"}));
  EXPECT_TRUE(hub.attached(PurchaseEvent::ConsumeFailed, "failed"));
}

TEST(UnsupportedPurchases, NeverAnswers) {
  UnsupportedPurchases store;
  bool answered = false;
  // Both possible outcomes get a handler, so an answer of either kind would be noticed.
  store.attach(PurchaseEvent::SetupSucceeded, "ok", [&](const PurchaseEventData&) { answered = true; });
  store.attach(PurchaseEvent::SetupFailed, "failed", [&](const PurchaseEventData&) { answered = true; });
  store.setup("key");
  EXPECT_FALSE(store.supported());
  EXPECT_FALSE(answered);
  EXPECT_TRUE(store.pendingPurchases().empty());
  // The call is recorded even though nothing ever answers it.
  EXPECT_EQ(store.calls(), (std::vector<std::string>{"setup"}));
}

}  // namespace
}  // namespace zuvo::platform
