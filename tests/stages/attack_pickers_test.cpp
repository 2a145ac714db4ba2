/*
 * Checks which attack an opponent starts for each possible draw. One helper runs all twelve draws
 * for a label in ccc and returns the attack labels in table order. The tests then look at that
 * list as a set, as counts, entry by entry and against other opponents' lists. Labels outside the
 * known ones are run by hand, since they must neither draw nor move the opponent.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

using test::World;

const test::Options kRecords{test::Start::Loaded, test::Fighters::Records};

// The attack each of the twelve draws gives, for the opponent named by ccc.
std::vector<std::string> attacksOf(const std::string& ccc) {
  // A world per label, so no queued value or draw count carries over from another opponent.
  World g{kRecords};
  GameRoot& r = *g.root;
  r.eAtkR = 12;
  r.ccc = ccc;
  std::vector<std::string> out;
  for (int entry = 0; entry < 12; ++entry) {
    // Put back on "stay2" before each draw, so the label read afterwards comes from this attack
    // and not from the one before.
    g.opponent->gotoAndStop("stay2");
    // The half keeps the value in the middle of its twelfth, away from rounding at the edges.
    // Entry 9 gives 9.5 / 12, and times 12 that falls to 9 again.
    g.random().queue((entry + 0.5) / 12);
    const std::uint64_t before = g.random().draws();
    r.eAtk();
    EXPECT_EQ(g.random().draws(), before + 1) << ccc;
    EXPECT_TRUE(g.opponent->playing());
    out.emplace_back(g.opponent->currentLabel());
  }
  return out;
}

std::map<std::string, int> counted(const std::vector<std::string>& attacks) {
  std::map<std::string, int> out;
  for (const auto& a : attacks) ++out[a];
  return out;
}

TEST(AttackPickers, EachOpponentDrawsOnlyItsAttacks) {
  const std::set<std::string> attacks = {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8",
                                         "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8"};
  for (int k = 1; k <= 28; ++k) {
    for (const auto& a : attacksOf("e_" + std::to_string(k))) EXPECT_TRUE(attacks.count(a)) << k << " " << a;
  }
  // boss10 is left out of this range because its table also holds "sp1" and "sk1", which are not
  // in the set.
  for (int s = 2; s <= 9; ++s) {
    for (const auto& a : attacksOf("boss" + std::to_string(s))) EXPECT_TRUE(attacks.count(a)) << s << " " << a;
  }
  EXPECT_EQ(counted(attacksOf("e_1")), (std::map<std::string, int>{{"p1", 4}, {"p2", 4}, {"p3", 4}}));
  EXPECT_EQ(counted(attacksOf("e_2")), (std::map<std::string, int>{{"k1", 4}, {"k2", 4}, {"k3", 4}}));
  // Nine punches against three kicks, so this opponent punches three times out of four.
  EXPECT_EQ(counted(attacksOf("e_3")),
            (std::map<std::string, int>{{"p1", 3}, {"p2", 3}, {"p3", 3}, {"k1", 1}, {"k2", 1}, {"k3", 1}}));
  // Not const, because reading by [] may insert. A missing attack then counts as 0 and fails the
  // check.
  auto last = counted(attacksOf("boss10"));
  EXPECT_EQ(last["sp1"], 3);
  EXPECT_EQ(last["sk1"], 3);
}

TEST(AttackPickers, EntriesKeepTheirPlaces) {
  // Punches among the last six and kicks among the first six belong to the tables.
  EXPECT_EQ(attacksOf("e_13")[9], "p6");
  EXPECT_EQ(attacksOf("e_18")[11], "p6");
  EXPECT_EQ(attacksOf("e_11")[4], "k7");
  EXPECT_EQ(attacksOf("e_17")[3], "k2");
  EXPECT_EQ(attacksOf("e_12")[0], "p7");
  EXPECT_EQ(attacksOf("boss10")[11], "k2");
}

TEST(AttackPickers, SharedTables) {
  EXPECT_EQ(attacksOf("boss2"), attacksOf("boss3"));
  EXPECT_EQ(attacksOf("e_14"), attacksOf("e_15"));
  const auto common = attacksOf("e_19");
  for (const char* ccc : {"e_20", "e_21", "e_22", "boss6", "boss7", "boss8", "boss9"}) {
    EXPECT_EQ(attacksOf(ccc), common) << ccc;
  }
  EXPECT_NE(attacksOf("boss4"), common);
  EXPECT_NE(attacksOf("boss5"), common);
}

TEST(AttackPickers, AnyOtherLabelStartsNoAttack) {
  // Labels just outside the ranges and near misses in spelling: "e_01" and "E_1" show that the
  // whole label must match, not just its number.
  for (const char* ccc : {"", "e_0", "e_29", "e_01", "boss1", "boss11", "box1", "E_1"}) {
    World g{kRecords};
    GameRoot& r = *g.root;
    r.eAtkR = 12;
    r.ccc = ccc;
    g.opponent->gotoAndStop("stay2");
    r.eAtk();
    EXPECT_EQ(g.random().draws(), 0u) << ccc;
    EXPECT_EQ(g.opponent->currentLabel(), "stay2") << ccc;
  }
}

}  // namespace
}  // namespace zuvo
