#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/checked.h"
#include "core/root_frames.h"
#include "world/world.h"

namespace zuvo {
namespace {

using platform::Clip;
using platform::ClipRef;
using test::Start;
using test::World;

// The town at rest.
struct Balloon : ::testing::Test {
  explicit Balloon(test::StoreSeed seed = {}) : rg(Start::Town, std::move(seed)) {
    rg.si.sound.takeLog();
  }

  World rg;
  GameRoot& g = rg.g();

  Clip& fuki() const { return *g.stage_t.child("fuki").get(); }
  std::int32_t flag() const { return at(g.cC, 3, -1); }
  std::string hero() const { return g.stage_t.child("hero").currentLabel(); }
  bool tapPerson(const char* name) { return rg.tap(g.stage_t.find(std::string(name) + ".btn")); }
  bool close() { return rg.tap(fuki().child("close").child("btn")); }
  // Ticks until the balloon stops; the frame it stopped on.
  int settle() {
    for (int i = 0; i < 200 && fuki().playing(); ++i) rg.ticks(1);
    return fuki().currentFrame();
  }
  std::vector<std::string> sounds() {
    std::vector<std::string> names;
    for (const std::string& line : rg.si.sound.takeLog()) {
      const std::size_t from = line.find(' ') + 1;
      names.push_back(line.substr(from, line.find(' ', from) - from));
    }
    return names;
  }
};

// Each townsperson opens a talk that waits with its flag set, the hero walked
// off; its close walks the hero back and closes the balloon.
TEST_F(Balloon, EachTownspersonOpensItsTalkAndItsCloseEndsIt) {
  const struct {
    const char* person;
    int wait;
    const char* sound;
  } cases[] = {
      {"h1", 5, "se_btnp"},   {"h2", 15, "se_btnp"}, {"h2_2", 15, "se_btnp"}, {"h3", 27, "se_btnk"},
      {"h4", 41, "se_btnp"},  {"h6", 62, "se_btnp"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(tapPerson(c.person)) << c.person;
    EXPECT_EQ(settle(), c.wait) << c.person;
    EXPECT_EQ(flag(), 1) << c.person;
    EXPECT_EQ(hero(), "out") << c.person;
    EXPECT_EQ(sounds(), std::vector<std::string>{c.sound}) << c.person;
    ASSERT_TRUE(close()) << c.person;
    EXPECT_EQ(settle(), 1) << c.person;
    EXPECT_EQ(flag(), 0) << c.person;
    EXPECT_EQ(hero(), "in") << c.person;
    rg.ticks(12);
    rg.si.sound.takeLog();
  }
}

// A second townsperson while a talk waits opens the new talk; closing it
// brings the hero back and clears the flag. The material talk's menu goes.
TEST_F(Balloon, ATalkOpenedOverAWaitingOneReplacesIt) {
  tapPerson("h3");
  settle();
  EXPECT_EQ(g.checkMtMenu, 1);
  tapPerson("h1");
  EXPECT_EQ(settle(), 5);
  EXPECT_EQ(flag(), 1);
  EXPECT_EQ(g.checkMtMenu, 0);
  tapPerson("h6");
  EXPECT_EQ(settle(), 62);
  close();
  EXPECT_EQ(settle(), 1);
  EXPECT_EQ(flag(), 0);
  EXPECT_EQ(hero(), "in");
}

// A talk closes an open carpenter's dialog at once, and the talk stays.
TEST(BalloonOverDialogs, ATalkClosesAnOpenCarpenterDialog) {
  World rg{Start::Town, test::seeded({{"s_p_car", 3}, {"s_p_taxi", 1}, {"s_h_shopL", 2}})};
  ClipRef dialog = rg.g().stage_t.find("ct.ct.ct");
  ASSERT_TRUE(rg.tap(dialog.find("btn1.btn")));
  for (int i = 0; i < 80 && dialog->playing(); ++i) rg.ticks(1);
  ASSERT_GT(dialog.currentFrame(), 1);
  ASSERT_TRUE(rg.tap(rg.g().stage_t.find("h1.btn")));
  EXPECT_EQ(dialog.currentFrame(), 1);
  rg.ticks(10);
  EXPECT_EQ(rg.g().stage_t.child("fuki").currentFrame(), 5);
  EXPECT_EQ(at(rg.g().cC, 3, -1), 1);
}

// The driver wakes the main carpenter's second pointer.
TEST_F(Balloon, TheDriverPointsToTheMainCarpenter) {
  ASSERT_TRUE(tapPerson("h2_2"));
  EXPECT_EQ(g.stage_t.find("ct.f2").currentLabel(), "st");
}

// The gem refresh writes and stores the gems it has, plays through and sets no flag.
TEST_F(Balloon, TheGemTalkRefreshesTheGemsWithoutWaiting) {
  g.jem = 37;
  const int flushes = rg.store().flushes();
  tapPerson("h5");
  EXPECT_EQ(settle(), 1);
  EXPECT_EQ(g.jem, 37);
  EXPECT_EQ(rg.diskNumber("s_jem"), 37);
  EXPECT_GT(rg.store().flushes(), flushes);
  EXPECT_EQ(rg.sounds("se_jem"), 1);
  EXPECT_EQ(flag(), 0);
  EXPECT_EQ(hero(), "in");
}

// Not while the player is inside a place: the townspeople answer the resting town only.
TEST_F(Balloon, TownspeopleWaitForTheTownAtRest) {
  g.stage_t.gotoAndPlay("go_2");
  tapPerson("h1");
  EXPECT_EQ(fuki().currentFrame(), 1);
}

// The wrecked car's line in talk 2 answers the hint only while the car is wrecked.
TEST_F(Balloon, TheCarLineAnswersTheHintWhileTheCarIsWrecked) {
  for (const std::int32_t carLv : {0, 3}) {
    g.carLv = carLv;
    g.fuki_tu = carLv != 0;
    tapPerson("h2");
    EXPECT_EQ(g.fuki_tu, carLv == 0) << carLv;
    EXPECT_EQ(fuki().child("car").currentFrame(), carLv == 0 ? 2 : 1) << carLv;
    settle();
    close();
    settle();
  }
}

// A talk left open as the player walks into a place lies under the
// interior there: its close, its mixer and its reward buttons answer only
// once the town waits again.
TEST_F(Balloon, AnOpenTalkAnswersOnlyWhileTheTownWaits) {
  const struct {
    const char* person;
    const char* button;
  } cases[] = {
      {"h1", "close.btn"}, {"h3", "mix.btn1"}, {"h1", "offer.btn5"}, {"h6", "offer.btn1"}, {"h2", "offer.btn"},
  };
  g.f_shopL = 2;
  g.setShop();
  for (const auto& c : cases) {
    g.mt1 = 10;
    g.jem = 0;
    g.dApp = {0, 0, 0};
    ASSERT_TRUE(tapPerson(c.person)) << c.person;
    const int wait = settle();
    ASSERT_TRUE(rg.tap(g.stage_t.find("bg.s_f.btn_s1.btn"))) << c.person;
    for (int i = 0; i < 40 && g.stage_t->playing(); ++i) rg.ticks(1);
    ASSERT_EQ(g.stage_t.currentFrame(), 21) << c.person;  // in the food shop, waiting
    EXPECT_FALSE(rg.tap(fuki().find(c.button))) << c.button;
    rg.ticks(5);
    EXPECT_EQ(fuki().currentFrame(), wait) << c.button;
    EXPECT_EQ(g.mt1, 10) << c.button;
    EXPECT_EQ(g.jem, 0) << c.button;
    EXPECT_EQ(g.dApp, (std::vector<std::int32_t>{0, 0, 0})) << c.button;
    EXPECT_TRUE(rg.si.links.take().empty()) << c.button;

    ASSERT_TRUE(rg.tap(g.stage_t.find("out.btn"))) << c.person;
    for (int i = 0; i < 40 && g.stage_t->playing(); ++i) rg.ticks(1);
    ASSERT_EQ(g.stage_t.currentFrame(), 5) << c.person;  // "st2"
    EXPECT_TRUE(rg.tap(fuki().find(c.button))) << c.button;
    if (!fuki().playing()) ASSERT_TRUE(close()) << c.button;  // the mixer leaves its talk open
    EXPECT_EQ(settle(), 1) << c.button;
    rg.ticks(20);
    rg.si.links.take();
  }
}

}  // namespace
}  // namespace zuvo
