/*
 * Checks how setSc() fills etype and spDmg from the row that ty_e picks: ten levels go to etype,
 * and the dg value of each level goes to spDmg at the same index. The fixture starts both lists at
 * a different length with known contents, so a call that did nothing can be told from one that
 * wrote.
 */
#include <gtest/gtest.h>

#include "world/world.h"

namespace zuvo {
namespace {

struct Chart : ::testing::Test {
  test::World game{test::Start::Bare};
  GameRoot& g = *game.root;
  void SetUp() override {
    // As start-up leaves them: eight entries each.
    g.etype.assign(8, 6);
    g.spDmg.assign(8, 1);
    // Markers: the value of level L is 100 + L.
    g.dg1 = 101;
    g.dg2 = 102;
    g.dg3 = 103;
    g.dg4 = 104;
    g.dg5 = 105;
    g.dg6 = 106;
  }
};

TEST_F(Chart, RowOfTheTypeGivesLevelsAndTheirValuesInAllTenSlots) {
  struct Case {
    std::int32_t type;
    IntList levels;
  };
  const Case cases[] = {
      {1, {5, 5, 5, 4, 5, 5, 5, 5, 4, 2}},
      {12, {5, 6, 4, 4, 5, 6, 5, 5, 2, 4}},
      {20, {1, 1, 1, 1, 1, 1, 1, 1, 6, 6}},
      {28, {1, 1, 1, 1, 1, 1, 4, 1, 5, 5}},
      {29, {4, 4, 6, 4, 4, 4, 6, 1, 2, 5}},
      {37, {1, 1, 1, 2, 1, 1, 6, 2, 1, 1}},
      {38, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    g.ty_e = c.type;
    g.setSc();
    EXPECT_EQ(g.etype, c.levels);
    IntList values;
    // Level 5 must give 105, the marker held in dg5.
    for (std::int32_t level : c.levels) values.push_back(100 + level);
    EXPECT_EQ(g.spDmg, values);
  }
}

TEST_F(Chart, ValuesAreCopiedNotFollowed) {
  g.ty_e = 38;
  g.setSc();
  g.dg6 = 7;
  EXPECT_EQ(g.spDmg, IntList(10, 106));
}

TEST_F(Chart, TypeOutsideTheChartChangesNothing) {
  // 39 is one past the highest row tried above.
  for (std::int32_t type : {0, -1, 39}) {
    g.ty_e = type;
    g.setSc();
    EXPECT_EQ(g.etype, IntList(8, 6));
    EXPECT_EQ(g.spDmg, IntList(8, 1));
  }
}

}  // namespace
}  // namespace zuvo
