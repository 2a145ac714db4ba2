#include <gtest/gtest.h>

#include <cmath>

#include "core/checked.h"
#include "world/world.h"

namespace zuvo {
namespace {

using test::Start;
using test::World;

TEST(GameRoot, ConstructionValues) {
  World g{Start::Bare};
  const GameRoot& r = *g.root;
  EXPECT_EQ(r.className(), "root");
  EXPECT_EQ(r.totalFrames(), 399);
  EXPECT_EQ(r.getField("coin"), "0");
  EXPECT_EQ(r.getField("nowSe"), "0");
  EXPECT_EQ(r.getField("sthp"), "NaN");
  EXPECT_EQ(r.getField("townHp"), "false");
  EXPECT_EQ(r.getField("atk_p"), "\"\"");
  EXPECT_EQ(r.getField("abP"), "[]");
  EXPECT_EQ(r.getField("coinNum"), "undefined");
  EXPECT_EQ(r.getField("stage_t"), "null");
  EXPECT_EQ(r.getField("seTrans"), "null");
  EXPECT_EQ(r.getField("supplyHp"), "300000");
  EXPECT_EQ(r.getField("TEST_PRODUCT_ID_2_ANDROID"), "\"com.brelvik.zuvo_2\"");
}

TEST(GameRoot, ArithmeticRules) {
  World g{Start::Bare};
  g.root->fillTables();
  GameRoot& r = *g.root;
  // Exact double, left to right, truncated into the int field.
  r.sCar = toInt(static_cast<double>(GameRoot::START_CAR) / r.CARMAX * 100);
  EXPECT_EQ(r.sCar, 8);
  ASSERT_TRUE(r.setField("hph", "12.9"));
  EXPECT_EQ(r.hph, 12);
  ASSERT_TRUE(r.setField("hph", "-12.9"));
  EXPECT_EQ(r.hph, -12);
  ASSERT_TRUE(r.setField("homeCar", "-1"));
  EXPECT_EQ(r.homeCar, 4294967295u);
  // An unset Number compares false either way.
  EXPECT_FALSE(r.sthp > GameRoot::supplyHp / 2);
  EXPECT_FALSE(r.sthp <= GameRoot::supplyHp / 2);
}

// The headless driver reaches every field: each prints, and each writable
// one takes back its own printed form.
TEST(GameRoot, EveryFieldPrintsAndTakesItsOwnText) {
  World g{Start::Bare};
  g.startUp();
  const auto& reg = GameRoot::registry();
  for (const std::string& name : reg.fieldNames()) {
    auto printed = g.root->getField(name);
    ASSERT_TRUE(printed) << name;
    // Read-only (constants, handles) or never set: nothing to write back.
    if (!reg.findField(name) || *printed == "undefined") continue;
    EXPECT_TRUE(g.root->setField(name, *printed)) << name;
    EXPECT_EQ(g.root->getField(name), printed) << name;
  }
}

TEST(DataTables, FilledAsListed) {
  World g{Start::Bare};
  g.root->fillTables();
  const GameRoot& r = *g.root;
  struct Sized {
    const char* name;
    const IntList& list;
    std::size_t size;
  };
  const Sized sizes[] = {
      {"food12", r.food12, 3},    {"citycoin", r.citycoin, 12}, {"itemE", r.itemE, 6},
      {"cMt3", r.cMt3, 6},        {"foodMt1", r.foodMt1, 10},   {"dojoMt2", r.dojoMt2, 7},
      {"laboMt3", r.laboMt3, 4},  {"mapMt1", r.mapMt1, 13},     {"carMt2", r.carMt2, 8},
      {"cashBox", r.cashBox, 3},  {"maxPosition", r.maxPosition, 12},
  };
  for (const Sized& s : sizes) EXPECT_EQ(s.list.size(), s.size) << s.name;
  EXPECT_EQ(r.StaminaPr.size(), 10u);

  EXPECT_EQ(r.food4, (IntList{80, 130, 10}));
  EXPECT_EQ(r.getField("ssP8"), "200");
  // The home is built without materials.
  EXPECT_EQ(r.cMt1[0] + r.cMt2[0] + r.cMt3[0], 0);
  // Map area 10 pays more than areas 11 and 12.
  EXPECT_GT(r.citycoin[9], r.citycoin[10]);
  EXPECT_GT(r.citycoin[9], r.citycoin[11]);
  // The robot's order is the last entry of the map orders.
  EXPECT_EQ(r.mapMt2[12], 56);
  EXPECT_EQ(r.foodMt3[9], 100);
  EXPECT_EQ(r.carMt1[0], 16);
}

TEST(Checked, OutOfRangeReadsAsNothing) {
  const IntList list = {4, 5, 6};
  EXPECT_EQ(at(list, 0), 4);
  EXPECT_EQ(at(list, 2), 6);
  EXPECT_EQ(at(list, 3), std::nullopt);
  EXPECT_EQ(at(list, -1), std::nullopt);
  EXPECT_EQ(at(list, 50u), std::nullopt);
  EXPECT_EQ(at(list, 100, 0), 0);
  IntList w = {0, 0};
  EXPECT_FALSE(setAt(w, -3, 1));
  EXPECT_TRUE(setAt(w, 1, 1));
  EXPECT_EQ(w, (IntList{0, 1}));
}

}  // namespace
}  // namespace zuvo
