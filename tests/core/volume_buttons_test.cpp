// The volume buttons, tapped through the stage inside stand-ins for the
// town's two volume figures (a person `hito` and a step panel, both
// of frames 1 to 4, the panel holding the four buttons).
#include <gtest/gtest.h>

#include <string>

#include "core/volume_buttons.h"
#include "world/world.h"

namespace zuvo {
namespace {

using platform::ClipRef;
using platform::TimelineBuilder;

// Fixture with both figures spawned on a bare root, each resting on its stopped first frame until
// a button is tapped.
struct VolumeButtons : ::testing::Test {
  VolumeButtons() {
    // The button classes, the person and the figures have to be in the library before spawn()
    // creates clips from their class names.
    defineVolumeButtons(g.library);
    g.library.define(TimelineBuilder("hito_test").frames(4).build());
    defineFigure("se", {"mc_btn_se_1_304", "mc_btn_se_2_300", "mc_btn_se_3_302", "mc_btn_se_4_303"});
    defineFigure("bgm", {"mc_btn_bgm_1_315", "mc_btn_bgm_2_312", "mc_btn_bgm_3_313", "mc_btn_bgm_4_314"});
    g.startUp();
    g.root->makeSounds();
    se = g.stage.spawn("figure_se", *g.root, 0, 0);
    bgm = g.stage.spawn("figure_bgm", *g.root, 0, 0);
    // Taking the log also empties it, so sounds from the set-up stay out of what the tests
    // compare.
    g.si.sound.takeLog();
  }

  // A figure named like its panel: frame 1 stops, "tap" replays from frame 2.
  void defineFigure(const std::string& panel, const std::vector<std::string>& buttons) {
    TimelineBuilder p("panel_" + panel);
    p.frames(4);
    // Button k comes from buttons[k - 1] and stands at x = 30k, from 30 for b1 to 120 for b4. It
    // spans all four panel frames, so it stays in place when a tap moves the panel.
    for (int k = 1; k <= 4; ++k) p.child(std::string("b").append(std::to_string(k)), buttons[k - 1], 1, 4, 30.0 * k, 0);
    p.frame(1, platform::scripts::stop());
    g.library.define(p.build());
    TimelineBuilder f("figure_" + panel);
    f.frames(6).frame(1, platform::scripts::stop());
    f.segment("tap", 2, 5);
    // The child is named plain "se" or "bgm" while its class has the prefix, which gives paths
    // such as "se.b3.btn".
    f.child("hito", "hito_test", 1, 6).child(panel, "panel_" + panel, 1, 6);
    g.library.define(f.build());
  }

  bool tap(const ClipRef& figure, const std::string& path) {
    ClipRef btn = figure.find(path);
    // A wrong path yields false and fails the caller's assertion instead of dereferencing an empty
    // handle.
    return btn && g.stage.tap(*btn.get());
  }

  // Declared before the clip handles, so these are destroyed first, while the world still exists.
  test::World g{test::Start::Bare};
  ClipRef se, bgm;
};

TEST_F(VolumeButtons, EachButtonSetsItsStepAndShowsIt) {
  struct Case {
    const char* figure;
    int k;
    std::uint32_t step;
    const char* volume;
  };
  // Button k stores step 5 - k: b1 gives step 4, which is silent, and b4 gives step 1, full
  // volume. The steps in between differ by kind, as step 3 is 0.05 for effects but 0.2 for music.
  const Case cases[] = {{"se", 1, 4, "0"}, {"se", 2, 3, "0.05"}, {"se", 3, 2, "0.3"}, {"se", 4, 1, "1"},
                        {"bgm", 1, 4, "0"}, {"bgm", 2, 3, "0.2"}, {"bgm", 3, 2, "0.6"}, {"bgm", 4, 1, "1"}};
  for (const Case& c : cases) {
    const bool isSe = std::string(c.figure) == "se";
    const ClipRef& figure = isSe ? se : bgm;
    ASSERT_TRUE(tap(figure, std::string(c.figure) + ".b" + std::to_string(c.k) + ".btn")) << c.figure << c.k;
    EXPECT_EQ(isSe ? g.root->nowSe : g.root->nowBgm, c.step) << c.figure << c.k;
    EXPECT_EQ(g.root->getField(isSe ? "seTrans" : "bgmTrans"), c.volume) << c.figure << c.k;
    EXPECT_EQ(g.disk(isSe ? "s_nowSe" : "s_nowBgm"), platform::StoreValue(c.step)) << c.figure << c.k;
    ClipRef hito = figure.child("hito");
    ClipRef panel = figure.child(c.figure);
    // Person and panel stop on the button's number, not on the step: b1 shows frame 1 although it
    // stores step 4.
    EXPECT_EQ(hito.currentFrame(), c.k);
    EXPECT_FALSE(hito->playing());
    EXPECT_EQ(panel.currentFrame(), c.k);
    EXPECT_FALSE(panel->playing());
    EXPECT_EQ(figure.currentLabel(), "tap");
    EXPECT_TRUE(figure->playing());
  }
}

TEST_F(VolumeButtons, TheCurrentStepIsSavedAgainAndOneTapIsOneCall) {
  ASSERT_TRUE(tap(se, "se.b3.btn"));  // step 2, the default
  // Back to rest, so the "tap" label checked below can come from the second tap alone.
  se->gotoAndStop(1);
  // Flushes are counted from here because a tap on the step already set must still save once.
  const int before = g.store().flushes();
  ASSERT_TRUE(tap(se, "se.b3.btn"));
  EXPECT_EQ(g.store().flushes(), before + 1);
  EXPECT_EQ(se.currentLabel(), "tap");
  // The panel went back to frame 1 and the button was kept: still one listener.
  se.child("se").gotoAndStop(1);
  se.find("se.b3").gotoAndStop(1);
  // A second listener on the button would show here as two flushes for one tap.
  const int again = g.store().flushes();
  ASSERT_TRUE(tap(se, "se.b3.btn"));
  EXPECT_EQ(g.store().flushes(), again + 1);
}

TEST_F(VolumeButtons, MusicButtonChangesThePlayingTrackAtOnce) {
  g.root->bgm_town_play();
  g.si.sound.takeLog();
  ASSERT_TRUE(tap(bgm, "bgm.b4.btn"));
  // A single entry means the running track had its volume changed and was not started again.
  EXPECT_EQ(g.si.sound.takeLog(), std::vector<std::string>{"volume 1 1"});
  ASSERT_TRUE(tap(se, "se.b1.btn"));
  // An effects step is heard in the next effect: after b1 it plays at volume 0. The tap on the
  // effects button adds no entry of its own.
  g.root->se_p();
  EXPECT_EQ(g.si.sound.takeLog(), std::vector<std::string>{"effect se_btnp 0"});
}

}  // namespace
}  // namespace zuvo
