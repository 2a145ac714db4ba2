/*
 * Checks the tones made from effect and music names, the volume conversion, and MixerSound, which
 * hands out ids for the tracks it plays. The tone and volume tests open no audio device. The
 * MixerSound tests choose SDL's driver through an environment variable that must be set before the
 * object is built, and count playing channels by asking SDL_mixer itself. That variable belongs to
 * the whole process, so a test that changes it has to put it back.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>

#include "platform/sdl/mixer_sound.h"
#include "platform/sdl/tones.h"

namespace zuvo::platform::sdl {
namespace {

const char* kEffects[] = {"se_play_register", "se_play_coinget", "se_play_levelup", "se_play_logo",
                          "se_play_nomoney",  "se_play_btnon",   "se_play_close",   "se_play_heart",
                          "se_play_swing",    "se_play_df1",     "se_play_df2",     "se_play_fever1",
                          "se_play_jem",      "se_play_switch",  "seHph",           "seFuel"};

TEST(Tones, EachNameGivesItsOwnStableTone) {
  // Two names with the same four values would collapse into one entry and leave the set smaller
  // than kEffects.
  std::set<std::tuple<double, double, int, int>> recipes;
  for (const char* name : kEffects) {
    ToneRecipe r = effectRecipe(name);
    recipes.insert({r.startHz, r.endHz, r.wave, r.durationMs});
    EXPECT_EQ(effectSamples(name), effectSamples(name)) << name;
    EXPECT_GE(r.durationMs, 80);
    EXPECT_LE(r.durationMs, 250);
  }
  EXPECT_EQ(recipes.size(), std::size(kEffects)) << "two effects would sound alike";
  // Fixed across builds and machines: a changed hash would change every sound.
  EXPECT_EQ(nameHash(""), 0xcbf29ce484222325ull);
  EXPECT_EQ(nameHash("a"), 0xaf63dc4c8601ec8cull);
}

TEST(Tones, SamplesAreAudibleStereoThatFadesOut) {
  for (auto samples : {effectSamples("se_play_coinget"), musicSamples("bgm_town")}) {
    // The size is asserted first because the checks below read the first and last samples and
    // dereference the extremes. An odd count would leave half a stereo pair.
    ASSERT_GT(samples.size(), 2000u);
    ASSERT_EQ(samples.size() % 2, 0u);
    auto [lo, hi] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_GT(*hi - *lo, 8000) << "loud enough to hear";
    EXPECT_LT(std::abs(samples.back()), 400) << "ends without a click";
    EXPECT_LT(std::abs(samples.front()), 400);
  }
  EXPECT_NE(musicSamples("bgm_town"), musicSamples("bgm_fight"));
}

TEST(MixerVolume, GameVolumesMapOntoTheMixersScale) {
  struct Case {
    double in;
    int out;
  } cases[] = {{0, 0}, {1, 128}, {0.6, 77}, {0.05, 6}, {-1, 0}, {7, 128}, {std::nan(""), 0}};
  // The scale is 128 with rounding to nearest: 0.6 gives 76.8 and so 77, 0.05 gives 6.4 and so 6.
  // Values outside 0 to 1 are clamped, and NaN becomes silence.
  for (auto c : cases) EXPECT_EQ(mixerVolume(c.in), c.out) << c.in;
}

class MixerSoundTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite, and so before any MixerSound here is built.
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(MixerSoundTest, AStoppedOrReplacedTracksIdNoLongerReachesAChannel) {
  MixerSound sound;
  ASSERT_TRUE(sound.audible());
  ChannelId a = sound.playMusic("bgm_town", 999, 0.6);
  ChannelId b = sound.playMusic("bgm_fight", 999, 0.6);
  EXPECT_NE(a, b);
  EXPECT_EQ(Mix_Playing(-1), 2) << "a new start does not stop the old one by itself";
  sound.stopChannel(a);
  EXPECT_EQ(Mix_Playing(-1), 1);
  ChannelId c = sound.playMusic("bgm_map", 999, 0.2);  // may reuse a's mixer channel
  // Stopping a second time must do nothing: an id names one start of a track, not the mixer
  // channel it ran on. The count below stays at 2, for b and c.
  sound.stopChannel(a);
  sound.setChannelVolume(a, 1);
  sound.stopChannel(12345);
  EXPECT_EQ(Mix_Playing(-1), 2) << "the old id left the new track alone";
  sound.setChannelVolume(c, 0.2);
  // Each short effect is paused at once (a paused channel still counts as
  // playing), so a slow machine cannot let the first end before the count.
  sound.playEffect("se_play_coinget", 0.3);
  // Channel -1 means all of them, so both tracks are paused too and still count: two tracks and
  // two effects make 4.
  Mix_Pause(-1);
  sound.playEffect("se_play_coinget", 0.3);
  Mix_Pause(-1);
  EXPECT_EQ(Mix_Playing(-1), 4) << "effects overlap";
}

TEST_F(MixerSoundTest, WithoutAnAudioDeviceEverythingIsSilentAndSafe) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    // The inner block destroys this object before the dummy driver is restored.
    MixerSound sound;
    EXPECT_FALSE(sound.audible());
    sound.playEffect("se_play_logo", 1);
    ChannelId a = sound.playMusic("bgm_town", 999, 1);
    // Ids stay distinct even when nothing can play, so callers need no special case for silence.
    EXPECT_NE(a, sound.playMusic("bgm_town", 999, 1));
    sound.setChannelVolume(a, 0);
    sound.stopChannel(a);
  }
  // SetUpTestSuite will not run again for this suite, so later tests depend on this line.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace zuvo::platform::sdl
