// The DVD shelf and the movies: their music, the keep-awake mode, the
// chapter jumps and the close button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "growth/home_fixture.h"

namespace zuvo {
namespace {

using platform::Clip;
using platform::ClipRef;
using test::Home;

struct Movies : Home {
  Movies() { g.bgmON1(); }
  ClipRef overlay;
  Clip* movie() const { return overlay ? overlay->child("movie").get() : nullptr; }
  void open(int n) {
    ASSERT_TRUE(rg.tap(shop("dvd.btn" + std::to_string(n)))) << n;
    overlay = rg.last("dvd" + std::to_string(n))->ref();
    rg.ticks(7);
    ASSERT_TRUE(movie());
    log.clear();
  }
  // Ticks until the movie shows `frame`, keeping what the sound heard and on which movie frame.
  void until(int frame) {
    while (movie() && movie()->currentFrame() < frame) {
      rg.ticks(1);
      const int at = movie() ? movie()->currentFrame() : 0;
      for (std::string& line : rg.si.sound.takeLog()) log.push_back(std::to_string(at) + " " + line);
    }
  }
  bool heard(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  bool heardStart(const std::string& prefix) const {
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }
  std::vector<std::string> log;
};

TEST(HomeMovies, ShelfOffersTheThirdMovieOnceBought) {
  Movies without;
  without.enter();
  EXPECT_EQ(without.frameOf("dvd"), 1);
  EXPECT_FALSE(test::peek(without.shop("dvd"), "btn3"));

  Movies with;
  with.g.itemDvd = true;
  with.enter();
  EXPECT_EQ(with.frameOf("dvd"), 2);
  with.open(3);
  EXPECT_EQ(with.movie()->className(), "dvd_movie3_1015");
}

TEST(HomeMovies, FirstMovieRunsItsCuesAndHandsBackTheHomeMusic) {
  Movies m;
  m.enter();
  m.open(1);
  EXPECT_FALSE(m.rg.si.lifecycle.keepAwake());
  m.until(994);
  for (const char* line : {"10 music se9", "229 music bgm_boss", "439 volume 4 0.8", "449 volume 4 0.05", "451 stop", "776 music bgm_fight"}) {
    EXPECT_TRUE(m.heardStart(line)) << line;
  }
  EXPECT_TRUE(m.rg.si.lifecycle.keepAwake());
  // The overlay plays on from 9 and goes at its 15 with the home music.
  ASSERT_TRUE(m.overlay);
  EXPECT_EQ(m.overlay->currentFrame(), 8);
  m.rg.ticks(1);
  EXPECT_EQ(m.overlay->currentFrame(), 9);
  m.rg.ticks(6);
  EXPECT_FALSE(m.overlay);
  std::vector<std::string> rest = m.rg.si.sound.takeLog();
  ASSERT_FALSE(rest.empty());
  EXPECT_EQ(rest.back().rfind("music bgm_home", 0), 0u) << rest.back();
  EXPECT_FALSE(m.rg.si.lifecycle.keepAwake());
  EXPECT_TRUE(m.rg.tap(m.shop("tv.btn")));
}

// Closed in the middle of the fade at music step 2: the home music comes at
// the step's volume, not the faded one.
TEST(HomeMovies, ClosingDuringTheFadeRestoresTheVolume) {
  Movies m;
  m.g.bgmON2();
  m.enter();
  m.open(1);
  m.until(445);
  ASSERT_TRUE(m.rg.tap(m.overlay->find("btn.btn")));
  m.rg.ticks(7);
  EXPECT_FALSE(m.overlay);
  std::vector<std::string> rest = m.rg.si.sound.takeLog();
  ASSERT_FALSE(rest.empty());
  EXPECT_NE(rest.back().find("music bgm_home loops=999 volume=0.6"), std::string::npos) << rest.back();
  EXPECT_FALSE(m.rg.si.lifecycle.keepAwake());
}

// A movie's story runs in one line at a time: never two over each other, never none.
TEST(HomeMovies, EveryFrameShowsOneLineOfTheStory) {
  for (int n = 1; n <= 3; ++n) {
    Movies m;
    m.g.itemDvd = true;
    m.enter();
    m.open(n);
    Clip* movie = m.movie();
    ASSERT_TRUE(movie);
    const int frames = movie->totalFrames();
    for (int f = 1; f <= frames; ++f) {
      movie->gotoAndStop(f);
      const auto lines = std::count_if(movie->children().begin(), movie->children().end(),
                                       [](const auto& c) { return c->name() == "say"; });
      ASSERT_EQ(lines, 1) << "movie " << n << " frame " << f;
    }
  }
}

// The overlay keeps every tap off the home beneath it.
TEST(HomeMovies, OverlayTakesTheTapsWhileOpen) {
  Movies m;
  m.enter();
  m.open(2);
  EXPECT_FALSE(m.rg.tap(m.shop("tv.btn")));
  EXPECT_FALSE(m.rg.tap(m.g.stage_t.find("out.btn")));
}

TEST(HomeMovies, ChapterJumpsKeepOrStopTheMusic) {
  Movies two;
  two.enter();
  two.open(2);
  two.until(10);
  EXPECT_TRUE(two.heardStart("2 music bgm_fight"));
  ASSERT_TRUE(two.rg.tap(two.movie()->child("btn4")));
  EXPECT_EQ(two.movie()->currentFrame(), 480);
  EXPECT_EQ(two.rg.si.sound.takeLog(), std::vector<std::string>{});
  two.until(1133);
  EXPECT_TRUE(two.heard("1102 effect atk1 0.3"));
  const std::vector<std::string> end(two.log.end() - 5, two.log.end());
  EXPECT_EQ(end, (std::vector<std::string>{"1130 effect atk1 0.3", "1130 effect se_coin_f 0.3", "1133 stop 3",
                                           "1133 effect atk2 0.3", "1133 effect se_coin_f 0.3"}));

  Movies three;
  three.g.itemDvd = true;
  three.enter();
  three.open(3);
  three.until(100);
  ASSERT_TRUE(three.rg.tap(three.movie()->child("btn3")));
  EXPECT_EQ(three.movie()->currentFrame(), 187);
  const std::vector<std::string> jump = three.rg.si.sound.takeLog();
  ASSERT_FALSE(jump.empty());
  EXPECT_EQ(jump.front().rfind("stop", 0), 0u) << jump.front();
  three.log.clear();
  three.until(256);
  EXPECT_FALSE(three.heardStart("2 music"));
  EXPECT_TRUE(three.heardStart("256 music bgm_fight"));
}

// On the way in or out the home still shows its shelf: a movie begun then
// would play over the town with the town's music, and hand the home's
// music to the town at its end.
TEST(HomeMovies, TheShelfOpensAMovieOnlyWhileTheHomeRests) {
  Movies m;
  ASSERT_TRUE(m.rg.tap(m.g.stage_t.find("bg.s_h.btn_house1.btn")));
  m.rg.ticks(10);  // the interior is in, the block still plays
  ASSERT_TRUE(m.shop("dvd.btn1"));
  m.rg.tap(m.shop("dvd.btn2"));
  EXPECT_EQ(m.rg.last("dvd2"), nullptr);
  m.runToStop();
  ASSERT_EQ(m.town().currentFrame(), 161);
  ASSERT_TRUE(m.rg.tap(m.g.stage_t.find("out.btn")));
  m.rg.ticks(1);
  ASSERT_TRUE(m.shop("dvd.btn1"));
  m.rg.tap(m.shop("dvd.btn1"));
  EXPECT_EQ(m.rg.last("dvd1"), nullptr);
  m.runToStop();
  EXPECT_EQ(m.town().currentLabel(), "st2");
}

}  // namespace
}  // namespace zuvo
