#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "world/world.h"

namespace zuvo {
namespace {

using test::World;

const test::Options kSortie{test::Start::Town, test::Fighters::Sortie};

struct ProgressBar : ::testing::Test {
  World s{kSortie};
  GameRoot& g = s.g();

  void enter(int stage, int maxStage) {
    g.nowStage = stage;
    g.maxStage = maxStage;
    g.tBox = 0;
    g.s_b.gotoAndStop("st");     // leaving the fight for the next sortie
    g.s_b.gotoAndStop("h_atk");  // whose first turn brings the progress bar
  }
  platform::Clip* marker() { return s.find("s_b.navi.navi.nabi_hero").get(); }
  std::string label(const std::string& path) { return s.find(path).currentLabel(); }
  // What a digit display shows, d8 first; blanks as "_".
  std::string shown(const std::string& display) {
    std::string out;
    for (int d = 8; d >= 1; --d) {
      std::string l = label("s_b.navi." + display + ".d" + std::to_string(d));
      out += l.size() == 2 ? l[1] : '_';
    }
    return out;
  }
};

TEST_F(ProgressBar, ComesUpWithTheFirstTurnOfEachSortieOnItsFrame) {
  struct Case {
    int stage, maxStage;
    const char* frame;
  };
  for (const Case& c : {Case{3, 3, "st1"}, Case{3, 5, "st2"}, Case{1, 2, "st2"}, Case{10, 10, "st3"},
                        Case{10, 12, "st3"}}) {
    enter(c.stage, c.maxStage);
    EXPECT_EQ(label("s_b.navi"), c.frame) << c.stage << "/" << c.maxStage;
  }
  // The first run shows the marker in the chosen character's look and the icons unlit.
  g.charaNum = 4;
  enter(2, 2);
  EXPECT_EQ(label("s_b.navi.navi"), "st4");
  EXPECT_EQ(s.find("s_b.navi.nabi_tr1").currentFrame(), 1);
  EXPECT_TRUE(s.find("s_b.navi.nabi_boss"));
  EXPECT_FALSE(test::peek(g, "s_b.navi.d_c"));
  // The final boss's bar has the boss icon alone.
  enter(10, 10);
  EXPECT_TRUE(s.find("s_b.navi.nabi_boss"));
  EXPECT_FALSE(test::peek(g, "s_b.navi.nabi_tr1"));
}

TEST_F(ProgressBar, MarkerRunsAPositionInTwentyFramesAndStands) {
  enter(2, 2);
  g.eneBoxBossJudg();
  EXPECT_EQ(label("s_b.navi.navi.nabi_hero"), "run");
  s.ticks(19);
  EXPECT_EQ(marker()->x, 4.75);
  s.ticks(1);
  EXPECT_EQ(marker()->x, 5);
  EXPECT_EQ(label("s_b.navi.navi.nabi_hero"), "run");
  s.ticks(1);
  EXPECT_EQ(marker()->x, 5);
  EXPECT_EQ(label("s_b.navi.navi.nabi_hero"), "st");
  // Five more steps bring box 1, at 30.
  for (int i = 0; i < 5; ++i) g.eneBoxBossJudg();
  s.ticks(200);
  EXPECT_EQ(marker()->x, 30);
  EXPECT_EQ(label("s_b.mc_e"), "box1");
}

TEST_F(ProgressBar, MarkerStopsOnTheFirstQuarterPastAnUnevenTarget) {
  enter(5, 5);  // m = 7: targets 30/7, 60/7, 90/7
  for (double stop : {4.5, 8.75, 13.0}) {
    g.eneBoxBossJudg();
    s.ticks(60);
    EXPECT_EQ(marker()->x, stop);
  }
}

TEST_F(ProgressBar, IconsLightForOpenedBoxesAndTheBeatenBoss) {
  enter(4, 4);
  for (int i = 0; i < 6; ++i) g.eneBoxBossJudg();  // box 1: stageNum now 1
  g.getBox();
  EXPECT_EQ(label("s_b.navi.nabi_tr1"), "st2");
  EXPECT_EQ(s.find("s_b.navi.nabi_tr2").currentFrame(), 1);
  for (int i = 0; i < 6; ++i) g.eneBoxBossJudg();
  g.getBox();
  EXPECT_EQ(label("s_b.navi.nabi_tr2"), "st2");
  // The boss's defeat frames set stageNum 0 before they light its icon.
  g.stageNum = 0;
  g.setNaviIcon();
  EXPECT_EQ(label("s_b.navi.nabi_boss"), "st2");
  // A replay's bar has no icons: a beaten boss lights nothing and traces nothing.
  enter(3, 5);
  ASSERT_EQ(label("s_b.navi"), "st2");
  g.stageNum = 0;
  g.setNaviIcon();
  // The next sortie of the stage starts again with every icon unlit, the marker at 0.
  enter(4, 4);
  EXPECT_EQ(s.find("s_b.navi.nabi_tr1").currentFrame(), 1);
  EXPECT_EQ(marker()->x, 0);
  EXPECT_EQ(g.nowPosition, 0);
  EXPECT_EQ(g.stageNum, 0);
}

TEST_F(ProgressBar, ReplayShowsTheCountAndTheRecordFromTheLeft) {
  g.sdr[6] = 12;
  g.downNum = 5;
  enter(7, 8);
  EXPECT_EQ(shown("d_c"), "0_______");
  EXPECT_EQ(shown("d_r"), "12______");
  for (int i = 0; i < 13; ++i) g.down_e_Num();
  EXPECT_EQ(shown("d_c"), "13______");
  EXPECT_EQ(shown("d_r"), "13______");
  EXPECT_EQ(g.sdr[6], 13);
}

TEST_F(ProgressBar, NextButtonAnswersTheFirstTapOfEachButton) {
  s.offTurns();  // the taps come between the stage's turns
  platform::ClipRef hero = g.s_b.find("mc_h.h");
  const int depth = g.stageDepth;
  for (auto [button, run, steps] : {std::tuple{"btn1", "run", 1}, {"btn2", "jumprun", 2}}) {
    g.heroStay();
    platform::ClipRef b = s.find(std::string("s_b.mc_h.h.next.") + button);
    ASSERT_TRUE(b) << button;
    s.stage.tap(*b.get());
    if (b) s.stage.tap(*b.get());
    EXPECT_EQ(hero.currentLabel(), run) << button;
    EXPECT_EQ(g.stageDepth, depth + steps) << button;
  }
}

}  // namespace
}  // namespace zuvo
