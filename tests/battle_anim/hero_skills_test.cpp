#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "hero_fixture.h"

namespace zuvo {
namespace {

// A turn of 8 taps with the punch commands of family 0 that `learned` names.
struct Skills {
  explicit Skills(std::initializer_list<int> learned) {
    g.skU.assign(16, "");
    g.skD.assign(16, "");
    const char* const words[16] = {"pkpp", "", "", "", "pkppp", "", "", "", "pkpppp", "", "", "", "pkppppp"};
    for (int i : learned) g.skU[i] = words[i];
    g.spDmg.assign(10, 0);
    g.spDmg[0] = 40;
    g.nhp_e = g.mhp_e = 1000;
    f.startTurn(8);
  }
  // p, k, p, then punches, each a frame or two into the move before.
  void spell(int taps) {
    const char sides[] = {'p', 'k', 'p', 'p', 'p', 'p', 'p'};
    for (int i = 0; i < taps; ++i) {
      if (i > 0) f.ticks(i < 3 ? 1 : 2);
      sides[i] == 'p' ? f.punch() : f.kick();
    }
  }

  test::HeroFight f;
  GameRoot& g = f.game();
};

TEST(HeroSkills, EachFurtherPunchPlaysTheNextTierOfTheFamily) {
  const char* const plays[] = {"spU0", "spU4", "spU8", "spU12"};
  for (int taps = 4; taps <= 7; ++taps) {
    Skills t{0, 4, 8, 12};
    t.spell(taps);
    EXPECT_EQ(t.f.heroAt(), plays[taps - 4]) << taps << " taps";
  }
}

TEST(HeroSkills, TheTopTierHitsThreeTimesAndTheNextPunchStartsAfresh) {
  Skills t{0, 4, 8, 12};
  t.spell(7);
  ASSERT_EQ(t.f.heroAt(), "spU12");
  t.f.si.random.queue({0.0, 0.0, 0.0});
  std::vector<int> hits;
  for (int k = 1; k <= 11; ++k) {
    const int before = t.g.nhp_e;
    t.f.ticks(1);
    if (t.g.nhp_e != before) {
      EXPECT_EQ(before - t.g.nhp_e, 40);
      hits.push_back(k);
    }
  }
  EXPECT_EQ(hits, (std::vector<int>{4, 7, 10}));
  EXPECT_EQ(t.g.atk_p, "p7");
  t.f.punch();
  EXPECT_EQ(t.f.heroAt(), "p7");
}

TEST(HeroSkills, WithoutTheSecondTierTheFifthPunchPlaysTheOpeningStep) {
  Skills t{0};
  t.spell(5);
  EXPECT_EQ(t.f.heroAt(), "p1");
}

TEST(HeroSkills, ATierOneCombinationEndsTheAttackOnItsLastFrame) {
  Skills t{0};
  t.g.ednp1 = 10;
  t.spell(4);
  ASSERT_EQ(t.f.heroAt(), "spU0");
  t.f.ticks(26);
  EXPECT_EQ(t.g.nhp_e, 1000 - 3 * 10);
  EXPECT_EQ(t.f.heroAt(), "spU0");
  t.f.ticks(1);  // +27
  EXPECT_EQ(t.f.heroAt(), "jump");
}

// Played to its end with no further tap: the damage of all its hits, and the
// hop back on its last frame. The basic hits are 10 per multiple, the special
// slots 100 to 800, so a hit of the wrong family or tier shows.
TEST(HeroSkills, EverySkillLandsItsHitsAndEndsOnItsLastFrame) {
  struct Row {
    const char* label;
    int length;
    int damage;
  };
  const Row rows[] = {
      {"spU0", 28, 30},   {"spU1", 27, 40},   {"spU2", 25, 50},   {"spU3", 25, 60},   {"spU4", 24, 100},
      {"spU5", 22, 200},  {"spU6", 22, 300},  {"spU7", 22, 400},  {"spU8", 29, 200},  {"spU9", 29, 400},
      {"spU10", 29, 600}, {"spU11", 29, 800}, {"spU12", 29, 300}, {"spU13", 29, 600}, {"spU14", 29, 900},
      {"spU15", 29, 1200}, {"spD0", 30, 30},  {"spD1", 30, 40},   {"spD2", 24, 50},   {"spD3", 33, 60},
      {"spD4", 22, 500},  {"spD5", 29, 600},  {"spD6", 20, 700},  {"spD7", 21, 800},  {"spD8", 29, 1000},
      {"spD9", 34, 1200}, {"spD10", 29, 1400}, {"spD11", 29, 1600}, {"spD12", 29, 1500}, {"spD13", 35, 1800},
      {"spD14", 29, 2100}, {"spD15", 28, 2400},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.label);
    Skills t{};
    GameRoot& g = t.g;
    const std::int32_t basic[] = {10, 20, 30, 40, 50, 60};
    std::int32_t* punches[] = {&g.ednp1, &g.ednp2, &g.ednp3, &g.ednp4, &g.ednp5, &g.ednp6};
    std::int32_t* kicks[] = {&g.ednk1, &g.ednk2, &g.ednk3, &g.ednk4, &g.ednk5, &g.ednk6};
    for (int i = 0; i < 6; ++i) *punches[i] = *kicks[i] = basic[i];
    for (int i = 0; i < 8; ++i) g.spDmg[i] = 100 * (i + 1);
    for (int i = 0; i < 8; ++i) t.f.si.random.queue(0.0);
    t.f.hero->gotoAndPlay(r.label);
    t.f.ticks(r.length - 2);
    EXPECT_EQ(t.f.heroAt(), r.label);
    t.f.ticks(1);
    EXPECT_EQ(t.f.heroAt(), "jump");
    EXPECT_EQ(1000 - g.nhp_e, r.damage);
  }
}

}  // namespace
}  // namespace zuvo
