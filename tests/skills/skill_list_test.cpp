// The fight's skill list: the page button and the super-move buttons show
// what is owned as the page appears, a tap shows a move's line and panel, and
// the pages turn and roll up on their frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/world.h"

namespace zuvo {
namespace {

using platform::Clip;
using platform::ClipRef;

// A loaded world without the start-up, so the two learned tables get their 16 empty entries by
// hand, and the sounds are made here so that the tests can count them.
struct List : test::World {
  List() : World(test::Start::Loaded) {
    root->skU.assign(16, "");
    root->skD.assign(16, "");
    makeSounds();
  }
  void makeSounds() { root->makeSounds(); }
  // Adds the list to the fight and takes the newest "s1" clip. Six ticks bring it from frame 1 to
  // frame 7, where page 1 rests.
  Clip& open() {
    root->add_skill();
    Clip* list = last("s1");
    ticks(6);
    EXPECT_EQ(list->currentFrame(), 7);
    return *list;
  }
  // Needs the list resting on page 1, where the page button stands. The tap and 14 ticks end on
  // frame 22, where page 2 and its eight buttons can be looked up.
  void toPage2(Clip& list) {
    EXPECT_TRUE(tap(list.find("btn_page.btn")));
    ticks(14);
    EXPECT_EQ(list.currentFrame(), 22);
  }
  // Frame by frame, the eight super-move buttons in their order.
  static std::vector<int> looks(Clip& list) {
    // Entry i - 1 holds the frame of spInfo i: 1 for an owned move, 2 for one not owned.
    std::vector<int> out;
    for (int i = 1; i <= 8; ++i) out.push_back(list.find("page2.spInfo" + std::to_string(i)).currentFrame());
    return out;
  }
};

TEST(SkillList, ThePageButtonAndTheMoveButtonsShowWhatIsOwned) {
  struct Case {
    const char* what;
    IntList punch, kick;
    int pageButton;
    std::vector<int> buttons;  // spInfo1..spInfo8: punch 1, kick 1, punch 2, kick 2, ...
  };
  // Punch n sits at button 2n - 1 and kick n at button 2n. Kick 3 is therefore the sixth value and
  // punch 4 the seventh. A single owned move on either side is enough to put the page button on
  // frame 1.
  const Case cases[] = {
      {"none", {0, 0, 0, 0}, {0, 0, 0, 0}, 2, {2, 2, 2, 2, 2, 2, 2, 2}},
      {"kick 3 only", {0, 0, 0, 0}, {0, 0, 1, 0}, 1, {2, 2, 2, 2, 2, 1, 2, 2}},
      {"punch 1 and kick 4", {1, 0, 0, 0}, {0, 0, 0, 1}, 1, {1, 2, 2, 2, 2, 2, 2, 1}},
      {"punch 2 and 4", {0, 1, 0, 1}, {0, 0, 0, 0}, 1, {2, 2, 1, 2, 2, 2, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    List w;
    // Ownership has to be in place before the list opens, because the buttons take their look as
    // they appear.
    w.root->allSPp = c.punch;
    w.root->allSPk = c.kick;
    w.root->skillOn();
    Clip& list = w.open();
    EXPECT_EQ(list.find("btn_page").currentFrame(), c.pageButton);
    w.toPage2(list);
    EXPECT_EQ(List::looks(list), c.buttons);
  }
}

TEST(SkillList, AMoveButtonShowsItsLineAndPanelAndPageTwoStartsAfreshEachTime) {
  List w;
  Clip& list = w.open();
  w.toPage2(list);
  ClipRef page = list.child("page2");
  EXPECT_EQ(page.child("serifu").currentLabel(), "s0");
  EXPECT_EQ(page.child("pb").currentFrame(), 1);
  // Not owned, kick 1 still tells what it is.
  ASSERT_TRUE(w.tap(page.find("spInfo2.btn")));
  // The label follows the move and not the button's place: the second button, kick 1, gives "s5",
  // while the seventh, punch 4, gives "s4".
  EXPECT_EQ(page.child("serifu").currentLabel(), "s5");
  EXPECT_EQ(page.child("pb").currentLabel(), "s5");
  EXPECT_EQ(w.sounds("se_btnp"), 1);
  ASSERT_TRUE(w.tap(page.find("spInfo7.btn")));
  EXPECT_EQ(page.child("serifu").currentLabel(), "s4");
  w.ticks(3);
  EXPECT_EQ(page.child("pb").currentLabel(), "s4");

  // Back to page 1 rests on frame 7; page 2 again starts at "s0".
  ASSERT_TRUE(w.tap(list.find("btn_back.btn")));
  w.ticks(10);
  EXPECT_EQ(list.currentFrame(), 7);
  EXPECT_FALSE(list.playing());
  w.toPage2(list);
  EXPECT_EQ(list.find("page2.serifu").currentLabel(), "s0");
  EXPECT_EQ(list.find("page2.pb").currentFrame(), 1);
  // Both counts cover the whole test, which opens the list once, turns to page 2 twice and turns
  // back once.
  EXPECT_EQ(w.sounds("se_paper1"), 3);
  EXPECT_EQ(w.sounds("se_paper2"), 1);
}

TEST(SkillList, PageOneIsDrawnAnewEachTimeItShows) {
  List w;
  Clip& list = w.open();
  EXPECT_EQ(list.find("skill0").currentFrame(), 1);
  EXPECT_EQ(list.find("icon0").currentFrame(), 1);
  w.root->allP[0] = 1;
  w.root->skillOn();
  // A skill gained while page 1 stands does not change it. The new look comes only when the page
  // is shown again, here by way of page 2.
  EXPECT_EQ(list.find("skill0").currentFrame(), 1);
  w.toPage2(list);
  ASSERT_TRUE(w.tap(list.find("btn_back.btn")));
  w.ticks(10);
  EXPECT_EQ(list.find("skill0").currentFrame(), 2);
  EXPECT_EQ(list.find("icon0").currentFrame(), 2);
  EXPECT_EQ(list.find("skill0.s3").currentLabel(), "p2");
}

TEST(SkillList, EachButtonOfBothPagesTakesAClickOnIt) {
  List w;
  w.root->allSPk = {0, 0, 1, 0};
  w.root->skillOn();
  Clip& list = w.open();
  // Starts at the middle of the button and adds each parent's offset up to the root to get a stage
  // position. This holds only while no clip on the way is scaled or turned. The hit must be the
  // button itself, so a clip lying over it fails the check.
  const auto reaches = [&](ClipRef button) {
    double x = button->width / 2, y = button->height / 2;
    for (const Clip* c = button.get(); c; c = c->parent()) {
      x += c->x;
      y += c->y;
    }
    return w.stage.hitTest(x, y) == button.get();
  };
  EXPECT_TRUE(reaches(list.find("btn_page.btn")));
  EXPECT_TRUE(reaches(list.find("btn_st.btn")));
  w.toPage2(list);
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(reaches(list.find("page2.spInfo" + std::to_string(i) + ".btn"))) << i;
  EXPECT_TRUE(reaches(list.find("btn_back.btn")));
  EXPECT_TRUE(reaches(list.find("btn_st2.btn")));
}

}  // namespace
}  // namespace zuvo
