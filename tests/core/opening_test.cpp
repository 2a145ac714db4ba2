/*
 * Plays the opening movie of a first launch tick by tick and checks where it waits for a tap, when
 * it is saved as seen, how its cues change the music and how the root goes on into the town.
 * FirstLaunch starts the game and lets the root settle; playTo then advances the movie and can't
 * go back, so a test asks for its frames in rising order. The last test leaves the movie aside and
 * checks the save_error notice.
 */
#include <gtest/gtest.h>

#include <string>

#include "world/world.h"

namespace zuvo {
namespace {

using test::Start;
using test::World;

struct FirstLaunch {
  World rg;
  // Refers into rg, so rg has to be declared first: members are built in order of declaration.
  GameRoot& g = rg.g();
  explicit FirstLaunch(test::StoreSeed prepare = {}) : rg(Start::Launch, std::move(prepare)) {
    EXPECT_TRUE(rg.settle());
  }
  platform::ClipRef op() { return test::peek(g, "op"); }
  // Ticks until the movie shows `frame`; false when it stops short of it.
  bool playTo(int frame) {
    // A movie already past `frame` skips the loop and fails the final comparison. The 2000 ticks
    // bound the wait for a frame that is not reached.
    for (int i = 0; i < 2000 && op() && op().currentFrame() < frame; ++i) {
      if (!op()->playing()) return false;
      rg.stage.tick();
    }
    return op() && op().currentFrame() == frame;
  }
  void tapContinue() { ASSERT_TRUE(rg.stage.tap(*op().find("btn_ss_end.btn").get())); }
};

TEST(Opening, QuitBeforeItsSavingFrameShowsItAgain) {
  FirstLaunch first;
  ASSERT_EQ(first.g.currentFrame(), 56);
  ASSERT_TRUE(first.playTo(218));
  EXPECT_FALSE(first.g.tutorialcheck);
  auto image = first.rg.si.memoryStore.flushedImage();
  // Holds image by reference, so the same lambda seeds `again` with the store of frame 218 and
  // `later` with that of frame 219.
  auto copy = [&image](platform::MemoryStore& s) {
    for (const auto& [k, v] : image) s.set(k, v);
  };
  {
    FirstLaunch again(copy);
    EXPECT_EQ(again.g.currentFrame(), 56);
    EXPECT_TRUE(again.op());
  }
  ASSERT_TRUE(first.playTo(219));
  EXPECT_TRUE(first.g.tutorialcheck);
  image = first.rg.si.memoryStore.flushedImage();
  EXPECT_EQ(image.at("s_tutorial"), platform::StoreValue(true));
  FirstLaunch later(copy);
  EXPECT_EQ(later.g.currentFrame(), 286);
  EXPECT_FALSE(later.op());
}

TEST(Opening, WaitsForEveryTapAndEndsInTheTown) {
  FirstLaunch f;
  ASSERT_TRUE(f.playTo(157));
  EXPECT_TRUE(f.rg.si.lifecycle.keepAwake());
  for (int wait : {997, 1032, 1070, 1086, 1100, 1148}) {
    SCOPED_TRACE(wait);
    // Asking for one frame too many proves the stop: playTo(998) gets to 997, finds the movie not
    // playing and returns false. playTo(997) would succeed even if the movie ran on.
    ASSERT_FALSE(f.playTo(wait + 1));
    ASSERT_EQ(f.op().currentFrame(), wait);
    for (int i = 0; i < 40; ++i) f.rg.stage.tick();
    EXPECT_EQ(f.op().currentFrame(), wait);
    f.tapContinue();
    f.rg.stage.tick();
    EXPECT_EQ(f.op().currentFrame(), wait + 1);
  }
  ASSERT_TRUE(f.playTo(1193));
  EXPECT_EQ(f.op().child("c")->text("t").text, "2");
  ASSERT_TRUE(f.playTo(1353));
  f.rg.stage.tick();
  EXPECT_FALSE(f.op());
  EXPECT_FALSE(f.rg.si.lifecycle.keepAwake());
  EXPECT_EQ(f.g.currentLabel(), "town");
  ASSERT_TRUE(f.rg.settle());
  EXPECT_EQ(f.g.currentFrame(), 286);
  EXPECT_TRUE(f.g.townHp);
}

// The fades leave the music stopped and the next track ready at the
// player's volume; the hero's jumps sound twice beside the movie's own cue.
TEST(Opening, SoundCues) {
  FirstLaunch f;
  ASSERT_TRUE(f.playTo(442));
  EXPECT_EQ(f.g.bgmTrans, 0.05);
  ASSERT_TRUE(f.playTo(443));
  EXPECT_EQ(f.g.bgmTrans, 0.6);
  EXPECT_FALSE(f.g.bgmCheck);
  EXPECT_EQ(f.g.bgmACTIVATE, 2u);  // the boss music, not the one-shots
  ASSERT_TRUE(f.playTo(800));
  EXPECT_EQ(f.g.bgmACTIVATE, 3u);
  EXPECT_EQ(f.rg.si.sound.effectsPlayed("se12"), 3);
  EXPECT_EQ(f.rg.si.lifecycle.gcRequests(), 1);
}

TEST(SaveError, PageByLanguageAndButtons) {
  for (auto [lang, page] : {std::pair{"ja", "ja"}, {"zh-CN", "zh-CN"}, {"ru", "ru"}, {"de", "de"},
                            {"pt", "en"}, {"zh-TW", "en"}, {"", "en"}}) {
    World rg{Start::Town};
    rg.g().phoneLang = lang;
    platform::ClipRef notice = rg.stage.spawn("save_error", rg.g(), 0, 0);
    EXPECT_EQ(notice.currentLabel(), page) << lang;
    EXPECT_FALSE(notice->playing());
  }
  World rg{Start::Town};
  platform::ClipRef notice = rg.stage.spawn("save_error", rg.g(), 0, 0);
  // One notice serves the whole loop, so each later button is tried from the page the one before
  // it opened.
  for (auto [button, page] : {std::pair{"btn_ch", "zh-CN"}, {"btn_ro", "ro"}, {"btn_do", "do"}, {"btn_ar", "ar"}}) {
    ASSERT_TRUE(rg.stage.tap(*notice.child(button).get()));
    EXPECT_EQ(notice.currentLabel(), page);
  }
  ASSERT_TRUE(rg.stage.tap(*notice.child("btn_end").get()));
  EXPECT_FALSE(notice);
}

}  // namespace
}  // namespace zuvo
