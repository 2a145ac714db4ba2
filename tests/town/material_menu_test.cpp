#include <gtest/gtest.h>

#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

using platform::Clip;
using test::Start;
using test::World;

// The menu on the root of a game resting in the town.
struct Menu {
  Menu() { rg.si.sound.takeLog(); }
  World rg{Start::Town};
  GameRoot& g = rg.g();

  Clip& menu() const { return *g.mtl.get(); }
  int panelFrame() const { return g.mtl.child("mtl").currentFrame(); }
  Clip& counter(int m) const { return *g.mtl.find("mtl.mtMc" + std::to_string(m)).get(); }
  std::string shown(int m) const { return counter(m).text("mt").text; }
};

TEST(MaterialMenu, OpensOnceClosesOnceAndShowsTheCountsAsItComesIn) {
  Menu t;
  EXPECT_FALSE(t.menu().visible);
  t.g.mt1 = 12;
  t.g.mt2 = 3;
  t.g.mt3 = 140;
  t.g.materialMenuIn();
  EXPECT_EQ(t.g.checkMtMenu, 1);
  EXPECT_EQ(t.menu().currentLabel(), "st");
  EXPECT_TRUE(t.menu().visible);
  EXPECT_EQ(t.shown(1) + " " + t.shown(2) + " " + t.shown(3), "12 3 140");
  t.rg.ticks(3);
  t.g.materialMenuIn();  // already in: the slide goes on where it was
  t.g.materialMenuInRightOff();
  EXPECT_EQ(t.menu().currentFrame(), 5);
  EXPECT_EQ(t.panelFrame(), 1);
  t.rg.ticks(10);
  EXPECT_EQ(t.menu().currentFrame(), 8);
  EXPECT_FALSE(t.menu().playing());

  t.g.materialMenuOut();
  EXPECT_EQ(t.g.checkMtMenu, 0);
  EXPECT_EQ(t.menu().currentLabel(), "end");
  t.rg.ticks(2);
  t.g.materialMenuOut();  // already going: nothing
  EXPECT_EQ(t.menu().currentFrame(), 11);
  t.rg.ticks(5);
  EXPECT_EQ(t.menu().currentFrame(), 1);
  EXPECT_FALSE(t.menu().visible);
}

// The town's places open it without the panel's right-hand part; the next
// opening of another kind brings the full panel back.
TEST(MaterialMenu, EachOpeningChoosesItsPanel) {
  Menu t;
  t.g.materialMenuInRightOff();
  EXPECT_EQ(t.panelFrame(), 2);
  t.g.materialMenuOut();
  t.rg.ticks(10);
  t.g.materialMenuIn();
  EXPECT_EQ(t.panelFrame(), 1);
  EXPECT_EQ(t.menu().currentLabel(), "st");
}

// None of the counter routines saves: a gain bounces with its material's sound.
TEST(MaterialMenu, CountersShowBounceAndShake) {
  const struct {
    void (GameRoot::*routine)();
    int counter;
    const char* label;  // the counter's run afterwards
    const char* sound;  // "" none
    bool writes;
  } cases[] = {
      {&GameRoot::setMt1, 1, "", "", true},           {&GameRoot::setMt2, 2, "", "", true},
      {&GameRoot::setMt3, 3, "", "", true},           {&GameRoot::boundMt1, 1, "st", "se_mt1", false},
      {&GameRoot::boundMt2, 2, "st", "se_mt2", false}, {&GameRoot::boundMt3, 3, "st", "se_mt3", false},
      {&GameRoot::getMt1, 1, "st", "se_mt1", true},   {&GameRoot::getMt2, 2, "st", "se_mt2", true},
      {&GameRoot::getMt3, 3, "st", "se_mt3", true},   {&GameRoot::noMt1, 1, "no", "", false},
      {&GameRoot::noMt2, 2, "no", "", false},         {&GameRoot::noMt3, 3, "no", "", false},
  };
  for (const auto& c : cases) {
    Menu t;
    t.g.materialMenuIn();
    t.rg.ticks(8);
    t.g.mt1 = 21;
    t.g.mt2 = 22;
    t.g.mt3 = 23;
    const int flushes = t.rg.si.memoryStore.flushes();
    (t.g.*c.routine)();
    const std::string at = "counter " + std::to_string(c.counter) + " " + c.label;
    EXPECT_EQ(t.shown(c.counter), c.writes ? std::to_string(20 + c.counter) : "0") << at;
    EXPECT_EQ(std::string(t.counter(c.counter).currentLabel()), c.label) << at;
    EXPECT_EQ(t.rg.si.sound.takeLog().size(), *c.sound ? 1u : 0u) << at;
    if (*c.sound) {
      EXPECT_EQ(t.rg.sounds(c.sound), 1) << at;
    }
    EXPECT_EQ(t.rg.si.memoryStore.flushes(), flushes) << at;
  }
}

TEST(MaterialMenu, SetMtAllWritesAndBouncesEveryCounterWithoutASound) {
  Menu t;
  t.g.mt1 = 1;
  t.g.mt2 = 2;
  t.g.mt3 = 3;
  t.g.setMtAll();
  for (int m = 1; m <= 3; ++m) {
    EXPECT_EQ(t.shown(m), std::to_string(m));
    EXPECT_EQ(t.counter(m).currentLabel(), "st");
  }
  EXPECT_TRUE(t.rg.si.sound.takeLog().empty());
  t.rg.ticks(6);
  for (int m = 1; m <= 3; ++m) EXPECT_EQ(t.counter(m).currentFrame(), 1);  // back at rest
}

// A menu or a counter that is not there: every routine does nothing, silently.
TEST(MaterialMenu, RoutinesWithoutTheMenuOrACounterDoNothing) {
  World bare{Start::Bare};
  bare.allowTrace("se_play_mt");  // a gain's sound, before the sounds are made
  GameRoot& g = bare.g();
  g.checkMtMenu = 0;
  for (const char* routine : {"materialMenuIn", "materialMenuOut", "materialMenuInRightOff", "setMt", "setMtAll",
                              "getMt1", "boundMt2", "noMt3", "setMt1"}) {
    EXPECT_TRUE(g.callRoutine(routine)) << routine;
  }

  Menu t;
  t.g.materialMenuIn();
  Clip& panel = *t.g.mtl.child("mtl").get();
  panel.removeChild(*panel.child("mtMc2").get());
  t.g.mt1 = 9;
  t.g.setMtAll();
  t.g.getMt2();
  t.g.noMt2();
  EXPECT_EQ(t.shown(1), "9");
}

}  // namespace
}  // namespace zuvo
