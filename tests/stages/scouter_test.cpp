/*
 * Checks the window that shows an opponent's data. BtnBt[1] picks its level: add_scouter opens the
 * window at that level's section, fills its texts from the opponent's fields and lets it play to a
 * hold until the close button is tapped. The fixture sets those fields first, and a test that
 * needs other values changes them before open(), since the HP text does not follow later changes.
 * The repair bar's width comes from a free function that is also tested by itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "world/world.h"
#include "stages/travel_clips.h"

namespace zuvo {
namespace {

using platform::Clip;
using platform::ClipRef;
using test::Start;
using test::World;

struct Scouter : ::testing::Test {
  World rg{Start::Town};
  GameRoot& g = rg.g();

  void SetUp() override {
    // Entry 1 is the scouter's level; 4 shows all the parts these tests look at.
    g.BtnBt = {1, 4, 1};
    g.at_e = 21;
    g.df_e = 8;
    g.cash = 150;
    g.nhp_e = 12;
    g.mhp_e = 37;
    g.etype = {5, 5, 5, 4, 5, 5, 5, 5, 4, 2};
  }
  void ticks(int n) { rg.ticks(n); }
  int played(const char* sound) const { return rg.sounds(sound); }
  ClipRef open() {
    g.add_scouter();
    return g.child("sc");
  }
  // Answers missing for an absent part or field, so a failed look-up fails the comparison instead
  // of dereferencing null.
  std::string text(ClipRef window, const char* part, const char* field) {
    ClipRef c = window.child(part);
    const auto* t = c ? c->findText(field) : nullptr;
    return t ? t->text : "missing";
  }
};

TEST_F(Scouter, EachLevelOpensItsSectionHoldsAndClosesAway) {
  for (int level = 1; level <= 4; ++level) {
    g.BtnBt[1] = level;
    const int on = played("se_scouter_on"), off = played("se_scouter_off");
    ClipRef w = open();
    ASSERT_TRUE(w) << level;
    EXPECT_EQ(w->x, 80);
    EXPECT_EQ(w.currentLabel(), "sc" + std::to_string(level));
    EXPECT_EQ(played("se_scouter_on"), on + 1);
    const int first = w.currentFrame();
    // Sections are 15 frames apart: level 1 starts on 2, level 4 on 2 + 45 = 47 and holds on 53.
    EXPECT_EQ(first, 2 + (level - 1) * 15);
    ticks(10);
    EXPECT_EQ(w.currentFrame(), first + 6) << level;  // the hold
    EXPECT_FALSE(w->playing());
    ASSERT_TRUE(rg.stage.tap(*w.child("close").get()));
    // The sound comes one tick after the tap, not with it. The reference turns false once the
    // window has gone, on the eighth tick.
    EXPECT_EQ(played("se_scouter_off"), off);
    ticks(1);
    EXPECT_EQ(played("se_scouter_off"), off + 1) << level;
    ticks(6);
    EXPECT_TRUE(w) << level;
    ticks(1);
    EXPECT_FALSE(w) << level;
  }
}

TEST_F(Scouter, WithoutALevelTheWindowStaysOnItsFirstFrame) {
  for (std::int32_t level : {0, 5, -1}) {
    g.BtnBt[1] = level;
    ClipRef w = open();
    EXPECT_EQ(w.currentFrame(), 1) << level;
    EXPECT_FALSE(w->playing());
    w->removeFromParent();
  }
  g.BtnBt.clear();  // a list cut short reads as no scouter
  EXPECT_EQ(open().currentFrame(), 1);
  EXPECT_EQ(played("se_scouter_on"), 0);
}

TEST_F(Scouter, TheReadOutsAreASnapshotOfTheOpponent) {
  g.mt1 = 30;
  g.mt2 = 4;
  g.mt3 = 0;
  ClipRef w = open();
  EXPECT_EQ(text(w, "atk", "eat"), "21");
  EXPECT_EQ(text(w, "df", "edf"), "8");
  EXPECT_EQ(text(w, "cash", "ecash"), "150");
  EXPECT_EQ(text(w, "hp", "ehp"), "12/37");
  EXPECT_EQ(text(w, "mt", "mt1"), "30");
  EXPECT_EQ(text(w, "mt", "mt2"), "4");
  EXPECT_EQ(text(w, "mt", "mt3"), "0");
  for (const char* part : {"atk", "df", "cash", "hp", "scope"}) EXPECT_EQ(w.child(part).currentFrame(), 1) << part;
  g.nhp_e = 3;
  ticks(3);
  EXPECT_EQ(text(w, "hp", "ehp"), "12/37");
}

TEST_F(Scouter, ADownedOpponentShowsItsDownLookButKeepsItsChart) {
  g.no_e = true;
  ClipRef w = open();
  for (const char* part : {"atk", "df", "cash", "hp", "scope"}) EXPECT_EQ(w.child(part).currentFrame(), 2) << part;
  // Its level 5 stands on frame 5 + 1, unchanged by the downed flag.
  EXPECT_EQ(w.child("type0_1131").currentFrame(), 6);
  EXPECT_EQ(w.child("mt").currentFrame(), 1);
}

TEST_F(Scouter, TheCoverAndTheMaskFollowTheirFlags) {
  for (bool on : {false, true}) {
    g.no_b = on;
    g.itemOn = on;
    ClipRef w = open();
    EXPECT_EQ(w.child("boss").currentFrame(), on ? 2 : 1);
    EXPECT_EQ(w.child("itemmask").currentFrame(), on ? 2 : 1);
    w->removeFromParent();
  }
}

TEST_F(Scouter, EachIconShowsItsSlotsLevel) {
  const char* icons[] = {"type0_1131", "type1_1129", "type2_1125", "type3_1121", "type4_689",
                         "type5_1127", "type6_1123", "type7_1119", "type8_1115", "type9_1117"};
  // A level from 1 to 6 shows frame level + 1; 0, 7 and the missing tenth entry fall back to frame
  // 1.
  g.etype = {1, 2, 3, 4, 5, 6, 0, 7, 6};  // two out of range, slot 9 missing
  const int frames[] = {2, 3, 4, 5, 6, 7, 1, 1, 7, 1};
  ClipRef w = open();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(w.child(icons[i]).currentFrame(), frames[i]) << icons[i];
}

TEST_F(Scouter, TheLowerLevelsShowFewerParts) {
  struct Case {
    int level;
    bool atk, cash, icons, materials;
  };
  // Each level adds to the one below: HP at 1, attack at 2, coins and icons at 3, the repair bar
  // at 4.
  for (Case c : {Case{1, false, false, false, false}, Case{2, true, false, false, false},
                 Case{3, true, true, true, false}, Case{4, true, true, true, true}}) {
    g.BtnBt[1] = c.level;
    ClipRef w = open();
    EXPECT_TRUE(w.child("hp")) << c.level;
    EXPECT_EQ(bool(test::peek(w, "atk")), c.atk) << c.level;
    EXPECT_EQ(bool(test::peek(w, "cash")), c.cash) << c.level;
    EXPECT_EQ(bool(test::peek(w, "type9_1117")), c.icons) << c.level;
    EXPECT_EQ(bool(test::peek(w, "wrecker")), c.materials) << c.level;
    w->removeFromParent();
  }
}

TEST(ScouterRepairBar, FillsTowardsTheFreeRebuild) {
  struct Case {
    std::int32_t carLv, defeats, needed;
    double width;
  };
  // A car above level 0 shows the full 40. A wrecked one shows 40 x defeats / needed, 5 of 20
  // giving 10, held between 0 and 40. With nothing needed, no defeats give 0 and 3 give 40, so a
  // division by zero must not reach the width.
  for (Case c : {Case{3, 0, 20, 40}, Case{1, 5, 20, 40}, Case{0, 5, 20, 10}, Case{0, 0, 20, 0}, Case{0, 20, 20, 40},
                 Case{0, 25, 20, 40}, Case{0, 0, 0, 0}, Case{0, 3, 0, 40}, Case{0, -4, 20, 0}}) {
    EXPECT_DOUBLE_EQ(scouterRepairBar(c.carLv, c.defeats, c.needed), c.width)
        << c.carLv << " " << c.defeats << "/" << c.needed;
  }
}

TEST_F(Scouter, TheRepairBarReadsTheCar) {
  g.carLv = 0;
  g.carReNum = 5;
  g.carReMax = 20;
  ClipRef w = open();
  EXPECT_DOUBLE_EQ(w.find("wrecker.wbar")->width, 10);
}

}  // namespace
}  // namespace zuvo
