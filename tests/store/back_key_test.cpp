/*
 * Drives the back key from a launched game and checks the dialog it opens, then two separate
 * platform queries, netCheck() and getAndroid(). A handled key press has its default prevented; a
 * press that is let through is counted by the simulated system as a default action.
 */
#include <gtest/gtest.h>

#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

using test::Start;
using test::World;

// Skips clips already marked removed, even if they are still among the children.
int dialogs(const GameRoot& g) {
  int n = 0;
  for (const auto& c : g.children()) n += c->className() == "mcapp" && !c->removed();
  return n;
}

struct Town {
  World rg{Start::Launch, test::seenOpening};
  GameRoot& g = rg.g();
  // EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
  // constructor.
  Town() { EXPECT_TRUE(rg.settle()); }
  platform::KeyEvent back() { return rg.si.system.fireKeyDown(); }
  platform::Clip& button(const char* path) { return *g.find(path).get(); }
};

TEST(BackKey, OpensOneDialogAndCancelRearmsIt) {
  Town t;
  platform::KeyEvent first = t.back();
  EXPECT_TRUE(first.defaultPrevented);
  EXPECT_TRUE(first.propagationStopped);
  EXPECT_EQ(dialogs(t.g), 1);
  EXPECT_TRUE(t.g.close_key_boolean);
  EXPECT_TRUE(t.g.backKeyBoolean);

  // While it is open the key goes to the system and no second dialog comes.
  platform::KeyEvent second = t.back();
  EXPECT_FALSE(second.defaultPrevented);
  EXPECT_EQ(dialogs(t.g), 1);
  // One default action after two presses: the first was prevented, so it is the second that
  // counts.
  EXPECT_EQ(t.rg.si.system.defaultActions(), 1);

  ASSERT_TRUE(t.rg.stage.tap(t.button("mcapp.btnCloseApp_1057.btn")));
  EXPECT_FALSE(t.g.close_key_boolean);
  EXPECT_FALSE(t.g.backKeyBoolean);
  // The flags clear with the tap itself; the dialog is counted one frame later.
  t.rg.stage.tick();
  EXPECT_EQ(dialogs(t.g), 0);

  EXPECT_TRUE(t.back().defaultPrevented);
  EXPECT_EQ(dialogs(t.g), 1);
  EXPECT_EQ(t.g.child("mcapp")->x, 240);
}

TEST(BackKey, QuitLeavesAtOnce) {
  Town t;
  t.back();
  // Opening the dialog must not ask for an exit; the tap alone does.
  EXPECT_EQ(t.rg.si.lifecycle.exitRequests(), 0);
  ASSERT_TRUE(t.rg.stage.tap(t.button("mcapp.btn1")));
  EXPECT_EQ(t.rg.si.lifecycle.exitRequests(), 1);
}

TEST(BackKey, DialogCoversTheScreen) {
  Town t;
  t.back();
  EXPECT_TRUE(t.rg.stage.blocked(*t.g.stage_t.get()));
  EXPECT_FALSE(t.rg.stage.blocked(t.button("mcapp.btn1")));
  EXPECT_FALSE(t.rg.stage.blocked(t.button("mcapp.btnCloseApp_1057.btn")));
}

// During start-up the dialog opens over the logo.
TEST(BackKey, ArmedFromRootFrameThree) {
  World rg{Start::Launch, test::seenOpening};
  // No settle() here: three frames are enough to reach root frame 3.
  for (int i = 0; i < 3; ++i) rg.stage.tick();
  ASSERT_GE(rg.g().currentFrame(), 3);
  EXPECT_TRUE(rg.si.system.fireKeyDown().defaultPrevented);
  EXPECT_EQ(dialogs(rg.g()), 1);
}

TEST(NetCheck, AsksAfreshEveryTime) {
  Town t;
  platform::ScriptedNetwork& net = t.rg.si.network;
  // The false between two trues would expose a remembered answer, and the query count shows one
  // query per call.
  net.queue({true, false, true});
  const int before = net.queries();
  for (bool expected : {true, false, true}) {
    t.g.netCheck();
    EXPECT_EQ(t.g.netWork, expected);
  }
  EXPECT_EQ(net.queries(), before + 3);
  net.setSupported(false);
  // Reachable yet unsupported must still give false, and the last queued answer left netWork true,
  // so this call has to change it.
  net.setReachable(true);
  t.g.netCheck();
  EXPECT_FALSE(t.g.netWork);
}

TEST(GetAndroid, OnlyIphoneAndIpadAreNot) {
  // Naming the first pair's type lets the braced ones after it convert to it. Desktop systems
  // count as Android here.
  for (auto [os, android] : {std::pair{"iPhone OS 17.2", false}, {"iPad OS 16", false}, {"Android 14", true},
                             {"Linux 6.5", true}, {"Windows 11", true}, {"", true}}) {
    World rg{Start::Launch};
    rg.si.system.settings().os = os;
    EXPECT_EQ(rg.g().getAndroid(), android) << os;
  }
}

}  // namespace
}  // namespace zuvo
