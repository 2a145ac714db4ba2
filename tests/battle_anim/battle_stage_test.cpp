/*
 * Checks the real battle stage, whose frames drive the fight: entering a label such as "h_atk" or
 * "e_atk" runs scripts that set both fighters, the icons, the button cover and the faces. Control
 * also flows back, since an opponent's run moves the stage to the next turn when it ends. The
 * tests start from the town, place an opponent through its holder mc_e, send the stage or the
 * opponent to a label, and then read labels or count ticks. Most of the state sits in GameRoot
 * fields, which have to be set before the label is entered because the scripts read them there.
 */
#include <gtest/gtest.h>

#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

using platform::Clip;
using platform::ClipRef;

// The whole game at rest in the town; the battle stage and its holders are the real ones.
struct Stage : ::testing::Test {
  test::World rg{test::Start::Town};
  GameRoot& g = rg.g();

  void SetUp() override {
    put("e_1").gotoAndStop("stay2");
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) rg.stage.tick();
  }
  ClipRef at(const char* path) const { return g.s_b.find(path); }
  std::string label(const char* path) const { return at(path).currentLabel(); }
  // An opponent set up by the holder, its entrance not yet played.
  Clip& put(const char* holderLabel) {
    at("mc_e").gotoAndStop(holderLabel);
    return *at("mc_e.e").get();
  }
  // A key never written comes back as an empty StoreValue, so a missing save fails the comparison
  // instead of throwing.
  platform::StoreValue stored(const char* key) { return rg.si.memoryStore.get(key).value_or(platform::StoreValue{}); }
};

TEST_F(Stage, TheHeroTurnFrameIdlesTheOpponentSavesTheHerosHpAndOpensTheButtons) {
  // Caught in the middle of an attack with the buttons switched off, so the idle and the open
  // cover below must come from the turn frame.
  put("e_1").gotoAndPlay("p3");
  g.nhp_h = 13;
  g.u_p = 0;  // a full gauge would show its icon "full"
  g.btn_off();
  g.s_b.gotoAndPlay("h_atk");
  EXPECT_EQ(label("mc_e.e"), "stay2");
  EXPECT_EQ(stored("s_nhp_h"), platform::StoreValue(13.0));
  EXPECT_EQ(label("mc_h.h"), "stay");
  EXPECT_EQ(label("btn_mask"), "atk");
  EXPECT_EQ(g.icon_p.currentLabel(), "at");
  // Seven ticks are enough to reach the resting frame 11, and five more show that it holds there.
  ticks(7);
  EXPECT_EQ(g.s_b.currentFrame(), 11);
  ticks(5);
  EXPECT_EQ(g.s_b.currentFrame(), 11);  // the stage never moves past a turn by itself
}

TEST_F(Stage, TheEnemyTurnFrameStartsTheAttackThePickerOfTheOpponentDraws) {
  struct Case {
    const char* ccc;
    const char* holder;
    double draw;
    const char* attack;  // null: none starts
  };
  // g.ccc selects the picker and the holder selects the clip, so the two can disagree. In the last
  // row "e_01" matches no picker: the opponent stays idle, yet the rest of the turn is set up as
  // usual.
  const Case cases[] = {
      {"e_1", "e_1", 0.0, "p1"},        {"e_2", "e_2", 0.99, "k3"},      {"boss3", "boss3", 0.0, "p1"},
      {"boss10", "boss10", 0.0, "sp1"}, {"boss10", "boss10", 0.5, "sk1"}, {"e_01", "e_1", 0.0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ccc);
    Clip& e = put(c.holder);
    e.gotoAndStop("stay2");
    g.ccc = c.ccc;
    rg.si.random.queue(c.draw);
    g.s_b.gotoAndPlay("e_atk");
    EXPECT_EQ(e.currentLabel(), c.attack ? c.attack : "stay2");
    EXPECT_EQ(label("mc_h.h"), "stay2");
    EXPECT_EQ(g.icon_k.currentLabel(), "df");
    EXPECT_EQ(label("btn_mask"), "atk");
  }
}

TEST_F(Stage, TheHeroLookFollowsTheCharacterUpToStage9AndIsTheFixedFigureOnTheLastTwo) {
  struct Case {
    std::int32_t stage, chara;
    const char* look;
  };
  // Stage 3 with character 4 gives "st4", while stage 10 with the same character gives the fixed
  // "st7". A character number without a look, such as 9, falls back to "st0".
  for (Case c : {Case{1, 0, "st0"}, {3, 4, "st4"}, {9, 6, "st6"}, {10, 4, "st7"}, {11, 0, "st7"}, {3, 9, "st0"}}) {
    at("mc_h").gotoAndStop("st0");
    g.nowStage = c.stage;
    g.charaNum = c.chara;
    g.s_b.gotoAndPlay("st");
    EXPECT_EQ(label("mc_h"), c.look) << c.stage << " " << c.chara;
    ticks(3);
    EXPECT_EQ(g.s_b.currentFrame(), 3);
  }
  // The look already shown keeps its hero as it is.
  g.nowStage = 3;
  g.charaNum = 2;
  g.s_b.gotoAndStop("st");
  at("mc_h.h").gotoAndStop("d4");
  // Comparing the clip itself and not its label shows that the hero was not built anew when the
  // stage entered another turn.
  Clip* hero = at("mc_h.h").get();
  g.s_b.gotoAndPlay("e_atk");
  EXPECT_EQ(at("mc_h.h").get(), hero);
}

TEST_F(Stage, OnHENoNeitherFighterShowsButASetUpStillReachesTheEnemyHolder) {
  g.nowStage = 1;
  g.s_b.gotoAndStop("h_e_no");
  EXPECT_FALSE(at("mc_e")->visible);
  EXPECT_FALSE(at("mc_h")->visible);
  // With draw 0.0 on stage 1 the set-up picks e_1. The holder is hidden but still in the tree, so
  // the opponent can be placed now and is already at its entrance when "st" shows it.
  rg.si.random.queue(0.0);
  g.setEneStage();
  EXPECT_EQ(label("mc_e.e"), "run");
  EXPECT_EQ(g.ccc, "e_1");
  g.s_b.gotoAndPlay("st");
  EXPECT_TRUE(at("mc_e")->visible);
  EXPECT_TRUE(at("mc_h")->visible);
  EXPECT_EQ(label("mc_e.e"), "run");
}

// How many frames each hand-over of the turn takes, counted from the go-to.
TEST_F(Stage, EachOpponentRunHandsTheTurnOnAfterItsFrames) {
  struct Case {
    const char* run;
    int frames;
    const char* stage;
    bool stagePlays;
  };
  // "fall" and "fall2" both lead to the enemy's turn, but after "fall2" the stage stands still on
  // that label while after "fall" it plays on.
  const Case cases[] = {
      {"run", 21, "h_atk", true},   {"jump", 11, "h_atk", true}, {"fall_cr", 21, "h_atk", true},
      {"fall", 20, "e_atk", true},  {"fall2", 27, "e_atk", false}, {"sp1", 49, "h_atk", true},
      {"boss_run", 84, "h_atk", true}, {"run2", 23, "h_atk", true},
  };
  g.gyNum = 0;  // no fall opens a window
  g.ccc = "e_1";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run);
    Clip& e = put(c.run == std::string("run2") ? "boss10" : "e_1");
    // HP above 0, so the opponent is not taken for beaten when its run ends.
    g.nhp_e = 10;
    g.s_b.gotoAndStop("st");
    // Both draws are 0.5, so a value that one run leaves unused reads the same for the next.
    rg.si.random.queue(0.5);  // the fall's draw
    rg.si.random.queue(0.5);  // the attack's
    e.gotoAndPlay(c.run);
    int handedAt = 0;
    // The limit of 90 lies above the longest run, 84 frames; a run that never hands over leaves
    // handedAt at 0 and fails.
    for (int i = 1; i <= 90 && !handedAt; ++i) {
      ticks(1);
      if (g.s_b.currentLabel() == c.stage) handedAt = i;
    }
    EXPECT_EQ(handedAt, c.frames);
    EXPECT_EQ(g.s_b->playing(), c.stagePlays);
  }
}

TEST_F(Stage, AfterItsEntranceARegularEnemyStandsStillABossIdles) {
  Clip& enemy = put("e_1");
  enemy.gotoAndPlay("run");
  // The same 21 frames after which "run" hands the turn over.
  ticks(21);
  EXPECT_EQ(enemy.currentFrameLabel(), "stay2");
  EXPECT_FALSE(enemy.playing());
  EXPECT_EQ(g.ehp.currentLabel(), "go_hp");

  Clip& boss = put("boss4");
  EXPECT_EQ(boss.currentLabel(), "boss_run");
  // The ticks add up along the boss's entrance: the heart sounds on the 2nd, the bar has its boss
  // form by the 65th (2 + 63), and the idle begins on the 84th (65 + 19).
  ticks(1);
  EXPECT_EQ(rg.si.sound.effectsPlayed("se_heart"), 0);
  ticks(1);
  EXPECT_EQ(rg.si.sound.effectsPlayed("se_heart"), 1);
  ticks(63);
  EXPECT_EQ(g.ehp.child("hp").currentFrame(), 2);  // the boss form of the bar
  ticks(19);
  EXPECT_EQ(boss.currentLabel(), "stay2");
  EXPECT_TRUE(boss.playing());
}

TEST_F(Stage, TheFacesComeNewWithTheFirstTurnOfASortieAndCarryTheExits) {
  struct Case {
    std::int32_t stage;
    std::int32_t btn_bt4;
    const char* town;  // face1's exit, or null
    const char* map;   // face4's exit, or null
  };
  // On stage 3 the map exit depends on btn_bt4. On stages 10 and 11 the town exit is gone and the
  // map face carries the robot button, even with btn_bt4 at 0.
  for (Case c : {Case{3, 0, "mc_btn_city_115", nullptr}, {3, 1, "mc_btn_city_115", "mc_btn_i_130"},
                 {10, 1, nullptr, "mc_btn_robot_132"}, {11, 0, nullptr, "mc_btn_robot_132"}}) {
    SCOPED_TRACE(c.stage);
    g.nowStage = c.stage;
    g.btn_bt4 = c.btn_bt4;
    g.s_b.gotoAndPlay("st");
    EXPECT_FALSE(test::peek(g.s_b, "face1"));
    g.s_b.gotoAndPlay("h_atk");
    // An exit may be absent, so each reference is tested before its class name is read; an absent
    // one compares as empty text.
    ClipRef town = test::peek(g.s_b, "face1.exit"), map = test::peek(g.s_b, "face4.exit");
    EXPECT_EQ(town ? town->className() : "", c.town ? c.town : "");
    EXPECT_EQ(map ? map->className() : "", c.map ? c.map : "");
  }
}

}  // namespace
}  // namespace zuvo
