// The home as the town opens it: the panels read the game on entry, the item
// screen equips what the player owns, the television and the DVD shelf.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "growth/home_fixture.h"

namespace zuvo {
namespace {

using platform::Clip;
using platform::StoreValue;
using test::Home;

TEST(HomeScreen, FirstStartShowsTheBareHero) {
  Home h;
  h.enter();
  EXPECT_EQ(h.text("lv"), "1");
  EXPECT_EQ(h.text("hp"), "27/27");
  EXPECT_EQ(h.text("atk"), "13");
  EXPECT_EQ(h.text("dfe"), "7");
  // Number a counts from 1, so panel "ab1" stands for abP[0] and abLv[0]. Frame 2 is a panel
  // without its super, text "1" is the starting level, and a bar of width 0 means no points yet.
  for (int a = 1; a <= 8; ++a) {
    const std::string panel = "ab" + std::to_string(a);
    EXPECT_EQ(h.frameOf(panel), 2) << a;
    EXPECT_EQ(h.text(panel), "1") << a;
    EXPECT_EQ(h.shop(panel + ".b")->width, 0) << a;
  }
  EXPECT_EQ(h.frameOf("mask"), 2);
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(h.frameOf("item" + std::to_string(k)), 3) << k;
  EXPECT_EQ(h.frameOf("itemInfo"), 1);
  EXPECT_EQ(h.shop("itemInfo")->findText("t"), nullptr);
  for (int f = 1; f <= 6; ++f) EXPECT_EQ(h.text("skillpanel.up" + std::to_string(f)), "+0%") << f;
}

// What the panels read, one change to a first start each.
TEST(HomeScreen, PanelsShowItemsAbilitiesAndUnlocks) {
  // Each row's change runs before entry, because the panels read the game only then. Bonuses
  // appear as "base+bonus": item 1 at level 2 turns the bare 7 into "7+9". The bar rows pin the
  // ratio: 25 of 50 points is half and gives 12.5, while a need of 0 gives an empty bar instead of
  // a division by zero. Frame 1 marks an ability whose super is held, through either allSPp/allSPk
  // or the right word in skU; a word that does not match leaves frame 2.
  const struct {
    const char* what;
    std::function<void(GameRoot&)> change;
    const char* panel;
    const char* text;
    int frame;  // 0: a status panel
    double bar;
  } cases[] = {
      {"item 0 owned", [](GameRoot& g) { g.itemArr[0] = 1; g.setAtPlus(); }, "atk", "13+3", 0, 0},
      {"item 1 at level 2", [](GameRoot& g) { g.itemArr[1] = 1; g.itemLv[1] = 2; g.setDfPlus(); }, "dfe", "7+9", 0, 0},
      {"item 8 owned", [](GameRoot& g) { g.itemArr[8] = 1; g.setAb0Plus(); }, "ab1", "1+10", 2, 0},
      {"half way", [](GameRoot& g) { g.abP[0] = 25; g.abUp[0] = 50; }, "ab1", "1", 2, 12.5},
      {"no need to fill", [](GameRoot& g) { g.abP[3] = 10; g.abUp[3] = 0; }, "ab4", "1", 2, 0},
      {"punch super 2", [](GameRoot& g) { g.allSPp[1] = 1; }, "ab2", "1", 1, 0},
      {"sp5 learned", [](GameRoot& g) { g.skU[5] = std::string(GameRoot::sp5); }, "ab2", "1", 1, 0},
      {"kick super 4", [](GameRoot& g) { g.allSPk[3] = 1; g.abLv[7] = 3; }, "ab8", "3", 1, 0},
      {"a wrong word", [](GameRoot& g) { g.skD[4] = "kpkk"; }, "ab5", "1", 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh home for each row, so one row's change cannot leak into the next.
    Home h;
    c.change(h.g);
    h.enter();
    EXPECT_EQ(h.text(c.panel), c.text);
    // The status panels "atk" and "dfe" are checked by text alone; the frame and the ".b" bar are
    // checked for the ability panels.
    if (c.frame == 0) continue;
    EXPECT_EQ(h.frameOf(c.panel), c.frame);
    EXPECT_DOUBLE_EQ(h.shop(std::string(c.panel) + ".b")->width, c.bar);
  }
}

// Values change while the home is open: they show at the next entry.
TEST(HomeScreen, PanelsKeepTheValuesOfTheEntry) {
  Home h;
  h.enter();
  h.g.h_level = 4;
  h.g.nhp_h = 12;
  // Five ticks give the open panels time to pick up the new values if they polled the game; the
  // old level must still stand afterwards.
  h.rg.ticks(5);
  EXPECT_EQ(h.text("lv"), "1");
  h.leave();
  h.enter();
  EXPECT_EQ(h.text("lv"), "4");
  EXPECT_EQ(h.text("hp"), "12/27");
}

// The three frames of an item slot are 1 owned, 2 equipped and 3 not owned. Slot names count from
// 1 and items from 0, so "item2" is item 1. The info panel's frame is the equipped item plus 2
// (item 1 gives 3, item 0 gives 2) and stays at 1 with nothing equipped.
TEST(ItemScreen, ATapEquipsTheItemAndShowsItsBonus) {
  Home h;
  h.own({0, 1});
  h.g.nowItem = 1;
  h.g.setAtPlus();
  h.enter();
  EXPECT_EQ(h.frameOf("mask"), 1);
  EXPECT_EQ(h.frameOf("item2"), 2);
  EXPECT_EQ(h.frameOf("item1"), 1);
  EXPECT_EQ(h.frameOf("item3"), 3);
  EXPECT_EQ(h.frameOf("itemInfo"), 3);

  // One tap has to move everything at once: nowItem in memory and on the device, the marks of both
  // slots, the icon, the stars, the item's threshold (30 at level 0) and the info panel. A
  // follower left out would go on showing item 1.
  ASSERT_TRUE(h.rg.tap(h.shop("item1.btn")));
  EXPECT_EQ(h.g.nowItem, 0);
  EXPECT_EQ(h.rg.disk("s_nowItem"), StoreValue(std::int32_t{0}));
  EXPECT_EQ(h.frameOf("item1"), 2);
  EXPECT_EQ(h.frameOf("item2"), 1);
  EXPECT_EQ(h.shop("i")->currentLabel(), "i0");
  EXPECT_EQ(h.shop("star")->currentLabel(), "s0");
  EXPECT_EQ(h.g.itemExp[0], 30);
  EXPECT_EQ(h.frameOf("itemInfo"), 2);
  EXPECT_EQ(h.text("itemInfo"), "+3");
  EXPECT_EQ(h.rg.sounds("se_switch"), 1);

  // The choice has to survive a rebuild of the screen from the game's values, not just live in the
  // clips the tap changed.
  h.leave();
  h.enter();
  EXPECT_EQ(h.frameOf("item1"), 2);
}

// A not-owned item has no button to tap, and the cover keeps every tap off
// the screen until the first item is granted.
TEST(ItemScreen, NotOwnedAndCoveredTakeNoTap) {
  Home h;
  h.own({0});
  h.g.nowItem = 0;
  h.enter();
  EXPECT_FALSE(test::peek(h.shop("item3"), "btn"));

  Home covered;
  // Only the ownership array is set here, so the cover stays up: slot 1 already shows as owned,
  // yet its button takes no tap and nowItem keeps 100, the value for nothing equipped. The
  // television lies outside the cover and still answers.
  covered.g.itemArr[0] = 1;
  covered.enter();
  EXPECT_EQ(covered.frameOf("item1"), 1);
  EXPECT_FALSE(covered.rg.tap(covered.shop("item1.btn")));
  EXPECT_EQ(covered.g.nowItem, 100);
  EXPECT_TRUE(covered.rg.tap(covered.shop("tv.btn")));
}

// An item's own share and a character's share add up. Item 2 at level 0 gives 15%, and character 1
// brings it to 35%; item 3 gives 8% at level 0 and 28% at level 5, and character 4 adds 8% to
// reach 16% and 36%. Both the item's info text and the bonus panel must show the sum.
TEST(ItemScreen, BonusTextsAndPanelFigures) {
  const struct {
    int item, level, character;
    const char* info;
    const char* field;  // the bonus panel's, or none
    const char* panel;
  } cases[] = {
      {4, 1, 0, "+2.4%", "up6", "+2.4%"},
      {2, 0, 0, "+15%", "up1", "+15%"},
      {3, 0, 4, "+16%", "up4", "+16%"},
      {2, 0, 1, "+35%", "up1", "+35%"},
      {3, 5, 4, "+36%", "up4", "+36%"},
      {4, 3, 0, "+3.2%", "up6", "+3.2%"},
      {5, 2, 0, "+15%", "up2", "+15%"},
      {7, 0, 3, "+9%", "up3", "+9%"},
      {6, 1, 0, "+10%", "up5", "+10%"},
      {13, 2, 0, "+30", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.info);
    Home h;
    h.own({c.item});
    h.g.itemLv[static_cast<std::size_t>(c.item)] = c.level;
    if (c.character) {
      h.g.roomArr[static_cast<std::size_t>(c.character)] = 1;
      h.g.charaSwitch();
    }
    // The totals are worked out before entry, since the panels only read them then.
    h.g.setItemCharaAb();
    h.g.setItemAb();
    h.g.nowItem = c.item;
    h.enter();
    EXPECT_EQ(h.text("itemInfo"), c.info);
    // Item 13 has no field on the bonus panel, and its null name must not reach the std::string
    // constructor.
    if (c.field) EXPECT_EQ(h.text(std::string("skillpanel.") + c.field), c.panel);
  }
}

TEST(HomeTelevision, SwitchesOnChangesProgrammeAndOff) {
  Home h;
  h.enter();
  Clip& tv = *h.shop("tv").get();
  EXPECT_EQ(tv.currentFrame(), 1);
  EXPECT_FALSE(tv.playing());
  ASSERT_TRUE(h.rg.tap(h.shop("tv.btn")));
  // The off button appears only some way into the clip: absent after 10 ticks, there after 20.
  h.rg.ticks(10);
  EXPECT_FALSE(test::peek(tv, "btn1"));
  h.rg.ticks(10);
  ASSERT_TRUE(h.rg.tap(h.shop("tv.btn1")));
  EXPECT_EQ(tv.currentFrame(), 1);
  EXPECT_FALSE(tv.playing());

  ASSERT_TRUE(h.rg.tap(h.shop("tv.btn")));
  // 300 ticks are enough to run past frame 290, so reading exactly 290 shows that the programme
  // waits there until btn2 moves it on.
  h.rg.ticks(300);
  EXPECT_EQ(tv.currentFrame(), 290);
  ASSERT_TRUE(h.rg.tap(h.shop("tv.btn2")));
  h.rg.ticks(1);
  EXPECT_EQ(tv.currentFrame(), 291);
  ASSERT_TRUE(h.rg.tap(h.shop("tv.btn3")));
  EXPECT_EQ(tv.currentFrame(), 1);
  EXPECT_FALSE(tv.playing());

  ASSERT_TRUE(h.rg.tap(h.shop("tv.btn")));
  h.rg.ticks(500);
  ASSERT_TRUE(h.rg.tap(h.shop("tv.btn2")));
  // Left alone after the change of programme, the television plays to its end and returns to frame
  // 1 by itself, without btn3.
  h.rg.ticks(200);
  EXPECT_EQ(tv.currentFrame(), 1);
  EXPECT_FALSE(tv.playing());
}

}  // namespace
}  // namespace zuvo
