#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/root_frames.h"
#include "world/world.h"

namespace zuvo {
namespace {

using platform::Clip;
using platform::ClipRef;
using test::Start;
using test::World;

test::StoreSeed dogPoints(int points) { return test::seeded({{"s_dogP", points}}); }

struct Dog {
  explicit Dog(int points) : rg(Start::Town, dogPoints(points)) {
    rg.si.sound.takeLog();
  }
  World rg;
  GameRoot& g = rg.g();

  ClipRef dog() const { return g.stage_t.child("dog"); }
  bool awake() const { return dog().currentLabel() == "lp1"; }
  std::string dream() const { return g.stage_t.find("dog.dream").currentLabel(); }
  bool tap() { return rg.tap(g.stage_t.find("dog.btn.btn")); }
  // The town shown anew, as after a fight.
  void revisit() {
    g.gotoAndStop(kTownFirst - 1);
    g.gotoAndStop(kTownFirst);
    rg.ticks(1);
  }
};

TEST(TownDog, SleepsAndDreamsByItsPointsUntilEight) {
  const struct {
    int points;
    const char* dream;  // "" awake
  } cases[] = {{0, "lp1"}, {2, "lp1"}, {3, "lp2"}, {5, "lp2"}, {6, "lp3"}, {7, "lp3"}, {8, ""}, {40, ""}};
  for (const auto& c : cases) {
    Dog t(c.points);
    t.rg.ticks(30);
    EXPECT_EQ(t.awake(), !*c.dream) << c.points;
    if (*c.dream) {
      EXPECT_EQ(t.dream(), c.dream) << c.points;
      EXPECT_FALSE(t.g.stage_t.find("dog.btn")) << c.points;  // nothing to tap
      t.rg.allowTrace("stage_t.dog: no child \"btn\"");
    }
  }
}

// Points won away from the town wake the dog the next time the town shows it, not before.
TEST(TownDog, WakesOnlyWhenTheTownShowsItAnew) {
  Dog t(7);
  t.g.dogP = 8;
  t.rg.ticks(200);
  EXPECT_FALSE(t.awake());
  t.revisit();
  EXPECT_TRUE(t.awake());
}

// The tap pays the find at once, in one tap: points to 0 and one material up,
// all on the device; the roll shows it in the balloon's dog talk 22 frames later.
TEST(TownDog, ATapStoresTheFindAtOnceAndTheRollShowsIt) {
  const struct {
    int points;
    double draw;
    int material;
  } cases[] = {{8, 0.333, 1}, {8, 0.334, 2}, {8, 0.999, 3}, {28, 0.0, 1}};
  for (const auto& c : cases) {
    Dog t(c.points);
    t.g.mt1 = 4;
    t.g.mt2 = 5;
    t.g.mt3 = 6;
    t.rg.random().queue(c.draw);
    const int flushes = t.rg.store().flushes();
    ASSERT_TRUE(t.tap()) << c.draw;
    EXPECT_EQ(t.rg.store().flushes(), flushes + 1) << c.draw;  // points and find together
    const std::string key = "s_mt" + std::to_string(c.material);
    EXPECT_EQ(t.rg.diskNumber("s_dogP"), 0) << c.draw;
    EXPECT_EQ(t.g.dogP, 0) << c.draw;
    for (int m = 1; m <= 3; ++m) {
      const double was = 3 + m;
      EXPECT_EQ(t.rg.diskNumber("s_mt" + std::to_string(m)) == was + 1, m == c.material) << c.draw << " mt" << m;
    }
    EXPECT_EQ(t.rg.sounds("se_dog"), 1);
    EXPECT_EQ(t.dog().currentLabel(), "get");
    EXPECT_EQ(t.g.stage_t.child("fuki").currentLabel(), "h4");
    Clip* find = t.g.stage_t.find("fuki.hito").get();
    EXPECT_FALSE(find->visible);
    t.rg.ticks(21);
    EXPECT_FALSE(find->visible);
    t.rg.ticks(1);
    EXPECT_TRUE(find->visible) << c.draw;
    EXPECT_EQ(t.g.stage_t.find("fuki.hito.hito").currentLabel(), "mt" + std::to_string(c.material));
    t.rg.ticks(78);
    EXPECT_EQ(t.dog().currentLabel(), "sleep");
  }
}

// Leaving the town within the roll loses nothing: the find was stored on the tap.
TEST(TownDog, TheFindOutlivesTheTown) {
  Dog t(8);
  t.rg.random().queue(0.5);
  t.tap();
  t.g.gotoAndStop(kTownFirst - 1);
  t.rg.ticks(40);
  EXPECT_EQ(t.rg.diskNumber("s_mt2"), 1);
  EXPECT_EQ(t.rg.diskNumber("s_dogP"), 0);
}

// ---- The mixer ----------------------------------------------------------------------------

struct Mixer {
  Mixer() {
    rg.tap(g.stage_t.find("h3.btn"));
    rg.ticks(12);
    rg.si.sound.takeLog();
  }
  World rg{Start::Town};
  GameRoot& g = rg.g();
  ClipRef mix() const { return g.stage_t.find("fuki.mix"); }
  std::string shown(int m) const { return g.mtl.find("mtl.mtMc" + std::to_string(m))->text("mt").text; }
};

TEST(Mixer, FiveOfOneMakeOneOfTheNextStoredAtTheTapShownOnArrival) {
  const struct {
    const char* button;
    std::int32_t from, to;  // mt1 and mt2, or mt2 and mt3
    int arrives;            // mixer frame where the product shows
  } cases[] = {{"btn1", 5, 0, 35}, {"btn2", 5, 0, 61}};
  for (const auto& c : cases) {
    Mixer t;
    const bool first = std::string(c.button) == "btn1";
    std::int32_t& from = first ? t.g.mt1 : t.g.mt2;
    std::int32_t& to = first ? t.g.mt2 : t.g.mt3;
    const int product = first ? 2 : 3;
    from = c.from;
    to = c.to;
    t.g.setMt();
    ASSERT_EQ(t.mix().currentFrame(), 10);
    ASSERT_TRUE(t.rg.tap(t.mix().child(c.button)));
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 1);
    EXPECT_EQ(t.rg.diskNumber("s_mt" + std::to_string(product - 1)), 0);
    EXPECT_EQ(t.rg.diskNumber("s_mt" + std::to_string(product)), 1);
    EXPECT_EQ(t.shown(product - 1), "0");
    EXPECT_EQ(t.rg.sounds("se_btnon"), 1);
    while (t.mix().currentFrame() < c.arrives - 1) {
      EXPECT_EQ(t.shown(product), "0");
      t.rg.ticks(1);
    }
    EXPECT_EQ(t.rg.sounds("se_fooddrink"), 5);
    EXPECT_EQ(t.rg.sounds("se_kaiten"), 1);
    t.rg.ticks(1);
    EXPECT_EQ(t.shown(product), "1");
    EXPECT_EQ(t.rg.sounds("se_mt" + std::to_string(product)), 1);
    EXPECT_EQ(t.mix().currentLabel(), "st");
  }
}

TEST(Mixer, FewerThanFiveIsRefusedAndStoresNothing) {
  for (const char* button : {"btn1", "btn2"}) {
    Mixer t;
    t.g.mt1 = 4;
    t.g.mt2 = 4;
    const int flushes = t.rg.store().flushes();
    ASSERT_TRUE(t.rg.tap(t.mix().child(button)));
    EXPECT_EQ(t.g.mt1 + t.g.mt2 + t.g.mt3, 8);
    EXPECT_EQ(t.rg.store().flushes(), flushes);
    EXPECT_EQ(t.rg.sounds("se_nomoney"), 1);
    const int counter = std::string(button) == "btn1" ? 1 : 2;
    EXPECT_EQ(t.g.mtl.find("mtl.mtMc" + std::to_string(counter)).currentLabel(), "no");
    EXPECT_EQ(t.mix().currentFrame(), 10);
  }
}

// The buttons stand on the rest frame alone: no second mix while one pours.
TEST(Mixer, OneMixAtATime) {
  Mixer t;
  t.g.mt1 = 10;
  t.rg.tap(t.mix().child("btn1"));
  EXPECT_FALSE(t.rg.tap(t.mix().child("btn1")));
  t.rg.allowTrace("stage_t.fuki.mix: no child \"btn1\"");
  EXPECT_EQ(t.g.mt1, 5);
}

}  // namespace
}  // namespace zuvo
