#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/checked.h"
#include "world/world.h"

namespace zuvo {
namespace {

using platform::Clip;
using platform::StoreValue;
using test::Start;
using test::World;
using Ints = std::vector<std::int32_t>;

// The town at rest, its balloon closed.
struct GemRewards : ::testing::Test {
  explicit GemRewards(test::StoreSeed seed = {}) : rg(Start::Town, std::move(seed)) {}

  World rg;
  GameRoot& g = rg.g();

  Clip& fuki() const { return *g.stage_t.child("fuki").get(); }
  Clip& sign() const { return *g.stage_t.find("bg.s_j.review").get(); }
  std::string shownGems() const { return rg.find("stw.st.jemmc")->text("jemT").text; }
  std::vector<std::string> links() {
    std::vector<std::string> urls;
    for (const auto& l : rg.si.links.take()) urls.push_back(l.url);
    return urls;
  }
  // Opens a townsperson's talk and waits on it.
  void talk(const char* person) {
    ASSERT_TRUE(rg.tap(g.stage_t.find(std::string(person) + ".btn")));
    rg.ticks(6);
    ASSERT_FALSE(fuki().playing());
  }
  bool tapOffer(const char* button) { return rg.tap(fuki().child("offer").child(button)); }
  int settle() {
    for (int i = 0; i < 200 && fuki().playing(); ++i) rg.ticks(1);
    return fuki().currentFrame();
  }
  std::string amount(const char* label) const {
    return fuki().child("offer").child(label)->text("jem").text;
  }
};

// The first tap pays its gems and saves them with the flag; every later tap
// pays nothing and opens the page again.
TEST(GemRewardRoutines, EachPaysOnceAndOpensItsLinkEveryTime) {
  const struct {
    void (GameRoot::*reward)();
    Ints flags;
    std::int32_t gems;
    std::string GameRoot::*link;
  } cases[] = {
      {&GameRoot::app0, {1, 0, 0}, 10, &GameRoot::appURL_zuvo_review},
      {&GameRoot::app0_2, {1, 0, 0}, 10, nullptr},
      {&GameRoot::app1, {0, 1, 0}, 10, &GameRoot::appURL_qirn},
      {&GameRoot::app2, {0, 0, 1}, 5, &GameRoot::appURL_lumo},
  };
  for (const auto& c : cases) {
    World rg(Start::Town);
    GameRoot& g = rg.g();
    const std::vector<std::string> opened = c.link ? std::vector<std::string>{g.*c.link} : std::vector<std::string>{};
    ASSERT_TRUE(c.link == nullptr || !(g.*c.link).empty());
    for (int tap = 0; tap < 2; ++tap) {
      (g.*c.reward)();
      EXPECT_EQ(g.dApp, c.flags) << tap;
      EXPECT_EQ(g.jem, c.gems) << tap;
      EXPECT_EQ(rg.disk("s_jem"), StoreValue(c.gems)) << tap;
      EXPECT_EQ(rg.disk("s_dApp"), StoreValue(c.flags)) << tap;
      std::vector<std::string> urls;
      for (const auto& l : rg.si.links.take()) urls.push_back(l.url);
      EXPECT_EQ(urls, opened) << tap;
    }
  }
}

// A reward stored as taken never pays again, so its gems go to the device in
// the same flush: a run cut off between two saves would keep the flag alone.
TEST(GemRewardRoutines, TheFlagAndTheGemsReachTheDeviceInOneFlush) {
  for (void (GameRoot::*reward)() : {&GameRoot::app0, &GameRoot::app0_2, &GameRoot::app1, &GameRoot::app2}) {
    World rg(Start::Town);
    const int flushes = rg.store().flushes();
    (rg.g().*reward)();
    EXPECT_EQ(rg.store().flushes(), flushes + 1);
    EXPECT_EQ(rg.disk("s_jem"), StoreValue(rg.g().jem));
    EXPECT_EQ(rg.disk("s_dApp"), StoreValue(rg.g().dApp));
    rg.si.links.take();
  }
}

// The reward is saved before the page opens, so a refused link still pays.
TEST(GemRewardRoutines, ARefusedLinkStillPays) {
  World rg(Start::Town);
  rg.si.links.setFailing(true);
  rg.g().app1();
  EXPECT_EQ(rg.disk("s_jem"), StoreValue(10));
  EXPECT_EQ(rg.disk("s_dApp"), StoreValue(Ints{0, 1, 0}));
  ASSERT_EQ(rg.si.links.opened().size(), 1u);
  EXPECT_FALSE(rg.si.links.opened()[0].ok);
}

// A low rating pays without the store page; the sign plays through frame 6
// once, so the dog's 20 points come with the first rating only. The balloon
// closes showing the new count.
TEST_F(GemRewards, ARatingPlaysTheSignOnceAndTheBalloonShowsTheGems) {
  g.dogP = 3;
  talk("h1");
  EXPECT_EQ(amount("jem"), "+10");
  ASSERT_TRUE(tapOffer("btn2"));
  EXPECT_EQ(g.jem, 10);
  EXPECT_TRUE(links().empty());
  EXPECT_EQ(settle(), 1);
  EXPECT_EQ(shownGems(), "10");
  rg.ticks(10);
  EXPECT_EQ(sign().currentFrame(), 7);
  EXPECT_EQ(g.dogP, 23);
  EXPECT_EQ(rg.disk("s_dogP"), StoreValue(23));

  talk("h1");
  EXPECT_EQ(amount("jem"), "+10");  // the rating's label always offers
  ASSERT_TRUE(tapOffer("btn5"));
  EXPECT_EQ(links(), std::vector<std::string>{g.appURL_zuvo_review});
  EXPECT_EQ(settle(), 1);
  rg.ticks(10);
  EXPECT_EQ(g.jem, 10);
  EXPECT_EQ(g.dogP, 23);
  EXPECT_EQ(sign().currentLabel(), "dog");
}

// A taken app reward shows its label's frame 2 from the next talk on.
TEST_F(GemRewards, ATakenAppLabelShowsItsSecondFrame) {
  talk("h6");
  EXPECT_EQ(amount("jem1"), "+10");
  EXPECT_EQ(amount("jem2"), "+5");
  ASSERT_TRUE(tapOffer("btn2"));
  EXPECT_EQ(links(), std::vector<std::string>{g.appURL_lumo});
  EXPECT_EQ(settle(), 1);
  EXPECT_EQ(shownGems(), "5");

  talk("h6");
  EXPECT_EQ(fuki().child("offer").child("jem1")->currentFrame(), 1);
  EXPECT_EQ(fuki().child("offer").child("jem2")->currentFrame(), 2);
  EXPECT_EQ(amount("jem2"), "");
}

// The movie offer plays nothing: its tap closes the talk, paying nothing.
TEST_F(GemRewards, TheMovieOfferOnlyCloses) {
  talk("h2");
  ASSERT_TRUE(tapOffer("btn"));
  EXPECT_EQ(settle(), 1);
  EXPECT_EQ(g.jem, 0);
  EXPECT_EQ(g.dApp, (Ints{0, 0, 0}));
  EXPECT_TRUE(links().empty());
}

// A launch after the rating: the sign rests on "dog" at the town's display.
struct RatedBefore : GemRewards {
  RatedBefore() : GemRewards(test::seeded({{"s_dApp", StoreValue(Ints{1, 0, 0})}, {"s_dogP", StoreValue(2)}})) {}
};

TEST_F(RatedBefore, TheSignRestsOnTheDogAndARatingGivesNoPoints) {
  EXPECT_EQ(sign().currentLabel(), "dog");
  talk("h1");
  ASSERT_TRUE(tapOffer("btn1"));
  settle();
  rg.ticks(10);
  EXPECT_EQ(g.jem, 0);
  EXPECT_EQ(g.dogP, 2);
  EXPECT_EQ(sign().currentLabel(), "dog");
}

}  // namespace
}  // namespace zuvo
