// The dojo's shelf: which scrolls each level shows, the price check, one open
// scroll at a time, and the blocker a purchase holds until the figure ends.
#include <gtest/gtest.h>

#include <string>

#include "skills/dojo_fixture.h"

namespace zuvo {
namespace {

// Level 2 leaves slot 3 empty, so its reference tests false. Level 7 fills it.
TEST(DojoShelf, EachLevelShowsItsScrolls) {
  test::Dojo d(2);
  EXPECT_EQ(d.slot(1)->className(), "d_makimonoP1_598");
  EXPECT_EQ(d.slot(2)->className(), "d_makimonoK0_602");
  EXPECT_EQ(d.slot(4)->className(), "d_makimonoK1_603");
  EXPECT_FALSE(d.slot(3));
  d.enter(7);
  ASSERT_TRUE(d.slot(3));
  EXPECT_EQ(d.slot(3)->className(), "d_makimonoP11_665");
  EXPECT_EQ(d.slot(3).child("mg")->text("price").text, "20000");
  // open already ticks once, so the scroll is playing when rest starts, and rest can run it on to
  // its stop at frame 6.
  EXPECT_TRUE(d.open(3));
  d.rest(3);
  EXPECT_EQ(d.slot(3).currentFrame(), 6);
  EXPECT_EQ(d.slot(3).child("com").currentFrame(), 24);
  EXPECT_EQ(d.slot(3).find("com.sk")->className(), "skillbtn_mc22_2_630");
}

TEST(DojoShelf, ABuyWithExactlyThePriceReleasesInputAtTheFiguresEnd) {
  test::Dojo d(2, 300);
  ASSERT_TRUE(d.open(2));
  EXPECT_EQ(d.figure().currentLabel(), "tap");
  d.rest(2);
  EXPECT_EQ(d.root->makimonoNum, 2);
  ASSERT_TRUE(d.tap(d.slot(2).child("btn3")));
  EXPECT_EQ(d.root->coin, 0);
  // The purchase itself fills skD, since skillOn last ran in the fixture's constructor.
  EXPECT_EQ(d.root->skD[0], "kpkk");
  EXPECT_EQ(d.root->makimonoNum, 0);
  EXPECT_EQ(d.blocker(), "on");
  EXPECT_EQ(d.sounds("se_register"), 1);
  d.rest(2);
  EXPECT_EQ(d.slot(2).currentFrame(), 74);
  EXPECT_EQ(d.figure().currentLabel(), "buy");
  // Blocked until the figure's frame 74.
  EXPECT_FALSE(d.tap(d.slot(1).child("btn1")));
  // The cap of 80 ticks makes a figure that never returns to frame 1 fail the next check instead
  // of hanging the test.
  for (int i = 0; i < 80 && d.figure().currentFrame() != 1; ++i) d.ticks(1);
  EXPECT_EQ(d.blocker(), "off");
  EXPECT_EQ(d.sounds("se_makimono"), 1);
  // Entering builds new scrolls, so "have" comes from the recorded purchase and not from where the
  // old clip stopped.
  d.enter(2);
  EXPECT_EQ(d.slot(2).currentLabel(), "have");
}

TEST(DojoShelf, OneCoinShortOnlyShowsTheNotice) {
  test::Dojo d(2, 299);
  d.open(2);
  d.rest(2);
  // Counted after the scroll is open, so a difference can only come from the refused purchase.
  const int flushes = d.store().flushes();
  ASSERT_TRUE(d.tap(d.slot(2).child("btn3")));
  EXPECT_EQ(d.root->coin, 299);
  EXPECT_EQ(d.root->allK[0], 0);
  EXPECT_EQ(d.store().flushes(), flushes);
  EXPECT_EQ(d.sounds("se_nomoney"), 1);
  d.ticks(3);
  EXPECT_EQ(d.slot(2).currentFrame(), 6);
  EXPECT_EQ(d.blocker(), "off");
}

TEST(DojoShelf, OpeningASecondScrollRollsTheFirstUp) {
  test::Dojo d(2);
  d.open(1);
  d.rest(1);
  ASSERT_TRUE(d.open(4));
  EXPECT_EQ(d.figure().currentLabel(), "re");
  EXPECT_EQ(d.slot(1).currentLabel(), "end");
  d.rest(1);
  d.rest(4);
  EXPECT_EQ(d.slot(1).currentFrame(), 1);
  // Scroll 1 finishes rolling up after scroll 4 was chosen, and its end must not reset the number
  // to 0.
  EXPECT_EQ(d.root->makimonoNum, 4);
  // The figure's "end" belongs to closing by btn2. A scroll rolled up by its neighbour must not
  // start it.
  EXPECT_NE(d.figure().currentLabel(), "end");
  ASSERT_TRUE(d.tap(d.slot(4).child("btn2")));
  d.ticks(1);
  EXPECT_EQ(d.figure().currentLabel(), "end");
  d.rest(4);
  EXPECT_EQ(d.root->makimonoNum, 0);
  EXPECT_EQ(d.slot(4).currentFrame(), 1);
}

TEST(DojoShelf, TheHeroShowsTheChosenCharacter) {
  test::Dojo d(2);
  // Set before enter, because the hero clip is built there along with the new shop.
  d.root->charaNum = 4;
  d.enter(3);
  EXPECT_EQ(d.root->stage_t.find("shop.hero").currentLabel(), "st4");
  EXPECT_EQ(d.figure().currentLabel(), "st");
}

}  // namespace
}  // namespace zuvo
