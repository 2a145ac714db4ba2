/*
 * Checks how dmgE turns attack and defence into a table of damage values and how the hit routines
 * then spend it. dmgE has to run first: it fills eD, the six chart levels, the special slots, the
 * chain hits, the criticals and the move bonuses. A tmD routine picks one bonus, which the basic
 * hits dgp and dgk add on top, while chain, reflect and special hits leave it out. Random draws
 * are queued in the order in which the hits take them.
 */
#include <gtest/gtest.h>

#include "world/world.h"

namespace zuvo {
namespace {

struct Damage : ::testing::Test {
  test::World b{test::Start::Fight};
  GameRoot& g = *b.root;
  void SetUp() override {
    // The per-run state of start-up: eight chart entries, fourteen move bonuses.
    g.etype.assign(8, 6);
    // Eight entries go in, and dmgE leaves ten: one for each special family, then the basic punch
    // and kick slots.
    g.spDmg.assign(8, 1);
    g.tDmg.assign(14, 0);
    // Attack 30 less defence 10 gives the base damage of 20 that most worked numbers below start
    // from.
    g.at_h = 30;
    g.df_e = 10;
    g.mhp_e = 31;
    g.nhp_e = 1000;
    g.ty_e = 1;
  }
  IntList punchChain() { return {g.ednp1, g.ednp2, g.ednp3, g.ednp4, g.ednp5, g.ednp6}; }
  IntList kickChain() { return {g.ednk1, g.ednk2, g.ednk3, g.ednk4, g.ednk5, g.ednk6}; }
};

TEST_F(Damage, TableOfAnOpponent) {
  // eD 20 against enemy 1 (levels 5 5 5 4 5 5 5 5 4 2); family 2's booster
  // 9 and kick family 1's level 11 give powers 10 and 11.
  g.ab2Plus = 9;
  g.abLv[4] = 11;
  g.dmgE();
  EXPECT_EQ(g.eD, 20);
  EXPECT_EQ(g.dmg_e, 20);
  EXPECT_EQ(g.tDmg, (IntList{0, 1, 2, 2, 2, 3, 4, 4, 6, 8, 10, 12, 16, 0}));
  // The levels are 0.1, 0.3, 0.5, 1, 1.5 and 2.5 times eD, rounded up.
  EXPECT_EQ((std::vector<double>{g.dg1, g.dg2, g.dg3, g.dg4, g.dg5, g.dg6}),
            (std::vector<double>{2, 6, 10, 20, 30, 50}));
  EXPECT_EQ(g.ap1, 10);
  EXPECT_EQ(g.ap4, 11);
  EXPECT_EQ(g.ap0, 1);
  // Power 1 adds 1, power 10 adds 3, power 11 adds 4; the basic slots add nothing.
  EXPECT_EQ(g.spDmg, (IntList{31, 33, 31, 21, 34, 31, 31, 31, 20, 6}));
  EXPECT_EQ(g.etype, (IntList{5, 5, 5, 4, 5, 5, 5, 5, 4, 2}));
  // The first chain hit is 0.8 of the basic slot, rounded up, and later hits are multiples of that
  // rounded value: 20 gives 16, and 6 gives 4.8, so 5. The critical is three times the first hit.
  EXPECT_EQ(punchChain(), (IntList{16, 32, 48, 64, 80, 96}));
  EXPECT_EQ(kickChain(), (IntList{5, 10, 15, 20, 25, 30}));
  EXPECT_EQ(g.cdmgp, 48);
  EXPECT_EQ(g.cdmgk, 15);
  EXPECT_EQ(g.eDmgNb, 2);
}

TEST_F(Damage, ChartLevelsFromTheBaseDamage) {
  struct Case {
    std::int32_t attack;
    std::vector<double> levels;
  };
  // Defence is 10, so attack 17 leaves a base of 7: 0.7 goes up to 1, 2.1 to 3, 3.5 to 4, 10.5 to
  // 11 and 17.5 to 18.
  const Case cases[] = {
      {20, {1, 3, 5, 10, 15, 25}},
      {17, {1, 3, 4, 7, 11, 18}},
      {11, {1, 1, 1, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attack);
    g.at_h = c.attack;
    g.dmgE();
    EXPECT_EQ((std::vector<double>{g.dg1, g.dg2, g.dg3, g.dg4, g.dg5, g.dg6}), c.levels);
  }
}

TEST_F(Damage, AttackNoHigherThanDefenceDealsOne) {
  for (std::int32_t attack : {10, 3}) {
    SCOPED_TRACE(attack);
    g.at_h = attack;
    g.atPlus = 0;
    g.dmgE();
    EXPECT_EQ(g.eD, 1);
    EXPECT_EQ((std::vector<double>{g.dg1, g.dg2, g.dg3, g.dg4, g.dg5, g.dg6}),
              (std::vector<double>{1, 1, 1, 1, 2, 3}));
    EXPECT_EQ(g.tDmg, (IntList{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(g.ednp1, 1);
    EXPECT_EQ(g.cdmgp, 3);
  }
  // The item bonus counts on the hero's side.
  g.at_h = 5;
  // 5 + 6 - 10 is already 1, so the minimum is not needed here; a bonus of 7 is the first to reach
  // 2.
  g.atPlus = 6;
  g.dmgE();
  EXPECT_EQ(g.eD, 1);
  g.atPlus = 7;
  g.dmgE();
  EXPECT_EQ(g.eD, 2);
}

TEST_F(Damage, CapsAtTheTopLeaveTheCriticalsAndBasicSlots) {
  g.at_h = 20000;
  g.df_e = 0;
  g.ty_e = 38;
  g.dmgE();
  EXPECT_EQ(g.eD, 9999);
  EXPECT_EQ(g.dg6, 24998);
  // Only the eight family slots are cut to 9999. The basic slots keep 2.5 * 9999 rounded up,
  // 24998, and the criticals grow from them: 0.8 of that rounds up to 19999, times 3 is 59997.
  EXPECT_EQ(g.spDmg, (IntList{9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 24998, 24998}));
  EXPECT_EQ(punchChain(), IntList(6, 9999));
  EXPECT_EQ(kickChain(), IntList(6, 9999));
  EXPECT_EQ(g.cdmgp, 59997);
  EXPECT_EQ(g.cdmgk, 59997);
}

TEST_F(Damage, BasicHitCriticalByTheDraw) {
  g.dmgE();  // ednp1 16, cdmgp 48; ednk1 5, cdmgk 15
  g.tmD5();  // tDmg[5] = 3
  ASSERT_EQ(g.tmD, 3);
  struct Case {
    std::int32_t critical;
    double draw;
    bool kick;
    std::int32_t dealt;
    const char* popup;
    const char* text;  // the hit plus the move bonus
  };
  // A hit is critical when the draw times 1000, cut to a whole number, is below critical: against
  // 500, 0.4999 gives 499 and counts, while 0.5 gives 500 and does not.
  const Case cases[] = {
      {0, 0.0, false, 16, "m1", "aaa19"},    {1000, 0.9999, false, 48, "m2", "aaa51"},
      {500, 0.5, false, 16, "m1", "aaa19"},  {500, 0.4999, false, 48, "m2", "aaa51"},
      {1000, 0.0, true, 15, "m2", "aaa18"},  {0, 0.3, true, 5, "m1", "aaaa8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    g.critical = c.critical;
    b.random().queue(c.draw);
    const int counters = b.si.sound.effectsPlayed("se_counter");
    const std::int32_t before = g.nhp_e;
    c.kick ? g.dgk() : g.dgp();
    EXPECT_EQ(b.random().queued(), 0u);
    EXPECT_EQ(g.dmg_e, c.dealt);
    // HP loses the hit and the bonus of 3 together, but dmg_e keeps the hit alone.
    EXPECT_EQ(g.nhp_e, before - c.dealt - 3);
    const bool critical = std::string(c.popup) == "m2";
    EXPECT_EQ(b.si.sound.effectsPlayed("se_counter") - counters, critical ? 1 : 0);
    platform::Clip& shown = *g.children().back();
    EXPECT_EQ(shown.className(), c.popup);
    EXPECT_EQ(test::World::shown(shown), c.text);
    EXPECT_EQ(g.tmD, 3);
  }
}

TEST_F(Damage, ChainReflectAndSpecialHits) {
  g.dmgE();
  g.tmD5();
  g.dmgp3();
  EXPECT_EQ(g.dmg_e, 48);
  EXPECT_EQ(g.nhp_e, 952);
  EXPECT_EQ(test::World::shown(*b.last("m1")), "aaa48");  // no move bonus
  g.dmgk6();
  EXPECT_EQ(g.nhp_e, 922);
  // One call takes only a quarter of the counter, 2 HP, so four calls make up the 8.
  for (int i = 0; i < 4; ++i) g.dmgb();
  EXPECT_EQ(g.nhp_e, 914);  // a reflect counter deals 8 at 31 HP
  EXPECT_EQ(g.dmg_e, 2);

  // Kick family 2 deals slot 5 plus a fresh 0-or-1 draw per hit.
  b.random().queue({0.6, 0.2});
  g.dmg_sk2_e_hp();
  EXPECT_EQ(g.r_d, 1);
  EXPECT_EQ(g.nhp_e, 914 - 32);
  EXPECT_EQ(test::World::shown(*b.last("m1")), "aaa32");
  // Slot 3 is level 4's 20 plus 1 for power 1, and the second queued draw, 0.2, adds 0.
  g.dmg_sp4_e_hp();
  EXPECT_EQ(g.r_d, 0);
  EXPECT_EQ(g.nhp_e, 914 - 32 - 21);
  EXPECT_EQ(test::World::shown(*b.last("m1")), "aaa21");
  EXPECT_EQ(g.dmg_e, 2);  // special hits leave it
}

TEST_F(Damage, HitsGoBelowZero) {
  g.dmgE();
  g.nhp_e = 10;
  g.dmgp6();
  // HP is not held at zero: 10 - 96 leaves -86, so a defeat check must accept negative values.
  EXPECT_EQ(g.nhp_e, 10 - 96);
}

TEST_F(Damage, MoveBonusesPickTheirEntry) {
  // The bonuses start as zeros here, so the table must be built before an entry is picked.
  g.dmgE();
  g.tmD11();
  EXPECT_EQ(g.tmD, 12);
  g.tmDc();
  EXPECT_EQ(g.tmD, 16);
  g.tmD0();
  EXPECT_EQ(g.tmD, 0);
}

TEST_F(Damage, DrawsTakeOneNumberEach) {
  // rNum cuts the draw times 1000 to a whole number, so 0.9995 gives 999 and never 1000; rd splits
  // at one half, with 0.5 itself giving 1.
  b.random().queue({0.0, 0.9995, 0.4999, 0.5});
  g.rNum();
  EXPECT_EQ(g.r_num, 0);
  g.rNum();
  EXPECT_EQ(g.r_num, 999);
  g.rd();
  EXPECT_EQ(g.r_d, 0);
  g.rd();
  EXPECT_EQ(g.r_d, 1);
  EXPECT_EQ(b.random().draws(), 4u);
}

}  // namespace
}  // namespace zuvo
