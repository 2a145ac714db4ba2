// Sound effects and music, with the town and factory players: what
// the sound service hears, as the stand-in logs it.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "world/world.h"

namespace zuvo {
namespace {

using Log = std::vector<std::string>;

// The players as the design lists them, each with the
// library sound it plays. Rule 1 is the Part's list of suffixes, copied as it
// stands; the other rules are written out.
std::vector<std::pair<std::string, std::string>> partPlayers() {
  // Pairs of player routine and library sound, in the order they are added. The sound test calls
  // the routines by these names, and objectOf() derives the field names from them.
  std::vector<std::pair<std::string, std::string>> out;
  std::istringstream rule1(
      "register horn hammer car_start car paper1 paper2 paper3 scouter_on scouter_off heri move_heri "
      "landing ki1 ki2 rehome house swing onthecar door_apart door_dojo door_factory door_food door_gem "
      "door_home door_labo hp0 btn_rehome btn_cancel tojiru machine steam close gemop fooddrink foodeat "
      "btnon level levelup defense1 car_door counter counter2 kaiten kaiten2 jem fusuma sp heart cardboard "
      "result1 result2 jemBoxOpen boxclose jemCollapse jembox1 jembox2 jembox3 makimono itemget nomoney "
      "ween mt1 mt2 mt3 roll construction logo coin_f switch df1 df2 df3 sp1_1 sp1_2 sp1_3 sp2_1 sp2_2 "
      "sp2_3 sp3_1 sp3_2 sp3_3 sp4_1 sp4_2 sp4_3 sp5_1 sp5_2 sp5_3 sp6_1 sp6_2 sp6_3 sp7_1 sp7_2 sp7_3 "
      "sp8_1 sp8_2 sp8_3 spp1 spp2 spp3 spp4 carend1 carend2 carend3 stamina_drink staminaget nageru");
  // One suffix gives both names: "horn" becomes the player se_play_horn and the sound se_horn.
  for (std::string x; rule1 >> x;) out.emplace_back("se_play_" + x, "se_" + x);
  // The sound's prefix changes here, so se_play_4 plays atk4. There is no row for 9.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10}) {
    out.emplace_back("se_play_" + std::to_string(n), "atk" + std::to_string(n));
  }
  out.emplace_back("se_play_down1", "down1");
  out.emplace_back("se_play_fever1", "fever1");
  // 2 and 9 are left out because se_play_se2 and se_play_se9 play on the music channel, as the
  // one-shot test below shows.
  for (int n : {1, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16}) {
    out.emplace_back("se_play_se" + std::to_string(n), "se" + std::to_string(n));
  }
  // These players have no se_play_ prefix, and the sound's name differs by one letter: seAp3 plays
  // sep3, seAk3 plays sek3.
  for (int n = 0; n <= 10; ++n) {
    out.emplace_back("seAp" + std::to_string(n), "sep" + std::to_string(n));
    out.emplace_back("seAk" + std::to_string(n), "sek" + std::to_string(n));
  }
  for (int n = 5; n <= 10; ++n) out.emplace_back("secc" + std::to_string(n), "ccoin" + std::to_string(n));
  // A second player for a sound that se_play_se15 already plays; the next row does the same for
  // se16. shared() must name both.
  out.emplace_back("se_play_coindrop", "se15");
  out.emplace_back("se_play_coinget", "se16");
  for (const char* row : {"seDfp se_dfp", "seDfk se_dfk", "se_k se_btnk", "se_p se_btnp", "se_b se_btnb",
                          "secat se_cat", "sedog se_dog", "se_carst se_carstart", "seFuel se_fuel",
                          "seRun se_run", "seFuelmax se_fuelmax", "seHph se_hph", "sec se_c",
                          "seAp se_eatkp", "seAk se_eatkk"}) {
    // A row splits at its space into the player and its sound, for names that follow no common
    // pattern.
    std::istringstream in(row);
    std::string player, sound;
    in >> player >> sound;
    out.emplace_back(player, sound);
  }
  return out;
}

// These two play through the objects of se15 and se16, so the object checks must not expect a
// field named after them.
bool shared(const std::string& player) { return player == "se_play_coindrop" || player == "se_play_coinget"; }

// The object field of a player: se_obj_ + the suffix after se_play_, or + the whole short name.
std::string objectOf(const std::string& player) {
  const std::string prefix = "se_play_";
  // rfind with position 0 tests for a leading prefix: se_play_horn gives se_obj_horn, while seDfp
  // keeps its whole name and gives se_obj_seDfp.
  return "se_obj_" + (player.rfind(prefix, 0) == 0 ? player.substr(prefix.size()) : player);
}

// Starts the game without calling makeSounds(), so a test chooses whether the sound objects exist
// yet. The helpers reach routines and fields by their registered names, which lets tables of
// strings drive the tests.
struct Audio : ::testing::Test {
  Audio() {
    g.startUp();  // nowSe and nowBgm at their default, step 2
  }

  GameRoot& r() { return *g.root; }
  // Taking the log also empties it, so a later check sees only what was logged since the last
  // take().
  Log take() { return g.si.sound.takeLog(); }
  // A failed ASSERT leaves only this helper; the calling test goes on.
  void call(const std::string& routine) { ASSERT_TRUE(r().callRoutine(routine)) << routine; }
  std::string field(const std::string& name) { return r().getField(name).value_or("<none>"); }

  test::World g{test::Start::Bare};
};

// ---- Effects ----------------------------------------------------------------------

TEST_F(Audio, EveryPlayerPlaysItsSoundOnceAtTheStepVolume) {
  r().makeSounds();
  const auto players = partPlayers();
  // 107 suffixes from rule 1 and 69 rows from the other rules. The count catches a row lost or
  // added by mistake in the table.
  ASSERT_EQ(players.size(), 176u);
  const std::vector<std::pair<const char*, const char*>> steps = {
      {"seON1", "1"}, {"seON2", "0.3"}, {"seON3", "0.05"}, {"seOff", "0"}};
  for (const auto& [routine, volume] : steps) {
    call(routine);
    // Drops anything the step routine logged, so the first player's log holds its own effect
    // alone.
    take();
    for (const auto& [player, sound] : players) {
      call(player);
      EXPECT_EQ(take(), Log{"effect " + sound + " " + volume}) << player << " after " << routine;
    }
  }
}

TEST_F(Audio, OneSoundObjectPerPlayerExceptTheTwoSharedOnes) {
  const auto players = partPlayers();
  std::set<std::string> expected;
  for (const auto& [player, sound] : players) {
    if (!shared(player)) expected.insert(objectOf(player));
  }
  std::set<std::string> registered;
  for (const std::string& name : GameRoot::registry().fieldNames()) {
    if (name.rfind("se_obj_", 0) == 0) registered.insert(name);
  }
  // Comparing whole sets fails in both directions: for a player without its object field and for
  // an object field that belongs to no listed player.
  EXPECT_EQ(registered, expected);

  // The fields are registered from the start but stay null until makeSounds() fills them.
  for (const auto& name : expected) EXPECT_EQ(field(name), "null") << name;
  r().makeSounds();
  for (const auto& [player, sound] : players) {
    if (shared(player)) continue;
    // A filled field reads as the sound's name in quotes, which also shows that the right sound
    // sits in it.
    EXPECT_EQ(field(objectOf(player)), "\"" + sound + "\"") << player;
  }
  // The coin sounds reach the objects of se15 and se16, not objects of their own.
  EXPECT_EQ(field("se_obj_coindrop"), "<none>");
  EXPECT_EQ(field("se_obj_coinget"), "<none>");
}

TEST_F(Audio, EachCallIsANewPlaybackThatKeepsItsVolume) {
  r().makeSounds();
  take();
  // The laboratory's purchase frame: two registers at once.
  r().se_play_register();
  r().se_play_register();
  r().seOff();
  r().se_play_coindrop();
  r().seON1();  // reaches no playback already started
  r().se_play_se15();
  // The four volumes follow the step in force at the moment of the call: 0.3 twice at step 2, 0
  // after seOff, 1 after seON1. se15 appears twice because coindrop shares it.
  EXPECT_EQ(take(), (Log{"effect se_register 0.3", "effect se_register 0.3", "effect se15 0", "effect se15 1"}));
  EXPECT_EQ(g.si.sound.effectsPlayed("se_register"), 2);
}

TEST_F(Audio, PlayersBeforeFrame17PlayNothing) {
  r().se_play_logo();
  r().seHph();
  EXPECT_EQ(take(), Log{});
  // The skipped call leaves a trace with the routine's own name, even though the sound log stays
  // empty.
  EXPECT_EQ(g.traces.take(), (Log{"se_play_logo: no sound objects before root frame 17",
                         "seHph: no sound objects before root frame 17"}));
}

// ---- Start-up and steps ---------------------------------------------------------------

TEST_F(Audio, MakeSoundsSetsTheSavedSteps) {
  r().nowSe = 3;
  r().nowBgm = 1;
  // Set to true beforehand so that the check below proves makeSounds() clears it.
  r().bgmCheck = true;
  r().makeSounds();
  EXPECT_EQ(field("seTrans"), "0.05");
  EXPECT_EQ(field("bgmTrans"), "1");
  EXPECT_FALSE(r().bgmCheck);
  EXPECT_EQ(take(), Log{});  // nothing plays, no channel is touched
}

TEST_F(Audio, StepsAreSetAndSaved) {
  r().makeSounds();
  const std::vector<std::tuple<const char*, std::uint32_t, const char*>> se = {
      {"seON1", 1, "1"}, {"seON2", 2, "0.3"}, {"seON3", 3, "0.05"}, {"seOff", 4, "0"}};
  // The first routine moves away from the default step 2, so the later write of 2 is a real change
  // on disk too.
  for (const auto& [routine, step, volume] : se) {
    call(routine);
    EXPECT_EQ(r().nowSe, step);
    EXPECT_EQ(field("seTrans"), volume);
    EXPECT_EQ(g.disk("s_nowSe"), platform::StoreValue(step)) << routine;
  }
  const std::vector<std::tuple<const char*, std::uint32_t, const char*>> bgm = {
      {"bgmON1", 1, "1"}, {"bgmON2", 2, "0.6"}, {"bgmON3", 3, "0.2"}, {"bgmOff", 4, "0"}};
  for (const auto& [routine, step, volume] : bgm) {
    call(routine);
    EXPECT_EQ(r().nowBgm, step);
    EXPECT_EQ(field("bgmTrans"), volume);
    EXPECT_EQ(g.disk("s_nowBgm"), platform::StoreValue(step)) << routine;
  }
  EXPECT_EQ(take(), Log{});  // no channel yet: the transforms only
}

TEST_F(Audio, AFailedSaveKeepsTheStepForTheRun) {
  r().makeSounds();
  // The step and volume change in memory although the write fails; the disk keeps the earlier 2.
  g.store().failNextFlush();
  r().seON1();
  EXPECT_EQ(r().nowSe, 1u);
  EXPECT_EQ(field("seTrans"), "1");
  EXPECT_EQ(g.disk("s_nowSe"), platform::StoreValue(2u));
}

TEST_F(Audio, AStoredStepOfNoRowGivesVolumeOneAndNoFade) {
  // The valid steps are 1 to 4, so these values lie just below, just above and at the top of the
  // unsigned range.
  for (std::uint32_t bad : {0u, 5u, 4294967295u}) {
    r().nowSe = bad;
    r().nowBgm = bad;
    r().makeSounds();
    EXPECT_EQ(field("seTrans"), "1") << bad;
    EXPECT_EQ(field("bgmTrans"), "1") << bad;
    // With a track playing, a fade that did act would show up as a volume line in the log.
    r().bgm_town_play();
    take();
    r().bgmFade6();
    r().bgmFade1();
    r().bgmFade0();
    EXPECT_EQ(field("bgmTrans"), "1") << bad;
    EXPECT_EQ(take(), Log{}) << bad;
    r().bgm_stop();
  }
}

// ---- Music ---------------------------------------------------------------------------------

TEST_F(Audio, EachStarterLoopsItsTrackAtTheStepVolume) {
  r().makeSounds();
  const std::vector<std::pair<const char*, const char*>> steps = {
      {"bgmON1", "1"}, {"bgmON2", "0.6"}, {"bgmON3", "0.2"}, {"bgmOff", "0"}};
  const char* tracks[] = {"town", "boss", "fight", "map", "apart", "dojo", "factory", "food", "gem", "home", "labo"};
  for (const auto& [routine, volume] : steps) {
    call(routine);
    // n is the track's number as bgmACTIVATE stores it, one more than its index in tracks: "town"
    // is 1 and "labo" is 11.
    for (std::uint32_t n = 1; n <= 11; ++n) {
      const std::string track = std::string("bgm_") + tracks[n - 1];
      const bool wasPlaying = r().bgmCheck;
      // Copied before the call, since starting a track replaces the channel. It is read only when
      // something was playing; the very first start has no channel to stop.
      const auto before = r().channel;
      take();
      call(track + "_play");
      Log expected;
      // The old channel must stop before the new one starts, otherwise two tracks would overlap.
      if (wasPlaying) expected.push_back("stop " + std::to_string(*before));
      expected.push_back("music " + track + " loops=999 volume=" + volume + " -> " + std::to_string(*r().channel));
      EXPECT_EQ(take(), expected) << track << " after " << routine;
      EXPECT_EQ(r().bgmACTIVATE, n);
      EXPECT_TRUE(r().bgmCheck);
    }
  }
}

TEST_F(Audio, MusicOffStillStartsAndRemembersTheTrack) {
  r().makeSounds();
  r().bgmOff();
  r().bgm_fight_play();
  EXPECT_EQ(take(), Log{"music bgm_fight loops=999 volume=0 -> 1"});
  // The number is kept even at volume 0, so that startTrack(bgmACTIVATE) can bring the track back
  // later.
  EXPECT_EQ(r().bgmACTIVATE, 3u);
  for (const char* f : {"bgmFade6", "bgmFade5", "bgmFade4", "bgmFade3", "bgmFade2", "bgmFade1", "bgmFade0"}) call(f);
  EXPECT_EQ(take(), Log{});
  EXPECT_EQ(field("bgmTrans"), "0");
}

TEST_F(Audio, FadeFromStepTwoThenBackForTheNextTrack) {
  r().makeSounds();
  r().bgm_boss_play();
  take();
  for (const char* f : {"bgmFade6", "bgmFade5", "bgmFade4", "bgmFade3", "bgmFade2", "bgmFade1"}) call(f);
  // In a volume line the channel comes first, then the new volume. The fades count down from
  // bgmFade6 to bgmFade1.
  EXPECT_EQ(take(), (Log{"volume 1 0.5", "volume 1 0.4", "volume 1 0.3", "volume 1 0.2", "volume 1 0.1",
                         "volume 1 0.05"}));
  EXPECT_EQ(field("bgmTrans"), "0.05");
  r().bgm_stop();
  r().bgmFade0();
  EXPECT_EQ(field("bgmTrans"), "0.6");
  EXPECT_EQ(take(), Log{"stop 1"});  // bgmFade0 leaves the channel alone
}

TEST_F(Audio, FadeTableAtStepsOneAndThree) {
  r().makeSounds();
  const std::vector<std::pair<const char*, Log>> cases = {
      {"bgmON1", {"0.8", "0.6", "0.4", "0.2", "0.1", "0.05"}},
      {"bgmON3", {"0.16", "0.1", "0.05", "0.03", "0.02", "0.01"}},
  };
  for (const auto& [routine, values] : cases) {
    call(routine);
    Log seen;
    for (const char* f : {"bgmFade6", "bgmFade5", "bgmFade4", "bgmFade3", "bgmFade2", "bgmFade1"}) {
      call(f);
      seen.push_back(field("bgmTrans"));
    }
    // No track is playing, so the fades are read from bgmTrans instead of the log.
    EXPECT_EQ(seen, values) << routine;
    r().bgmFade0();
    EXPECT_EQ(field("bgmTrans"), routine == std::string("bgmON1") ? "1" : "0.2");  // step 3 fades back to 0.2
  }
}

TEST_F(Audio, StopTwiceStopsOnce) {
  r().makeSounds();
  r().bgm_stop();  // nothing started yet
  r().bgm_map_play();
  r().bgm_stop();
  r().bgm_stop();
  EXPECT_EQ(take(), (Log{"music bgm_map loops=999 volume=0.6 -> 1", "stop 1"}));
  EXPECT_FALSE(r().bgmCheck);
  // Stopping does not forget the track: 4 is still the map's number.
  EXPECT_EQ(r().bgmACTIVATE, 4u);
}

TEST_F(Audio, RaisingMusicReachesThePlayingTrackAtOnce) {
  r().makeSounds();
  r().bgm_town_play();
  take();
  r().bgmON1();
  EXPECT_EQ(take(), Log{"volume 1 1"});
  EXPECT_EQ(g.si.sound.channel(1)->volume, 1);
}

TEST_F(Audio, OneShotsPlayOnceOnTheMusicChannelAndReactivationRestartsTheTrack) {
  r().makeSounds();
  r().bgm_home_play();
  r().se_play_se9();
  // A one-shot takes over the channel but leaves the number of the looping track, 10 for home, so
  // the restart below finds home and not se9 or se2.
  EXPECT_EQ(r().bgmACTIVATE, 10u);
  r().se_play_se2();
  EXPECT_EQ(take(), (Log{"music bgm_home loops=999 volume=0.6 -> 1", "stop 1", "music se9 loops=0 volume=0.6 -> 2",
                         "stop 2", "music se2 loops=0 volume=0.6 -> 3"}));
  EXPECT_EQ(r().bgmACTIVATE, 10u);
  EXPECT_TRUE(r().bgmCheck);  // until the next bgm_stop, even once it has ended
  EXPECT_TRUE(r().startTrack(r().bgmACTIVATE));
  EXPECT_EQ(take(), (Log{"stop 3", "music bgm_home loops=999 volume=0.6 -> 4"}));
}

TEST_F(Audio, StartTrackByNumberOnlyForATrack) {
  r().makeSounds();
  // Only 1 to 11 name a track. Any other number returns false and must neither stop nor start
  // anything.
  EXPECT_FALSE(r().startTrack(0));
  EXPECT_FALSE(r().startTrack(12));
  EXPECT_FALSE(r().startTrack(4294967295u));
  EXPECT_EQ(take(), Log{});
  EXPECT_TRUE(r().startTrack(11));
  EXPECT_EQ(take(), Log{"music bgm_labo loops=999 volume=0.6 -> 1"});
  EXPECT_EQ(r().bgmACTIVATE, 11u);
}

// ---- Silencing while away -----------------------------------------------------------------------

TEST_F(Audio, BeforeFrame17NothingExistsToSilenceOrRestore) {
  r().bgmTime();
  r().nowSeVolumeSet();
  r().nowBgmVolumeSet();
  r().bgmFade6();
  r().bgmFade0();
  EXPECT_EQ(field("seTrans"), "null");
  EXPECT_EQ(field("bgmTrans"), "null");
  EXPECT_EQ(field("channel"), "null");
  EXPECT_EQ(take(), Log{});
}

TEST_F(Audio, BeforeTheFirstStartOnlyTheTransformsAreSilenced) {
  r().makeSounds();
  r().bgmTime();
  EXPECT_EQ(field("seTrans"), "0");
  EXPECT_EQ(field("bgmTrans"), "0");
  // Without a channel there is nothing to send a volume to, so the log stays empty.
  EXPECT_EQ(take(), Log{});
}

// Away during a fight with music step 3 and effect step 2.
TEST_F(Audio, AwayAndBackRestartsTheFightTrackAtTheSteps) {
  r().makeSounds();
  r().bgmON3();
  r().bgm_fight_play();
  take();
  r().bgmTime();
  EXPECT_EQ(take(), Log{"volume 1 0"});
  EXPECT_EQ(field("seTrans"), "0");
  // Silencing leaves the chosen steps untouched; they are what the volumes are restored from on
  // return.
  EXPECT_EQ(r().nowSe, 2u);
  EXPECT_EQ(r().nowBgm, 3u);
  // Reactivation, as the lifecycle does it.
  r().nowBgmVolumeSet();
  // Comes after the music volume is restored: the track is expected to start at step 3's 0.2, not
  // at the silenced 0. The effect volume likewise returns before the counter sound plays.
  r().startTrack(r().bgmACTIVATE);
  r().nowSeVolumeSet();
  r().se_play_counter();
  EXPECT_EQ(take(), (Log{"stop 1", "music bgm_fight loops=999 volume=0.2 -> 2", "effect se_counter 0.3"}));
}

}  // namespace
}  // namespace zuvo
