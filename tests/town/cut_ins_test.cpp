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

// The town at rest with the home built, as after the home's own scene.
struct CutIns : ::testing::Test {
  World rg{Start::Town, test::taxiWaits};
  GameRoot& g = rg.g();

  void SetUp() override { rg.si.sound.takeLog(); }

  ClipRef play(const char* scene) {
    g.ssn = scene;
    g.ssPlay();
    Clip* player = rg.last("ss");
    return player ? player->ref() : ClipRef{};
  }
  // "frame sound" for each sound, "frame wait" where the player waits, and
  // "frame gone" where it took itself away; `tap` ends every wait.
  std::vector<std::string> run(ClipRef player, bool tap = true) {
    std::vector<std::string> events;
    int frame = player.currentFrame();
    for (int i = 0; i < 1200 && player; ++i) {
      if (!player->playing()) {
        events.push_back(std::to_string(frame) + " wait");
        if (!tap || !rg.tap(player.find("btn_ss_end.btn"))) break;
      }
      rg.stage.tick();
      if (player) frame = player.currentFrame();
      for (const std::string& line : rg.si.sound.takeLog()) {
        if (line.rfind("stop", 0) == 0) continue;  // the music stopped before the next track
        const std::size_t at = line.find(' ') + 1;
        events.push_back(std::to_string(frame) + " " + line.substr(at, line.find(' ', at) - at));
      }
    }
    if (!player) events.push_back(std::to_string(frame + 1) + " gone");
    return events;
  }
};

TEST_F(CutIns, EachSceneSoundsWaitsAndGoesAtItsFrames) {
  g.stage_i.child("stage_i").gotoAndStop("st");  // the map as a visit shows it, with its figures
  g.nowStage = 4;
  const struct {
    const char* scene;
    int first;
    std::vector<std::string> events;
  } cases[] = {
      {"h", 2, {"63 se_horn", "77 wait", "86 gone"}},
      {"f", 87, {"146 se_level", "162 wait", "171 gone"}},
      {"d", 172, {"231 se_paper3", "244 wait", "253 gone"}},
      {"j", 254, {"307 se_jem", "324 wait", "333 gone"}},
      {"l", 334, {"390 se_scouter_on", "401 wait", "410 gone"}},
      {"m", 411, {"472 se_heri", "483 wait", "492 gone"}},
      {"u", 493, {"573 se_sp2_3", "612 gone"}},
      {"r", 613, {"621 se_rehome", "663 se16", "687 wait", "691 bgm_map", "696 gone"}},
      {"robot", 901,
       {"911 se_construction", "928 se_construction", "958 se_ki1", "982 se_ki2", "1010 wait",
        "1014 bgm_map", "1019 gone"}},
      {"endNon", 1020, {"1097 se_sp2_3", "1136 gone"}},
  };
  for (const auto& c : cases) {
    ClipRef player = play(c.scene);
    ASSERT_TRUE(player) << c.scene;
    EXPECT_EQ(player.currentFrame(), c.first) << c.scene;
    EXPECT_EQ(run(player), c.events) << c.scene;
    EXPECT_FALSE(rg.last("ss")) << c.scene;
  }
}

// A building scene's wait brings the town up to date, and the home's end
// brings the fuel meter in.
TEST_F(CutIns, TheHomesWaitShowsTheNewTownAndItsEndTheFuel) {
  g.p_car = 3;
  g.heroOut();  // the carpenter's animation walked the hero off
  ClipRef player = play("h");
  rg.ticks(74);
  EXPECT_EQ(g.stage_t.child("taxi").currentFrame(), 2);
  EXPECT_EQ(g.stage_t.child("hero").currentLabel(), "out");
  rg.ticks(1);
  ASSERT_EQ(player.currentFrame(), 77);
  EXPECT_FALSE(player->playing());
  EXPECT_EQ(g.stage_t.child("hero").currentLabel(), "in");
  EXPECT_EQ(g.stage_t.child("taxi").currentFrame(), 3);
  EXPECT_EQ(g.stage_t.child("ct").currentFrame(), 4);
  rg.ticks(30);
  EXPECT_EQ(player.currentFrame(), 77);  // no tap, no end
  ASSERT_TRUE(rg.tap(player.find("btn_ss_end.btn")));
  const std::string meterBefore = g.fmc.currentLabel();
  rg.ticks(8);
  EXPECT_EQ(g.fmc.currentLabel(), meterBefore);
  rg.ticks(1);
  EXPECT_FALSE(player);
  EXPECT_EQ(g.fmc.currentLabel(), "f_in");
}

TEST_F(CutIns, TheFoodShopAndGemShopScenesShowWhatTheDialogGave) {
  g.stamina = 4;
  ClipRef food = play("f");
  rg.ticks(58);
  EXPECT_EQ(g.stamina_num, 12);
  rg.ticks(1);
  EXPECT_EQ(g.stamina_num, 11);
  EXPECT_EQ(rg.comboBar()->currentFrame(), 11);
  EXPECT_EQ(g.stw.find("st.combo_bg").currentFrame(), 4);
  EXPECT_EQ(rg.sounds("se_level"), 1);

  g.jem = 20;
  ClipRef gems = play("j");
  rg.ticks(52);
  EXPECT_NE(g.stw.find("st.jemmc")->text("jemT").text, "20");
  rg.ticks(1);
  EXPECT_EQ(g.stw.find("st.jemmc")->text("jemT").text, "20");
  EXPECT_EQ(rg.disk("s_jem"), platform::StoreValue(std::int32_t{20}));
}

TEST_F(CutIns, AnAreaClearedCountsTheCoinsUpAndPutsTheMarkerBack) {
  g.stage_i.child("stage_i").gotoAndStop("st");
  g.robotLv = 4;  // the area just cleared was the fourth
  g.cicoin = 1000;
  g.coin = 1300;
  g.nowStage = 4;
  g.stage_i.find("stage_i.heri").gotoAndStop(1);  // the order screen hid it
  ClipRef player = play("r");
  const auto coins = [&] { return player.find("st.coinmc")->text("coinT").text; };
  rg.ticks(8);
  EXPECT_EQ(coins(), "1000");
  rg.ticks(1);
  const auto lab = [&] { return g.stage_i.find("stage_i.robot").currentFrame(); };
  EXPECT_EQ(lab(), 1);
  rg.ticks(1);
  EXPECT_EQ(lab(), 5);
  rg.ticks(39);
  EXPECT_EQ(coins(), "1000");
  rg.ticks(1);
  EXPECT_EQ(coins(), "1300");
  EXPECT_EQ(player.child("st").currentLabel(), "coin_get");
  rg.ticks(24);
  ASSERT_EQ(player.currentFrame(), 687);
  EXPECT_FALSE(player->playing());
  ASSERT_TRUE(rg.tap(player.find("btn_ss_end.btn")));
  rg.ticks(4);
  EXPECT_EQ(g.stage_i.find("stage_i.heri").currentLabel(), "st4");
  rg.ticks(4);
  EXPECT_TRUE(player);
  rg.ticks(1);
  EXPECT_FALSE(player);
}

TEST_F(CutIns, TheEndingSendsTheRootToTheTownBeneathIt) {
  g.gotoAndStop(kTownFirst - 1);  // off the town, as a fight is
  ClipRef player = play("e");
  rg.ticks(182);
  ASSERT_EQ(player.currentFrame(), 879);
  EXPECT_FALSE(player->playing());
  EXPECT_EQ(g.currentFrame(), kTownFirst - 1);
  ASSERT_TRUE(rg.tap(player.find("btn_ss_end.btn")));
  rg.ticks(3);
  EXPECT_EQ(g.currentFrame(), kTownFirst - 1);
  rg.ticks(1);
  EXPECT_EQ(g.currentLabel(), "town");
  rg.ticks(16);
  EXPECT_TRUE(player);
  EXPECT_EQ(g.currentLabel(), "town");
  rg.ticks(1);
  EXPECT_FALSE(player);
}

// The notices change nothing, need no tap, and two run side by side.
TEST_F(CutIns, NoticesLeaveEverythingAsItWas) {
  const int flushes = rg.store().flushes();
  const int townFrame = g.stage_t.currentFrame();
  ClipRef first = play("u");
  rg.ticks(10);
  ClipRef second = play("u");
  ASSERT_EQ(g.children().back().get(), second.get());  // the later one in front
  EXPECT_EQ(second->x, g.start_point);
  EXPECT_EQ(second->y, 0);
  rg.ticks(109);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  rg.ticks(10);
  EXPECT_FALSE(second);
  EXPECT_EQ(rg.sounds("se_sp2_3"), 2);
  EXPECT_EQ(rg.store().flushes(), flushes);
  EXPECT_EQ(g.stage_t.currentFrame(), townFrame);
  EXPECT_EQ(g.ssn, "u");  // kept after the scene
}

TEST_F(CutIns, WhileAPlayerStandsOnlyItsContinueButtonTakesATap) {
  ClipRef player = play("d");
  EXPECT_FALSE(rg.tap(g.stage_t.find("taxi.taxi.btn")));
  rg.ticks(72);
  ASSERT_FALSE(player->playing());
  EXPECT_FALSE(rg.tap(g.stage_t.find("taxi.taxi.btn")));
  EXPECT_EQ(g.fuelNow, 5);
  EXPECT_TRUE(rg.tap(player.find("btn_ss_end.btn")));
}

// A scene the player does not know would run on into the home's scene and
// its town updates: it goes at once instead.
TEST_F(CutIns, AnUnknownSceneGoesAtOnce) {
  g.heroOut();
  rg.ticks(30);
  rg.si.sound.takeLog();
  for (const char* scene : {"", "x", "H", "st", "coin_get"}) {
    g.ssn = scene;
    g.ssPlay();
    EXPECT_FALSE(rg.last("ss")) << scene;
  }
  EXPECT_EQ(g.stage_t.child("hero").currentLabel(), "out");
  EXPECT_EQ(rg.si.sound.takeLog(), std::vector<std::string>{});
}

// Each movie overlay stands on the root at the stage's middle and waits on
// its frame 8 while its movie plays.
TEST_F(CutIns, AMovieOverlayStandsAtTheMiddleAndWaitsForItsMovie) {
  for (const std::string name : {"dvd1", "dvd2", "dvd3"}) {
    ASSERT_TRUE(g.callRoutine("add_" + name));
    Clip* overlay = rg.last(name);
    ASSERT_TRUE(overlay) << name;
    EXPECT_EQ(overlay->x, g.start_point);
    EXPECT_EQ(overlay->y, 0);
    rg.ticks(7);
    EXPECT_EQ(overlay->currentFrame(), 8) << name;
    EXPECT_FALSE(overlay->playing()) << name;
    EXPECT_TRUE(overlay->child("movie")) << name;
    overlay->removeFromParent();
  }
}

}  // namespace
}  // namespace zuvo
