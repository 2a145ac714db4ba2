#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hero_fixture.h"

namespace zuvo {
namespace {

// A tap after `wait` frames of the move before it, and the move it plays.
struct Tap {
  int wait;
  char side;
  const char* plays;
};

struct Chain {
  std::string name;
  std::vector<Tap> taps;
};

void play(test::HeroFight& f, const Chain& c) {
  for (std::size_t i = 0; i < c.taps.size(); ++i) {
    const Tap& t = c.taps[i];
    SCOPED_TRACE(c.name + ", tap " + std::to_string(i + 1));
    f.ticks(t.wait);
    ASSERT_TRUE(t.side == 'p' ? f.punch() : f.kick());
    EXPECT_EQ(f.heroAt(), t.plays);
  }
}

// From a fresh turn, p1 and k1 open; then the moment of each tap picks the move.
TEST(HeroSteps, TheMomentOfATapPicksTheNextStep) {
  std::vector<Chain> chains;
  for (int k = 0; k <= 13; ++k) {
    const char* punch = k < 2 ? "p1" : k < 10 ? "p2" : "p3";
    const char* kick = k < 2 ? "k1" : k < 10 ? "k2" : "k3";
    chains.push_back({"punch at p1 +" + std::to_string(k), {{0, 'p', "p1"}, {k, 'p', punch}}});
    chains.push_back({"kick at p1 +" + std::to_string(k), {{0, 'p', "p1"}, {k, 'k', kick}}});
  }
  chains.push_back({"kick at k1 +9", {{0, 'k', "k1"}, {9, 'k', "k3"}}});
  // p7's late window leaves k8 for a kick, which p8's punch-only write keeps.
  const std::vector<Tap> toP8 = {{0, 'p', "p1"},  {10, 'p', "p3"}, {10, 'p', "p4"}, {10, 'p', "p5"},
                                 {10, 'p', "p6"}, {10, 'p', "p7"}, {11, 'p', "p8"}};
  for (int k = 1; k <= 8; ++k) {
    Chain c{"kick at p8 +" + std::to_string(k), toP8};
    c.taps.push_back({k, 'k', "k8"});
    chains.push_back(c);
  }
  chains.push_back({"p8 +1 punch climbs", {toP8.begin(), toP8.end()}});
  chains.back().taps.push_back({1, 'p', "p9"});
  chains.push_back({"p3 restarted, then climbs", {{0, 'p', "p1"}, {10, 'p', "p3"}, {1, 'p', "p3"}, {10, 'p', "p4"}}});
  chains.push_back({"step 11 repeats itself",
                    {{0, 'p', "p1"}, {10, 'p', "p3"}, {10, 'p', "p4"}, {10, 'p', "p5"}, {10, 'p', "p6"},
                     {10, 'p', "p7"}, {11, 'k', "k8"}, {12, 'k', "k9"}, {12, 'k', "k10"}, {12, 'p', "p11"},
                     {12, 'p', "p11"}}});
  for (const Chain& c : chains) {
    test::HeroFight f;
    f.startTurn(14);
    play(f, c);
  }
}

TEST(HeroSteps, ATapBeforeTheHitLeavesTheStepWithoutItsDamage) {
  test::HeroFight f;
  GameRoot& g = f.game();
  f.startTurn(14);
  g.ednp1 = 10;
  g.tDmg.assign(14, 0);
  g.tDmg[1] = 2;
  g.nhp_e = g.mhp_e = 100;
  f.punch();
  f.ticks(2);
  f.punch();  // p1 +2: its hit at +4 never comes
  EXPECT_EQ(f.heroAt(), "p2");
  EXPECT_EQ(g.nhp_e, 100);
  f.ticks(3);
  EXPECT_EQ(g.nhp_e, 100);
  f.ticks(1);
  EXPECT_EQ(g.nhp_e, 88);  // 10 and p2's bonus tier 1
  EXPECT_EQ(g.tmD, 2);
}

TEST(HeroSteps, ThreeStaminaEndsTheTurnOutOfBreath) {
  test::HeroFight f;
  GameRoot& g = f.game();
  f.startTurn(3);
  for (const char* step : {"p1", "p3", "p4"}) {
    if (std::string(step) != "p1") f.ticks(10);
    f.punch();
    EXPECT_EQ(f.heroAt(), step);
  }
  EXPECT_TRUE(g.stano);
  EXPECT_EQ(f.root->find("s_b.btn_mask")->currentLabel(), "df");
  f.ticks(8);
  EXPECT_EQ(f.heroAt(), "p4");
  f.ticks(1);  // p4 +9: its cst
  EXPECT_EQ(f.heroAt(), "nost");
  f.ticks(5);
  EXPECT_EQ(f.heroAt(), "nost");
  f.ticks(1);  // nost +6
  EXPECT_EQ(f.heroAt(), "stay2");
  EXPECT_EQ(g.atk_p, "p7");
}

TEST(HeroSteps, AStepThatRunsOutEndsTheCombo) {
  test::HeroFight f;
  GameRoot& g = f.game();
  f.startTurn(14);
  f.kick();
  f.ticks(13);
  EXPECT_EQ(f.heroAt(), "k1");
  f.ticks(1);  // +14
  EXPECT_EQ(f.heroAt(), "jump");
  EXPECT_EQ(g.atk_p, "p7");
  f.ticks(7);
  EXPECT_EQ(f.heroAt(), "stay2");
}

// "stay" shows no pair on its label frame, where the last combo's "p7" still stands.
TEST(HeroSteps, TheTurnStartTakesTapsOnlyOnceItsResetRan) {
  test::HeroFight f;
  GameRoot& g = f.game();
  g.stamina = 14;
  g.setStamina();
  g.cdR();
  f.hero->gotoAndPlay("stay");
  EXPECT_FALSE(f.punch());
  f.ticks(1);
  EXPECT_EQ(g.atk_p, "p1");
  EXPECT_TRUE(f.punch());
  EXPECT_EQ(f.heroAt(), "p1");
}

// Each move played from its label for a while: its cues sound once and it
// rests, loops or hands on where it should.
TEST(HeroMoves, TheEntranceRunTaxiAndStancesPlayTheirCuesOnce) {
  struct Case {
    const char* label;
    int ticks;
    std::vector<std::pair<const char*, int>> sounds;
    const char* endsIn;
    int frame;  // where it stands stopped, or 0 while it plays on
  };
  const Case cases[] = {
      {"st", 40, {{"se13", 1}}, "stay_1", 0},
      {"run", 120, {{"se_run", 8}}, "run", 176},
      {"town", 60, {{"se_car", 1}, {"se_onthecar", 1}}, "town", 55},
      {"btn_1", 90, {{"se_ki1", 1}, {"se_ki2", 1}}, "loop1", 0},
      {"btn_2", 90, {{"se_ki1", 1}, {"se_ki2", 1}}, "loop2", 0},
      {"final_blow", 90, {}, "f_lp", 0},
      {"jumprun", 30, {}, "jumprun", 83},
      {"map2", 20, {}, "stay_1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    test::HeroFight f;
    std::vector<int> before;
    for (const auto& s : c.sounds) before.push_back(f.sounds(s.first));  // the ride in played some
    f.hero->gotoAndPlay(c.label);
    f.ticks(c.ticks);
    EXPECT_EQ(f.heroAt(), c.endsIn);
    for (std::size_t i = 0; i < c.sounds.size(); ++i) {
      EXPECT_EQ(f.sounds(c.sounds[i].first) - before[i], c.sounds[i].second) << c.sounds[i].first;
    }
    if (c.frame) {
      EXPECT_EQ(f.hero->currentFrame(), c.frame);
      EXPECT_FALSE(f.hero->playing());
    } else {
      EXPECT_TRUE(f.hero->playing());
    }
  }
}

TEST(HeroMoves, ACancelledChargeKeepsTheLabelsAndTheNextStopHolds) {
  test::HeroFight f;
  GameRoot& g = f.game();
  f.startTurn(14);
  f.punch();
  g.stano = true;
  f.hero->gotoAndPlay("btn_1");
  g.resetAtkBtnP();
  f.ticks(3);
  EXPECT_EQ(f.heroAt(), "stay_1");
  EXPECT_EQ(g.atk_p, "p1");  // p1's writes had not come
  EXPECT_TRUE(g.stano);
  g.heroStay();
  f.ticks(30);
  EXPECT_EQ(f.heroAt(), "nextStop");
  EXPECT_FALSE(f.hero->playing());
  ASSERT_TRUE(f.hero->child("next"));
  EXPECT_TRUE(f.stage.tap(*f.hero->find("next.btn1").get()));
  EXPECT_EQ(f.heroAt(), "run");
}

// The battle stage stays on the root, so the launch makes a hero with no
// fight to enter: it waits without its taxi sound until the taxi brings it in.
TEST(HeroMoves, AHeroMadeWhereNoFightRunsWaitsUnheard) {
  test::World w(test::Start::Town, test::taxiWaits);
  platform::ClipRef hero = w.find("s_b.mc_h.h");
  EXPECT_EQ(hero.currentFrame(), 2);
  EXPECT_FALSE(hero->playing());
  EXPECT_EQ(w.sounds("se13"), 0);
  w.random().queue(0.0);
  w.g().fuelMinusT();
  for (int i = 0; i < 300 && w.root->currentFrame() != 68; ++i) w.stage.tick();
  EXPECT_EQ(hero.currentLabel(), "st");
  w.ticks(1);
  EXPECT_EQ(hero.currentLabel(), "stay");
}

}  // namespace
}  // namespace zuvo
