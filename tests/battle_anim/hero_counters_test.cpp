#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero_fixture.h"

namespace zuvo {
namespace {

using G = GameRoot;

// A defeat runs the routines not built yet.
void expectDefeat(test::HeroFight& f) {
}

// The ticks after the start at which the opponent's HP fell.
std::vector<int> hitTicks(test::HeroFight& f, int ticks) {
  std::vector<int> at;
  for (int k = 1; k <= ticks; ++k) {
    const auto before = f.game().nhp_e;
    f.ticks(1);
    if (f.game().nhp_e != before) at.push_back(k);
  }
  return at;
}

// Every enemy attack a guard answers, its reaction's length and the throw the
// hero plays: each throw's one hit must come before the fall that follows the
// reaction checks the HP, or a lethal throw leaves the opponent standing. A
// hit before the reaction's end is seen there ("end"), a later one by the
// fall ("end2"); on a shared frame the opponent's script runs first.
TEST(HeroCounters, EveryThrowLandsBeforeTheFallOfEachCounterItAnswers) {
  struct Row {
    void (G::*counter)();
    const char* reaction;
    int reactionLength;
    const char* hero;
    int hitAt;
  };
  const Row rows[] = {
      {&G::cr_p1, "cr_p1", 16, "Bdrop", 16},   {&G::cr_p2, "cr_p2", 19, "Jpanchi", 17},
      {&G::cr_p3, "cr_p3", 13, "Inage", 13},   {&G::cr_p4, "cr_p4", 16, "Bdrop", 16},
      {&G::cr_p5, "cr_p5", 21, "Tneck", 12},   {&G::cr_p6, "cr_p6", 14, "Inage", 13},
      {&G::cr_p7, "cr_p7", 19, "Jpanchi", 17}, {&G::cr_p8, "cr_p8", 15, "Supper", 6},
      {&G::cr_k1, "cr_k1", 26, "Dscrew", 11},  {&G::cr_k2, "cr_k2", 23, "Wwind2", 23},
      {&G::cr_k3, "cr_k3", 23, "Lkick", 21},   {&G::cr_k4, "cr_k4", 29, "Wwind", 25},
      {&G::cr_k5, "cr_k5", 18, "Ssalt", 7},    {&G::cr_k6, "cr_k6", 26, "Dscrew", 11},
      {&G::cr_k7, "cr_k7", 19, "Rkick", 13},   {&G::cr_k8, "cr_k8", 20, "Rkick", 13},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.reaction);
    test::HeroFight f;
    expectDefeat(f);
    GameRoot& g = f.game();
    g.ednp1 = g.ednk1 = 10;
    g.nhp_e = 1;
    (g.*r.counter)();
    EXPECT_EQ(f.heroAt(), r.hero);
    EXPECT_EQ(f.opponentAt(), r.reaction);
    EXPECT_EQ(hitTicks(f, r.reactionLength), std::vector<int>{r.hitAt});
    f.ticks(1);
    EXPECT_EQ(f.opponentAt(), r.hitAt < r.reactionLength - 1 ? "end" : "end2");
    for (int k = 0; k < 60 && f.heroAt() != "nextStop"; ++k) f.ticks(1);
    EXPECT_EQ(f.heroAt(), "nextStop");
  }
}

TEST(HeroCounters, ALethalBdropIsSeenByTheFallAndTheHeroWaitsForTheNextButton) {
  test::HeroFight f;
  expectDefeat(f);
  GameRoot& g = f.game();
  g.ednp1 = 10;
  g.nhp_e = 1;
  g.cr_p1();
  f.ticks(15);
  EXPECT_EQ(f.opponentAt(), "fall_cr");
  EXPECT_EQ(g.nhp_e, 1);
  f.ticks(1);
  EXPECT_LT(g.nhp_e, 1);
  const int downs = f.sounds("down1");
  f.ticks(1);
  EXPECT_EQ(f.opponentAt(), "end2");
  f.ticks(15);
  EXPECT_EQ(f.heroAt(), "Bdrop");
  f.ticks(1);  // +33
  EXPECT_EQ(f.heroAt(), "nextStop");
  EXPECT_EQ(f.sounds("down1") - downs, 2);
}

TEST(HeroCounters, AReflectTakesAThirtiethOfTheFullHpFourTimes) {
  for (const char* label : {"RefP", "RefK"}) {
    SCOPED_TRACE(label);
    test::HeroFight f;
    GameRoot& g = f.game();
    g.mhp_e = g.nhp_e = 300;
    g.dmgE();
    f.hero->gotoAndPlay(label);
    EXPECT_EQ(hitTicks(f, 20), (std::vector<int>{7, 10, 13, 16}));
    EXPECT_EQ(g.nhp_e, 260);
  }
}

// Both final blows: the finisher reaction, then one blow of the side's sixth
// basic hit eight frames later, both chance windows full again before it.
TEST(HeroCounters, AFinalBlowLandsEightFramesAfterTheOpponentsReactionBegins) {
  struct Row {
    const char* label;
    const char* reaction;
    int reactAt;
    int hitAt;
  };
  for (const Row& r : {Row{"sya_w", "sya", 8, 16}, Row{"sya_e", "syae", 15, 23}}) {
    SCOPED_TRACE(r.label);
    test::HeroFight f;
    GameRoot& g = f.game();
    g.ednk6 = 60;
    g.ednp6 = 70;
    g.nhp_e = 1000;
    g.timeNum1 = -1;
    g.timeNum2 = 0;
    f.hero->gotoAndPlay(r.label);
    f.ticks(r.reactAt - 1);
    EXPECT_NE(f.opponentAt(), r.reaction);
    f.ticks(1);
    EXPECT_EQ(f.opponentAt(), r.reaction);
    EXPECT_EQ(hitTicks(f, 20), std::vector<int>{r.hitAt - r.reactAt});
    EXPECT_EQ(1000 - g.nhp_e, std::string(r.label) == "sya_w" ? 60 : 70);
    EXPECT_EQ(g.timeNum1, 6);
    EXPECT_EQ(g.timeNum2, 4);
  }
}

}  // namespace
}  // namespace zuvo
